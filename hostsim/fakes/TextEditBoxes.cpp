/*
 * Plays the host's text-edit boxes and the six menus that own one. A table gives, for each menu
 * type, where the menu holds its box (a pointer to a heap box, or the box in place) and its text
 * tile. MakeBoxMenu builds such a menu, BoxOf and TextTileOf read those places back, and
 * DestroyMenu tears the box down before the menu. The host's box functions are faked with editing
 * only at the end of the text. The fit test and string assignment record what they are given.
 */
#include "fakes/TextEditBoxes.h"

#include <cstring>

#include "fakes/HostAddresses.h"
#include "fakes/MenuFixes.h"
#include "fakes/MenuTables.h"
#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

using HostSim::TextEditBoxes::Layout::Box;
using HostSim::Tiles::Internal::ClearText;
using HostSim::Tiles::Internal::SetText;
using HostSim::Tiles::Layout::String;

namespace HostSim::TextEditBoxes {
namespace {

// Key 0x80000000 removes the last character; the keys up to 0x8000000A are editing keys that add
// no character.
constexpr uint32_t kEditingKeys = 0x80000000, kLastEditingKey = 0x8000000A;
constexpr uint8_t kFreshHostBlock = 0xCD;
// Room for every table entry: the furthest, type 1036's box pointer at 0x8EC, ends at 0x8F0, and
// type 1051's embedded box runs from 0x34 to 0x60.
constexpr uint32_t kBoxMenuSize = 0x900;
constexpr int32_t kMenuBoxLimit = 32;  // the menus' boxes offer every character to the fit test

// Where the host's menus keep their box (a pointer, or the box itself) and its tile.
struct BoxMenu {
    uint32_t type;
    // Byte offset of the box pointer, or of the box itself when embedded.
    uint32_t boxOffset;
    bool embedded;
    // Byte offset of the text tile's pointer.
    uint32_t tileOffset;
};
// One entry per menu type; only 1051 holds its box in place, a 0x2C-byte Box at 0x34, after its
// tile pointer at 0x28.
constexpr BoxMenu kBoxMenus[] = {{1040, 0xA0, false, 0x2C}, {1041, 0x70, false, 0x54}, {1048, 0x74, false, 0x30},
                                 {1042, 0x98, false, 0x3C}, {1036, 0x8EC, false, 0x30}, {1051, 0x34, true, 0x28}};

// Linear scan; a type not in the table gives null, which every caller here takes as a menu without
// a box.
const BoxMenu* Find(uint32_t type) {
    for (const BoxMenu& entry : kBoxMenus)
        if (entry.type == type) return &entry;
    return nullptr;
}
// A null menu gives null without its type being read.
const BoxMenu* Find(void* menu) { return menu ? Find(static_cast<UI::Layout::Menu*>(menu)->type) : nullptr; }
uint8_t* Bytes(void* menu) { return static_cast<uint8_t*>(menu); }

// The fit test's answer and every candidate it was offered, kept until Reset.
bool g_fits = true;
std::vector<std::string> g_candidates;

// A string with no buffer has length 0.
uint32_t Length(const String& s) { return s.data ? static_cast<uint32_t>(std::strlen(s.data)) : 0; }

// The key input of a menu with a box: the host's key handling, then its display
// rebuild, shown in the menu's text tile.
void KeyInput(void* menu, const uint32_t* args) {
    // args[0] is the key code; a menu whose type owns no box ignores the input.
    Box* box = BoxOf(menu);
    if (!box) return;
    reinterpret_cast<void(__thiscall*)(Box*, uint32_t)>(HostAddress::TextEditBox_HandleKey)(box, args[0]);
    // The display is rebuilt after the key so the tile shows the new text; a null display is shown
    // as an empty string.
    const char* display =
        reinterpret_cast<const char*(__thiscall*)(Box*)>(HostAddress::TextEditBox_RefreshDisplayText)(box);
    if (void* tile = TextTileOf(menu)) Tiles::SetValue(tile, TileTrait::String, display ? display : "");
}

}  // namespace

Box* MakeBox() {
    // The block comes from the host heap so that DestroyBox can give it back through the host's
    // free.
    auto* box = static_cast<Box*>(HostFake_Heap_Allocate(sizeof(Box)));
    std::memset(box, kFreshHostBlock, sizeof(Box));
    // The strings are zeroed after the 0xCD fill, so the constructor body starts from empty
    // strings rather than 0xCD pointers.
    box->text = String{};
    box->display = String{};
    reinterpret_cast<void(__thiscall*)(Box*)>(HostAddress::TextEditBox_ConstructBody)(box);
    return box;
}

void DestroyBox(Box* box) {
    if (!box) return;
    // Destructor body first, while the block is still live, then the block goes back to the host
    // heap.
    reinterpret_cast<void(__thiscall*)(Box*)>(HostAddress::TextEditBox_DestructBody)(box);
    HostFake_Heap_Free(box);
}

bool OwnsBox(uint32_t menuType) { return Find(menuType) != nullptr; }

void* MakeBoxMenu(uint32_t menuType) {
    const BoxMenu* entry = Find(menuType);
    if (!entry) return nullptr;
    // The root tile takes the class's name when the class table knows the type, otherwise "menu".
    const MenuTables::Class* cls = MenuTables::FindClass(menuType);
    void* root = Tiles::MakeTile(nullptr, TileType::Menu, cls ? cls->name : "menu");
    void* menu = UI::MakeMenu(menuType, root, kBoxMenuSize);
    void* text = Tiles::MakeTile(root, TileType::Text, "text");
    // Pointers are stored as 4 bytes, the host's pointer size, at the table's offset.
    std::memcpy(Bytes(menu) + entry->tileOffset, &text, 4);
    Box* box = nullptr;
    // An embedded box lives in the menu's own bytes, so it is filled and constructed in place and
    // is not freed separately.
    if (entry->embedded) {
        box = reinterpret_cast<Box*>(Bytes(menu) + entry->boxOffset);
        std::memset(box, kFreshHostBlock, sizeof(Box));
        box->text = box->display = String{};
        reinterpret_cast<void(__thiscall*)(Box*)>(HostAddress::TextEditBox_ConstructBody)(box);
    } else {
        box = MakeBox();
        std::memcpy(Bytes(menu) + entry->boxOffset, &box, 4);
    }
    // Set after construction, so the constructor's limit is replaced by 32 for every menu box.
    box->limit = kMenuBoxLimit;
    // Slot 12 of the type is routed to KeyInput, so keys sent to the menu reach its box.
    MenuTables::SetSlotBehaviour(menuType, 12, KeyInput);
    // Activation goes through the host's entry; the fake puts the cursor at the text's end.
    reinterpret_cast<void(__thiscall*)(Box*, uint32_t)>(HostAddress::TextEditBox_SetActive)(box, 1);
    return menu;
}

void DestroyBoxMenu(void* menu) {
    const BoxMenu* entry = Find(menu);
    if (!entry) return;
    // An embedded box is only destructed, its memory going with the menu; a heap box is destructed
    // and freed.
    if (entry->embedded)
        reinterpret_cast<void(__thiscall*)(Box*)>(HostAddress::TextEditBox_DestructBody)(BoxOf(menu));
    else
        DestroyBox(BoxOf(menu));
    auto* m = static_cast<UI::Layout::Menu*>(menu);
    // Slot 0 runs with argument 1 only after the box is gone, because BoxOf reads the box's place
    // from the menu.
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(m->vtable[0])(menu, 1);
}

void DestroyMenu(void* menu) {
    // Box menus go through DestroyBoxMenu; any other menu goes straight to slot 0.
    if (Find(menu)) {
        DestroyBoxMenu(menu);
        return;
    }
    auto* m = static_cast<UI::Layout::Menu*>(menu);
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(m->vtable[0])(menu, 1);
}

Box* BoxOf(void* menu) {
    const BoxMenu* entry = Find(menu);
    if (!entry) return nullptr;
    // For an embedded box, the address inside the menu is the box; otherwise the stored pointer
    // that MakeBoxMenu wrote is used.
    if (entry->embedded) return reinterpret_cast<Box*>(Bytes(menu) + entry->boxOffset);
    Box* box = nullptr;
    std::memcpy(&box, Bytes(menu) + entry->boxOffset, 4);
    return box;
}

void* TextTileOf(void* menu) {
    const BoxMenu* entry = Find(menu);
    void* tile = nullptr;
    // A menu type outside the table gives null.
    if (entry) std::memcpy(&tile, Bytes(menu) + entry->tileOffset, 4);
    return tile;
}

void SetFitsAnswer(bool fits) { g_fits = fits; }
const std::vector<std::string>& FitsCandidates() { return g_candidates; }

std::string Describe(const Box* box) {
    auto shown = [](const String& s) {
        std::string out;
        // The character 0x7F is written as \x7F so that it shows; a null buffer shows as "".
        for (const char* p = s.data; p && *p; ++p) out += *p == 0x7F ? std::string("\\x7F") : std::string(1, *p);
        return "\"" + out + "\"";
    };
    return "text " + shown(box->text) + ", cursor " + std::to_string(box->cursor) + ", display " + shown(box->display);
}

void Reset() {
    // Back to a fit test that accepts everything, with no candidates recorded.
    g_fits = true;
    g_candidates.clear();
}

}  // namespace HostSim::TextEditBoxes

