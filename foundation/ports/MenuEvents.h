#pragma once
// The way a menu's events reach the tile systems, and the tile systems ask for a
// menu's events, without either component naming the other: the composition
// root plugs the tile systems' listener and the menus' hook installer in.
#include <cstdint>

class Menu;

namespace ZEL::Menus {

// The menu events, numbered as the menu hooks, the script handlers and the tile
// behaviour systems all count them.
enum MenuEventType : uint32_t {
    OnClick = 0,          // virtual slot 3
    OnMouseover = 1,      // slot 4
    OnTextEdit = 2,       // handlers can be registered, the event is never raised
    OnTextEditDone = 3,
    OnTextEditInput = 4,
    OnOpen = 5,           // 5..7 from the tracking hooks, not from virtual slots
    OnClose = 6,
    OnReload = 7,
    OnScroll = 8,         // 8..11 for the tile systems only: slots 10, 8, 12, 11
    OnDrag = 9,
    OnInput = 10,
    Update = 11,
};
constexpr uint32_t kMenuEventCount = 12;
// Scripts can handle the events up to this one.
constexpr MenuEventType kLastScriptEvent = OnReload;

// One record per host menu class: its name, type and virtual table, and what the
// menu hooks keep for it (the host's entries of the slots they took over, the
// scratch word of the running event stub, the instance opened last).
struct MenuInfo {
    const char* name;           // the host's class name ("AlchemyMenu" ...)
    uint32_t type;              // the menu type its objects carry at +0x20
    uint32_t hostVtable;        // the class's virtual table in the game
    uint32_t nextHandler;       // where the running event stub goes on; 0 skips the host's handling
    uint32_t savedUpdate;       // the host's entry of slot 11 before the hook, 0 while not hooked
    uint32_t savedClick;        // slot 3
    uint32_t savedMouseover;    // slot 4
    uint32_t savedScroll;       // slot 10
    uint32_t savedDrag;         // slot 8
    uint32_t savedInput;        // slot 12
    Menu* lastOpened;           // the instance of this type opened most recently
};

}  // namespace ZEL::Menus

namespace PluginCore::Ports {
// Offered every hooked event first; true skips the host's own handling.
using MenuEventListener = bool (*)(ZEL::Menus::MenuEventType event, ZEL::Menus::MenuInfo* info,
                                   const uint32_t* params);
// Hooks the event's slot of the menu's class; nothing for a null menu.
using MenuHookInstaller = void (*)(ZEL::Menus::MenuEventType event, Menu* menu);

void SetMenuEventListener(MenuEventListener listener);
void SetMenuHookInstaller(MenuHookInstaller installer);
// False, the host's handling going on, while no listener is plugged in.
bool OfferMenuEvent(ZEL::Menus::MenuEventType event, ZEL::Menus::MenuInfo* info, const uint32_t* params);
// Nothing while no installer is plugged in.
void RequestMenuHook(ZEL::Menus::MenuEventType event, Menu* menu);
}  // namespace PluginCore::Ports
