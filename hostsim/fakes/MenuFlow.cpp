/*
 * Keeps the stack of shown menu types and the menu object of each type for the simulated host. The
 * public functions enter host routines at fixed addresses, with the UI manager or a menu as this.
 * Those routines call back through the HostFake_MenuFlow_ functions, which push, switch or remove
 * types on g_shown. Every change ends in SetTop, which writes the top type into the menu root's
 * TopMenuType trait and sets menuShown. Menu objects come from MenuOf, which first checks its
 * cache, then asks the host, then builds one.
 */
#include "fakes/MenuFlow.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "fakes/HostAddresses.h"
#include "fakes/MenuFixes.h"
#include "fakes/MenuTables.h"
#include "fakes/TextEditBoxes.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

// MenuOf asks this first for a type's root tile, before building a menu of its own.
extern "C" void* __cdecl HostFake_Menu_GetRootTileByType(uint32_t menuType);

using HostSim::UI::Layout::Menu;

namespace HostSim::MenuFlow {
namespace {

// Shown types, bottom first; the top is the last element.
std::vector<uint32_t> g_shown;
// Once a type has a menu it keeps that menu until Reset, even after the menu is closed.
std::map<uint32_t, void*> g_menus;  // by type: those seen or made
// Only the menus built here, the ones Reset closes and destroys.
std::vector<void*> g_made;

// Where the host's routines start (hostsim/game/*Routines.S, by address band).
constexpr uint32_t kRequest = 0x583A30, kShow = 0x583AD0, kCloseTop = 0x583B40, kHide = 0x585330, kReload = 0x5866C0,
                   kTextEditDone = 0x5879F0, kDestroy = 0x591BA0, kTabSwitch = 0x5A68F0, kLeaveMenus = 0x57CEE0;
// Indexed by which - 1, so which runs 1..4, matching kSelfClosed.
constexpr uint32_t kSelfOpened[] = {0x593350, 0x5D4240, 0x5D0400, 0x5CEA00};
constexpr uint32_t kSelfClosed[] = {0x5FB41C, 0x5FB586, 0x5FB6D1, 0x5FB615};

UI::Layout::Manager& Ui() { return UI::Manager(); }

// The trait is a float, so type 1022 is stored as 1022.0f; with no menu root only menuShown
// changes.
void SetTop() {
    const uint32_t top = g_shown.empty() ? 0 : g_shown.back();
    if (Ui().menuRoot) Tiles::SetValue(Ui().menuRoot, TileTrait::TopMenuType, static_cast<float>(top));
    Ui().menuShown = g_shown.empty() ? 0 : 1;
}

// Can build the menu through MenuOf, while Close only touches menus already cached.
void Open(uint32_t type) {
    if (void* menu = MenuOf(type)) UI::OpenMenu(menu);
}
void Close(uint32_t type) {
    auto found = g_menus.find(type);
    if (found != g_menus.end()) UI::CloseMenu(found->second);
}

void PushShown(uint32_t type) {
    // Type 0 and a repeat of the current top are ignored. Otherwise the type moves to the top:
    // {1002, 1022, 1023} pushing 1022 gives {1002, 1023, 1022}. Nothing below is closed.
    if (!type || (!g_shown.empty() && g_shown.back() == type)) return;
    g_shown.erase(std::remove(g_shown.begin(), g_shown.end(), type), g_shown.end());
    g_shown.push_back(type);
    Open(type);
    SetTop();
}

// Replaces the top rather than stacking: {1002} switching to 1023 closes 1002 and leaves {1023};
// an empty stack just pushes.
void SwitchTop(uint32_t type) {
    if (g_shown.empty()) return PushShown(type);
    if (g_shown.back() == type) return;
    Close(g_shown.back());
    g_shown.back() = type;
    Open(type);
    SetTop();
}

// Closes the menu even when its type is not on the stack.
void RemoveShown(uint32_t type) {
    Close(type);
    g_shown.erase(std::remove(g_shown.begin(), g_shown.end(), type), g_shown.end());
    SetTop();
}

// Truncates the trait: 1022.0 gives 1022; no root gives 0, which PushShown ignores.
uint32_t TopFromRoot() {
    return Ui().menuRoot ? static_cast<uint32_t>(std::trunc(Tiles::FloatOf(Ui().menuRoot, TileTrait::TopMenuType))) : 0;
}

template <typename Signature>
Signature* At(uint32_t address) {
    return reinterpret_cast<Signature*>(address);
}

}  // namespace

void Request(uint32_t type) { At<void __thiscall(void*, uint32_t)>(kRequest)(&Ui(), type); }
void Show(uint32_t type) { At<void __thiscall(void*, uint32_t)>(kShow)(&Ui(), type); }
void SwitchTab(uint32_t tab) {
    // The tab routine gets a null this when nothing is shown.
    At<void __thiscall(void*, uint32_t)>(kTabSwitch)(g_shown.empty() ? nullptr : MenuOf(g_shown.back()), tab);
}
void CloseTop() { At<void __thiscall(void*)>(kCloseTop)(&Ui()); }
void SelfOpen(int which, uint32_t type) {
    // Values of which outside 1..4 do nothing.
    if (which >= 1 && which <= 4) At<void __cdecl(uint32_t)>(kSelfOpened[which - 1])(type);
}
void SelfClose(int which) {
    if (which >= 1 && which <= 4) At<void __cdecl()>(kSelfClosed[which - 1])();
}
void Activate(uint32_t type, uint32_t state) {
    auto* menu = static_cast<Menu*>(MenuOf(type));
    if (!menu) return;
    // The state word is written before the routine runs, so Menu::Activate sees it.
    menu->state = state;
    At<void __thiscall(void*, int)>(HostAddress::Menu_Activate)(menu, 0);
}
void Reload(uint32_t type) {
    if (void* menu = MenuOf(type)) At<void __cdecl(void*)>(kReload)(menu);
}
void Destroy(uint32_t type) {
    if (void* menu = MenuOf(type)) At<void __thiscall(void*)>(kDestroy)(menu);
}
void Hide(uint32_t type) {
    if (void* menu = MenuOf(type)) At<void __thiscall(void*)>(kHide)(menu);
}
void LeaveMenus() { At<void __thiscall(void*)>(kLeaveMenus)(&Ui()); }
// 1051 is the text-edit menu's type.
void TextEditDone() {
    if (void* menu = MenuOf(1051)) At<void __thiscall(void*)>(kTextEditDone)(menu);
}

const std::vector<uint32_t>& Shown() { return g_shown; }
uint32_t Top() { return g_shown.empty() ? 0 : g_shown.back(); }

void* MenuOf(uint32_t type) {
    auto found = g_menus.find(type);
    if (found != g_menus.end()) return found->second;
    auto* root = static_cast<Tiles::Layout::Tile*>(HostFake_Menu_GetRootTileByType(type));
    void* menu = root ? root->menu : nullptr;
    if (!menu) {
        // Types outside the MenuType range get null and are not cached, so a later call asks the
        // host again.
        if (type < MenuType::First || type > MenuType::Last) return nullptr;
        // Types that own a text-edit box get their menu from TextEditBoxes, so the box exists with
        // the menu.
        if (TextEditBoxes::OwnsBox(type)) {
            menu = TextEditBoxes::MakeBoxMenu(type);
        } else {
            const MenuTables::Class* cls = MenuTables::FindClass(type);
            menu = UI::MakeMenu(type, Tiles::MakeTile(nullptr, TileType::Menu, cls ? cls->name : "menu"));
        }
        g_made.push_back(menu);
    }
    // Cached whether found through the host or built here.
    g_menus[type] = menu;
    return menu;
}

std::string Describe() {
    if (g_shown.empty()) return "none";
    std::string text;
    for (uint32_t type : g_shown) text += std::to_string(type) + " ";
    return text + "(top " + std::to_string(g_shown.back()) + ")";
}

void Reset() {
    // Only built menus are closed and destroyed; the host's own menus are just forgotten when the
    // maps are cleared.
    for (void* menu : g_made) {
        UI::CloseMenu(menu);
        TextEditBoxes::DestroyMenu(menu);
    }
    g_made.clear();
    g_menus.clear();
    g_shown.clear();
}

}  // namespace HostSim::MenuFlow