using namespace HostSim::TextEditBoxes;

extern "C" {

// The host's own box functions, as they stand until the program replaces them.
void __thiscall HostFake_TextEditBox_SetActive(Box* box, bool active) {
    box->active = active ? 1 : 0;
    // Activating or deactivating puts the cursor at the end of the text.
    box->cursor = Length(box->text);
}

void __thiscall HostFake_TextEditBox_HandleKey(Box* box, uint32_t key) {
    std::string text = box->text.data ? box->text.data : "";
    // Example: with text "ab", key 0x80000000 gives "a" and key 0x63 gives "abc"; key 0x80000005,
    // or a key whose low byte is 0, leaves "ab"; removing from empty text does nothing.
    if (key == kEditingKeys) {
        if (!text.empty()) text.pop_back();
    } else if ((key < kEditingKeys || key > kLastEditingKey) && (key & 0xFF)) {
        text += static_cast<char>(key & 0xFF);
    }
    SetText(box->text, text.c_str());
    // The cursor always ends at the text's end, since typing only appends.
    box->cursor = static_cast<uint32_t>(text.size());
}

const char* __thiscall HostFake_TextEditBox_RefreshDisplayText(Box* box) {
    std::string display = box->text.data ? box->text.data : "";
    // An active box shows a trailing bar: text "ab" gives "ab|".
    if (box->active) display += '|';
    SetText(box->display, display.c_str());
    // Points at the box's own buffer, which is null when the display is empty, since an empty text
    // leaves no buffer.
    return box->display.data;
}

void __thiscall HostFake_TextEditBox_Update(Box*) {}

// A null candidate is recorded as "(null)"; the answer is the one SetFitsAnswer set.
bool __thiscall HostFake_TextEditBox_FitsText(Box*, const char* candidate) {
    g_candidates.push_back(candidate ? candidate : "(null)");
    return g_fits;
}

// The host's assignment of a text to a string (the string in ECX).
void __thiscall HostFake_String_Assign(String* string, const char* text) {
    // A null or empty text clears the string instead of leaving an empty buffer.
    if (text && *text)
        SetText(*string, text);
    else
        ClearText(*string);
    // Tells the UI's text-edit result string apart from any other target in the recorded line.
    const bool hosts = string == HostSim::UI::TextEditResultString();
    HostSim::MenuFixes::Record(std::string("text \"") + (text ? text : "") + "\" delivered into " +
                               (hosts ? "the host's result string" : "a string of the program's"));
}

}  // extern "C"
