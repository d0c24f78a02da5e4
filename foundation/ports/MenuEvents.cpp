/*
 * Keeps each plugged-in function in a file-local pointer and forwards to it, so offers made before
 * plugging return false and hook requests made before plugging do nothing.
 */
#include "ports/MenuEvents.h"

namespace PluginCore::Ports {
namespace {
MenuEventListener g_listener = nullptr;
MenuHookInstaller g_installer = nullptr;
}  // namespace

// Null unplugs the listener again.
void SetMenuEventListener(MenuEventListener listener) { g_listener = listener; }

void SetMenuHookInstaller(MenuHookInstaller installer) { g_installer = installer; }

bool OfferMenuEvent(ZEL::Menus::MenuEventType event, ZEL::Menus::MenuInfo* info, const uint32_t* params) {
    return g_listener && g_listener(event, info, params);
}

void RequestMenuHook(ZEL::Menus::MenuEventType event, Menu* menu) {
    if (g_installer) g_installer(event, menu);
}
}  // namespace PluginCore::Ports
