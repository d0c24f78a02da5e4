/*
 * Plays the host's user-interface services for the simulator: a manager singleton, screen and UI
 * sizes, menu-mode, pause and manager-absent flags, and the exported HostFake_ functions the
 * host's code calls in place of its own. MakeMenu gives each menu the table of its type's class,
 * or the plain table defined here. OpenMenu and CloseMenu keep the open menus in opening order,
 * and the type and root-tile lookups scan that list. Destroying a menu closes it, records its
 * address and tears down its root tile and templates. Calls that only draw or open something are
 * logged as text, and Reset restores these to their start values.
 */
#include "fakes/UI.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fakes/HostAddresses.h"
#include "fakes/MenuTables.h"
#include "fakes/StatsMenus.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"

using HostSim::UI::Layout::ActionRecord;
using HostSim::UI::Layout::FileFinder;
using HostSim::UI::Layout::Menu;
using HostSim::UI::Layout::String;

extern "C" {
extern uint32_t HostGlobal_Screen_Width;
extern uint32_t HostGlobal_Screen_Height;
extern uint8_t HostGlobal_TileAction_PausedByte;
extern FileFinder* HostGlobal_FileFinder_Instance;
extern String HostGlobal_TextEditMenu_ResultString;
void* __cdecl HostFake_Heap_Allocate(uint32_t size);
void __cdecl HostFake_Heap_Free(void* block);
}

namespace HostSim::UI {
namespace {

Layout::Manager g_manager;
float g_uiWidth = 1280.0f, g_uiHeight = 960.0f;
bool g_menuMode = false;
bool g_managerAbsent = false;
std::vector<std::string> g_calls;
std::vector<Menu*> g_open;
std::vector<const void*> g_destroyed;

void Call(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // vsnprintf truncates at the 512-byte buffer, so a logged call longer than 511 characters is
    // cut short rather than written past the end.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    g_calls.push_back(text);
}

// Slot 0 destroys, slot 13 answers the type: the table of a menu type without a
// host class, and the two slots every class's table shares.
void __thiscall MenuDestroy(Menu* menu, uint32_t flags) {
    // Closing first takes the menu off the open list and, if it held the active tile, clears the
    // manager's active fields before the tile they point at is destroyed.
    CloseMenu(menu);
    g_destroyed.push_back(menu);
    if (menu->tile) {
        void* root = menu->tile;
        // The menu's tile field is null before DestroyTile runs, so the menu no longer refers to
        // the root while it is torn down.
        menu->tile = nullptr;
        Tiles::DestroyTile(root);
    }
    Tiles::FreeOwnedTemplates(menu);  // the templates its XML defined
    // With bit 0 of flags clear, the menu's parts are torn down but its heap block stays
    // allocated.
    if (flags & 1) HostFake_Heap_Free(menu);
}
uint32_t __thiscall MenuGetTypeID(Menu* menu) { return menu->type; }
// Only slots 0 and 13 hold functions; the other twelve are null.
void* const g_menuTable[14] = {reinterpret_cast<void*>(&MenuDestroy), nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               reinterpret_cast<void*>(&MenuGetTypeID)};

// The host's file system: loose files relative to the current folder.
uint32_t __thiscall FileExists(FileFinder*, const char* path, uint32_t, uint32_t, int32_t) {
    // Any answer other than INVALID_FILE_ATTRIBUTES counts, so a folder of that name also answers
    // 1; a null path answers 0, and the other arguments are ignored.
    return path && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}
void* const g_fileFinderTable[2] = {nullptr, reinterpret_cast<void*>(&FileExists)};
FileFinder g_fileFinder{g_fileFinderTable};

}  // namespace

Layout::Manager& Manager() { return g_manager; }
void SetScreenSize(uint32_t width, uint32_t height) {
    HostGlobal_Screen_Width = width;
    HostGlobal_Screen_Height = height;
}
void SetUISize(float width, float height) {
    g_uiWidth = width;
    g_uiHeight = height;
}
void SetMenuMode(bool on) { g_menuMode = on; }
void SetHostPaused(bool paused) { HostGlobal_TileAction_PausedByte = paused ? 1 : 0; }
void SetManagerAbsent(bool absent) { g_managerAbsent = absent; }
Layout::String* TextEditResultString() { return &HostGlobal_TextEditMenu_ResultString; }
const std::vector<std::string>& Calls() { return g_calls; }
void Record(const std::string& call) { g_calls.push_back(call); }
void ClearCalls() { g_calls.clear(); }

void* const* PlainMenuTable() { return g_menuTable; }

// The whole requested size is zeroed, so a larger class's extra fields also start at zero; a null
// root leaves the menu without a tile.
void* MakeMenu(uint32_t menuType, void* root, uint32_t size) {
    auto* menu = static_cast<Menu*>(HostFake_Heap_Allocate(size));
    std::memset(menu, 0, size);
    SetMenuType(menu, menuType);
    menu->tile = root;
    if (root) Tiles::SetMenu(root, menu);
    return menu;
}
void SetMenuType(void* menu, uint32_t menuType) {
    auto* m = static_cast<Menu*>(menu);
    const MenuTables::Class* cls = MenuTables::FindClass(menuType);
    // A type MenuTables knows gets its class's table; a type with no class entry falls back to
    // g_menuTable.
    m->vtable = cls ? reinterpret_cast<void* const*>(cls->vtable) : g_menuTable;
    m->type = menuType;
}
void OpenMenu(void* menu) {
    auto* m = static_cast<Menu*>(menu);
    // A menu that is already open keeps its place, so opening it twice neither duplicates it nor
    // moves it to the end.
    if (std::find(g_open.begin(), g_open.end(), m) == g_open.end()) g_open.push_back(m);
}
void CloseMenu(void* menu) {
    // Removes every occurrence; closing a menu that is not open leaves the list unchanged.
    g_open.erase(std::remove(g_open.begin(), g_open.end(), menu), g_open.end());
    // The host lets go of the active tile together with the menu that holds it.
    if (menu && g_manager.activeMenu == menu)
        g_manager.activeTile = g_manager.activeTileAlt = g_manager.activeMenu = nullptr;
}
void* OpenMenuOf(uint32_t menuType) {
    // When two menus of one type are open, the one opened first wins.
    for (Menu* menu : g_open)
        if (menu->type == menuType) return menu;
    return nullptr;
}
// Answers from the addresses MenuDestroy recorded since the last Reset.
bool IsDestroyed(const void* menu) { return std::find(g_destroyed.begin(), g_destroyed.end(), menu) != g_destroyed.end(); }

const std::vector<Menu*>& OpenMenus() { return g_open; }

void AddActionRecord(void* action) {
    constexpr uint32_t kAllocateRecord = 0x584300;  // the host's code around the allocation
    auto* record = reinterpret_cast<ActionRecord*(__cdecl*)()>(kAllocateRecord)();
    if (!record) return;
    // The host's own words; a larger record's rest is the program's.
    record->action = action;
    record->elapsed = 0.0f;
    record->word08 = 0;
    // New records go to the chain's head, so the newest action is the first one
    // HostFake_TileAction_Unregister reaches.
    record->next = g_manager.actions;
    record->word10 = 0;
    g_manager.actions = record;
}

void Reset() {
    // Value-initialising zeroes every manager field, the action chain head and the active-tile
    // fields among them.
    g_manager = {};
    g_uiWidth = 1280.0f;
    g_uiHeight = 960.0f;
    g_menuMode = false;
    g_managerAbsent = false;
    g_calls.clear();
    g_open.clear();
    g_destroyed.clear();
    // The screen defaults to 1280 by 720, while the UI size above defaults to 1280 by 960; the two
    // are set separately.
    SetScreenSize(1280, 720);
    SetHostPaused(false);
    // Points the host's finder global at this file's finder, whose slot 1 answers from the real
    // file system.
    HostGlobal_FileFinder_Instance = &g_fileFinder;
}

}  // namespace HostSim::UI

