/*
 * Simulates the host's own menu-opening functions. Each extern "C" HostFake_ entry first records
 * its call through UI::Record, then opens or closes a menu of one fixed type, reusing a menu UI
 * already reports open of that type. Menus it builds go through MakeOpen, which names the menu
 * tile after the type's class and keeps the pointer in g_made so Reset and the text-edit close can
 * find them later. The text-edit menu is built by TextEditBoxes instead but joins the same list.
 * The pop-up's start state and whether it gets made at all are settings that Reset returns to 2
 * and true.
 */
#include "fakes/HostMenus.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fakes/GameData.h"
#include "fakes/HostAddresses.h"
#include "fakes/MenuTables.h"
#include "fakes/TextEditBoxes.h"
#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"

namespace HostSim::HostMenus {
namespace {

// Menu type numbers, compared with the type UI reports for an open menu.
constexpr uint32_t kPopupType = 1024, kLevelUpType = 1027, kTextEditType = 1051;
// Byte sizes handed to UI::MakeMenu; the map size 0xE0 has to cover kShownWorldOffset (0xD0) plus
// the four bytes written there.
constexpr uint32_t kPopupMenuSize = 0x60, kMapMenuSize = 0xE0, kMapType = 1023;

uint8_t g_popupStartState = 2;
bool g_popupCreated = true;
// Every menu this file made, in the order made; entries can refer to menus that other code has
// since destroyed, which Reset and the text-edit close check for.
std::vector<void*> g_made;
// Read only while a text-edit menu is open; TextEditTitle answers "" otherwise.
std::string g_title;

void* OpenOf(uint32_t type) { return UI::OpenMenuOf(type); }

// A type with no class row still gets a tile, named "menu".
void* MakeOpen(uint32_t type, uint32_t size) {
    const MenuTables::Class* cls = MenuTables::FindClass(type);
    void* menu = UI::MakeMenu(type, Tiles::MakeTile(nullptr, TileType::Menu, cls ? cls->name : "menu"), size);
    UI::OpenMenu(menu);
    g_made.push_back(menu);
    return menu;
}

void Forget(void* menu) { g_made.erase(std::remove(g_made.begin(), g_made.end(), menu), g_made.end()); }

// Closes through UI before dropping the pointer, then hands every menu, not only text-edit ones,
// to TextEditBoxes::DestroyMenu.
void Destroy(void* menu) {
    UI::CloseMenu(menu);
    Forget(menu);
    TextEditBoxes::DestroyMenu(menu);
}

}  // namespace

void SetPopupStartState(uint8_t state) { g_popupStartState = state; }
void SetPopupCreated(bool created) { g_popupCreated = created; }
// Returns a pointer into the live menu so callers can both read and change the state byte.
uint8_t* PopupState() {
    void* menu = OpenOf(kPopupType);
    return menu ? static_cast<uint8_t*>(menu) + kPopupStateOffset : nullptr;
}
void* OpenMapMenu() {
    // Only one map menu: an open one is returned untouched, its tiles as they are.
    if (void* open = OpenOf(kMapType)) return open;
    auto* menu = static_cast<uint8_t*>(MakeOpen(kMapType, kMapMenuSize));
    void* root = static_cast<UI::Layout::Menu*>(static_cast<void*>(menu))->tile;
    void* worldMap = Tiles::MakeTile(root, TileType::Image, "worldmap");
    void* localMap = Tiles::MakeTile(root, TileType::First, "localmap");
    // Four bytes per tile pointer, written with memcpy because the offsets sit inside a raw byte
    // block.
    std::memcpy(menu + kWorldMapTileOffset, &worldMap, 4);
    std::memcpy(menu + kLocalMapTileOffset, &localMap, 4);
    return menu;
}

const char* TextEditTitle() { return OpenOf(kTextEditType) ? g_title.c_str() : ""; }

void Reset() {
    // Walks a copy because Forget and Destroy erase from g_made; menus already destroyed elsewhere
    // are only forgotten, never closed twice.
    for (void* menu : std::vector<void*>(g_made))
        if (UI::IsDestroyed(menu))
            Forget(menu);
        else
            Destroy(menu);
    g_made.clear();
    g_popupStartState = 2;
    g_popupCreated = true;
    g_title.clear();
}

}  // namespace HostSim::HostMenus

using namespace HostSim;
using namespace HostSim::HostMenus;

extern "C" {

void __cdecl HostFake_MagicPopupMenu_Create() {
    UI::Record("MagicPopupMenu::Create()");
    // The call is recorded even when nothing is made: a pop-up already open or creation switched
    // off leaves everything as it is.
    if (PopupState() || !g_popupCreated) return;
    auto* menu = static_cast<uint8_t*>(MakeOpen(kPopupType, kPopupMenuSize));
    // The state byte is written after the menu is opened.
    menu[kPopupStateOffset] = g_popupStartState;
}

void __cdecl HostFake_MapMenu_RefreshWorldMap() {
    UI::Record("MapMenu::RefreshWorldMap()");
    auto* menu = static_cast<uint8_t*>(OpenOf(kMapType));
    if (!menu) return;
    // Climbs to the topmost world space: a current space whose parent W has no parent stores W; no
    // current space stores null.
    GameData::Layout::Worldspace* world = GameData::World().current;
    while (world && world->parent) world = world->parent;
    std::memcpy(menu + kShownWorldOffset, &world, 4);
}

void __cdecl HostFake_LevelUpMenu_Show() {
    UI::Record("LevelUpMenu::Show()");
    if (!OpenOf(kLevelUpType)) MakeOpen(kLevelUpType, sizeof(UI::Layout::Menu));
}

void __cdecl HostFake_TextEditMenu_Show(const char* title, const char* text) {
    UI::Record(std::string("TextEditMenu::Show(") + (title ? title : "(null)") + ", " + (text ? text : "(null)") + ")");
    if (OpenOf(kTextEditType)) return;  // the host shows one at a time
    void* menu = TextEditBoxes::MakeBoxMenu(kTextEditType);  // its box activated through 0x57DD90
    UI::OpenMenu(menu);
    g_made.push_back(menu);
    // The title is copied, so the caller's string need not outlive the call.
    g_title = title ? title : "";
    TextEditBoxes::Layout::Box* box = TextEditBoxes::BoxOf(menu);
    Tiles::Internal::SetText(box->text, text ? text : "");
    // Cursor at the end of the text: "abc" puts it at 3.
    box->cursor = box->text.length;
    // Enters the host's refresh at its address so the host's own routine builds the box's shown
    // text.
    reinterpret_cast<const char*(__thiscall*)(TextEditBoxes::Layout::Box*)>(HostAddress::TextEditBox_RefreshDisplayText)(
        box);
}

void __cdecl HostFake_TextEditMenu_Close() {
    UI::Record("TextEditMenu::Close()");
    // Walks a copy since Destroy erases from g_made, skipping menus already destroyed.
    for (void* menu : std::vector<void*>(g_made))
        if (!UI::IsDestroyed(menu) && static_cast<UI::Layout::Menu*>(menu)->type == kTextEditType) Destroy(menu);
    if (void* other = OpenOf(kTextEditType)) UI::CloseMenu(other);  // one the host's menu flow showed
    g_title.clear();
}

}  // extern "C"
