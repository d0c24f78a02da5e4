/*
 * Plays the host's generic menu. Show reads an XML file through the host's reader at its address
 * and accepts only a menu tile. It gives that tile type 1011, binds the click slot and activates
 * it. g_current keeps the last menu made, open or closed, until the next Show or Reset destroys
 * it, and g_open says whether it is shown.
 */
#include "fakes/GenericMenu.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "fakes/MenuTables.h"
#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

namespace HostSim::GenericMenu {
namespace {

using UI::Layout::Menu;

constexpr uint32_t kGenericMenu = 1011;
constexpr uint32_t kMenuOpening = 4;  // Menu +0x24 while Menu::Activate runs
// The host's functions it calls through their addresses, so that the patches there see it.
constexpr uint32_t kReadXML = 0x590420, kActivate = 0x585190, kHide = 0x585330;

Menu* g_current = nullptr;
bool g_open = false;
std::string g_lastPath;

// The host's hide runs first, then the UI fake closes the menu; clearing g_open lets Reopen
// activate the same menu again.
void Hide(Menu* menu) {
    reinterpret_cast<void(__thiscall*)(void*)>(kHide)(menu);
    UI::CloseMenu(menu);
    g_open = false;
}

void Activate(Menu* menu) {
    menu->state = kMenuOpening;
    reinterpret_cast<void(__thiscall*)(void*, int)>(kActivate)(menu, 0);
    g_open = true;
}

// The host's click: a button other than -1 ends the menu.
void Click(void* menu, const uint32_t* args) {
    if (menu != g_current || !g_open || static_cast<int32_t>(args[0]) == -1) return;
    Hide(g_current);
    std::printf("[host] GenericMenu closed by button %d\n", static_cast<int32_t>(args[0]));
}

// g_current is cleared before slot 0 is called with 1, so Current answers null while the menu is
// being destroyed.
void Drop() {
    if (!g_current) return;
    if (g_open) Hide(g_current);
    Menu* menu = g_current;
    g_current = nullptr;
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(menu->vtable[0])(menu, 1);
}

}  // namespace

void* Current() { return g_current; }
bool IsOpen() { return g_open; }

bool Reopen() {
    if (!g_current || g_open) return false;
    Activate(g_current);
    return true;
}
const std::string& LastPath() { return g_lastPath; }

void Reset() {
    // g_open is cleared before Drop, so Reset closes the menu without the host's hide.
    if (g_current) UI::CloseMenu(g_current);
    g_open = false;
    Drop();
    g_lastPath.clear();
}

}  // namespace HostSim::GenericMenu

using namespace HostSim::GenericMenu;

extern "C" bool __cdecl HostFake_GenericMenu_Show(const char* path, int, int, int, int) {
    using HostSim::Tiles::Layout::Tile;
    // The path is recorded before any check, so a failed Show still reports it.
    g_lastPath = path ? path : "";
    if (!path || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return false;
    void* root = HostSim::UI::Manager().menuRoot;
    if (!root) return false;
    // Dropped before the read, so a failed read leaves no menu kept.
    Drop();  // one generic menu at a time
    auto* tile = reinterpret_cast<Tile*(__thiscall*)(void*, const char*)>(kReadXML)(root, path);
    if (!tile) return false;
    if (HostSim::Tiles::Internal::TypeOf(tile) != TileType::Menu || !tile->menu) {
        HostSim::Tiles::DestroyTile(tile);
        return false;
    }
    auto* menu = static_cast<Menu*>(tile->menu);
    HostSim::UI::SetMenuType(menu, kGenericMenu);  // the class's table at 0xA6BD9C
    // Slot 3 is the click.
    HostSim::MenuTables::SetSlotBehaviour(kGenericMenu, 3, Click);
    g_current = menu;
    Activate(menu);
    return true;
}