using namespace HostSim::MenuFlow;

// What the host's routines hand over once their own part is done.
extern "C" {

void __cdecl HostFake_MenuFlow_Switch(uint32_t type) { SwitchTop(type); }
// Pushes whatever type the root's trait currently holds.
void __cdecl HostFake_MenuFlow_ShowTop() { PushShown(TopFromRoot()); }
void __thiscall HostFake_MenuFlow_CloseTop(void*, uint32_t, uint32_t) {
    if (!g_shown.empty()) RemoveShown(g_shown.back());
}
void __cdecl HostFake_MenuFlow_Push(uint32_t type) { PushShown(type); }
void __cdecl HostFake_MenuFlow_SwitchTab(uint32_t tab) {
    // Tab 9 gives 1003, 10 gives 1002, 11 gives 1022, 12 gives 1023; any other tab changes
    // nothing.
    constexpr uint32_t kTabMenus[] = {1003, 1002, 1022, 1023};
    if (tab >= 9 && tab <= 12) SwitchTop(kTabMenus[tab - 9]);
}
void __cdecl HostFake_MenuFlow_Hide(Menu* menu) { RemoveShown(menu->type); }
// Answers with the menu's type; Reloaded gets a type as its second argument and records it.
uint32_t __cdecl HostFake_MenuFlow_ReloadFiles(Menu* menu) { return menu->type; }
void __cdecl HostFake_MenuFlow_Reloaded(uint32_t, uint32_t type) { HostSim::MenuFixes::Record("reloaded " + std::to_string(type)); }
void __cdecl HostFake_MenuFlow_Destroyed(uint32_t type, Menu*) { RemoveShown(type); }
// Pops one at a time from the top, so each menu is closed and the top trait updated after every
// step.
void __cdecl HostFake_MenuFlow_LeaveMenus(void*, uint32_t) {
    while (!g_shown.empty()) RemoveShown(g_shown.back());
}
void __cdecl HostFake_MenuFlow_TextEditDone(Menu* menu) { RemoveShown(menu->type); }

void __cdecl HostFake_UIManager_AfterMenuOpened() { HostSim::MenuFixes::Record("after a menu opened"); }
void __cdecl HostFake_UIManager_AfterMenuClosed() {
    HostSim::MenuFixes::Record("after a menu closed");
    // Removes whichever type is on top, not necessarily the menu that closed.
    if (!g_shown.empty()) RemoveShown(g_shown.back());
}

}  // extern "C"