using namespace HostSim::UI;

extern "C" {

Layout::Manager* __cdecl HostFake_UIManager_GetSingleton(bool, bool) { return g_managerAbsent ? nullptr : &Manager(); }
bool __cdecl HostFake_UIManager_IsMenuMode() { return g_menuMode; }
float __cdecl HostFake_UIManager_GetUIWidth() { return g_uiWidth; }
float __cdecl HostFake_UIManager_GetUIHeight() { return g_uiHeight; }
// The cursor tile's image; without a cursor tile nothing changes.
void __thiscall HostFake_UIManager_SetCursorImage(Layout::Manager* manager, const char* path) {
    Call("UIManager::SetCursorImage(%s)", path ? path : "(null)");
    // The call is logged even when nothing changes; with a cursor tile and a path, the tile's
    // FileName trait takes the path.
    if (manager->cursor && path) HostSim::Tiles::SetValue(manager->cursor, TileTrait::FileName, path);
}

// Takes the action's record out of the manager's chain and frees it.
void __cdecl HostFake_TileAction_Unregister(void* action) {
    // Walks by the address of each link, so unlinking the head or a middle record is the same
    // single store; only the first record for that action is removed.
    for (ActionRecord** link = &Manager().actions; *link; link = &(*link)->next) {
        if ((*link)->action != action) continue;
        ActionRecord* record = *link;
        *link = record->next;
        HostFake_Heap_Free(record);
        return;
    }
}

void __thiscall HostFake_Menu_Close(Menu* menu) {
    Call("Menu::Close(%u)", menu->type);
    CloseMenu(menu);
}
void __thiscall HostFake_Menu_RegisterTile(Menu* menu, void*) { Call("Menu::RegisterTile(%u)", menu->type); }
// The rest of Menu::Activate, after the host code laid at its address.
void __cdecl HostFake_Menu_ActivateBody(Menu* menu, int, int) {
    Call("Menu::Activate(%u)", menu->type);
    // Activation is what puts the menu on the open list, after the call is logged.
    OpenMenu(menu);
}
// A new tile under parent from the menu's template of that name (the menu is the
// owner of the templates its XML defined), found through the host's own lookup.
void* __thiscall HostFake_Menu_CreateTileFromTemplate(Menu* menu, void* parent, const char* name, int) {
    Call("Menu::CreateTileFromTemplate(%u, %s)", menu->type, name ? name : "(null)");
    // When StatsMenus asks for a failing template call, the call is still logged but no tile is
    // made.
    if (HostSim::StatsMenus::TemplateCallFails()) return nullptr;
    using FindTemplate = void*(__thiscall*)(void*, const char*);
    // The host's own template lookup runs with the menu as the template owner; a null parent or
    // name skips it and the answer is null.
    void* templ = parent && name ? reinterpret_cast<FindTemplate>(HostAddress::TemplateOwner_FindTemplate)(menu, name)
                                 : nullptr;
    return templ ? HostSim::Tiles::BuildFromTemplate(parent, templ) : nullptr;
}
void* __cdecl HostFake_Menu_GetRootTileByType(uint32_t menuType) {
    // The same scan as OpenMenuOf, but it answers the first matching menu's root tile, which can
    // itself be null.
    for (Menu* menu : g_open)
        if (menu->type == menuType) return menu->tile;
    return nullptr;
}

void __thiscall HostFake_MapMenu_UpdateLocalMap(Menu*) { Call("MapMenu::UpdateLocalMap()"); }

}  // extern "C"
