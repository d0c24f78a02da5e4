#include "model/TextEditBox.h"

#include <cstring>
#include <new>

#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "host/HostHeap.h"
#include "model/Menu.h"
#include "model/Tile.h"

namespace {

TextEditBox* g_currentTileBox = nullptr;
TextEditBox* g_currentMenuBox = nullptr;
// Made on the first display and never freed: it keeps the last text shown after its box is gone.
BSStringT* g_recentText = nullptr;

// The host menus that own a box, in the order they are tried.
struct BoxMenu {
    uint32_t type;
    uint32_t boxOffset;
    bool embedded;  // the box lies in the menu; else the menu holds a pointer to it
    uint32_t tileOffset;
};
constexpr BoxMenu kBoxMenus[] = {
    {1040, 0xA0, false, 0x2C},   // AlchemyMenu
    {1041, 0x70, false, 0x54},   // SpellMakingMenu
    {1048, 0x74, false, 0x30},   // SigilStoneMenu
    {1042, 0x98, false, 0x3C},   // EnchantmentMenu
    {1036, 0x8EC, false, 0x30},  // RaceSexMenu
    {1051, 0x34, true, 0x28},    // TextEditMenu
};

template <typename T>
T& Field(Menu* menu, uint32_t offset) {
    return *reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(menu) + offset);
}

TextEditBox*& CurrentOfKind(uint8_t kind) { return kind == TextEditBox::kTileBox ? g_currentTileBox : g_currentMenuBox; }

const char* OrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

TextEditBox::TextEditBox() { Host::TextEditBox::ConstructBody(this); }

TextEditBox::~TextEditBox() {
    Host::TextEditBox::DestructBody(this);
    display.Clear();
    text.Clear();
}

void* TextEditBox::operator new(size_t size) {
    void* block = HostHeap::Allocate(static_cast<uint32_t>(size));
    if (!block) throw std::bad_alloc();
    return block;
}

void TextEditBox::operator delete(void* block) { HostHeap::Free(block); }

void TextEditBox::SetActive(bool activate) {
    if ((active != 0) == activate) return;
    TextEditBox*& current = CurrentOfKind(kind);
    if (activate)
        current = this;
    else if (current == this)
        current = nullptr;
    cursor = text.GetLength();
    active = activate ? 1 : 0;
}

const char* TextEditBox::BuildDisplayText() {
    display.AssignString(text);
    if (active) display.InsertChar(static_cast<int>(cursor), glyph ? kBarGlyph : kBlockGlyph);
    if (!g_recentText) {
        void* block = HostHeap::Allocate(sizeof(BSStringT));
        if (block) g_recentText = new (block) BSStringT();
    }
    if (g_recentText) g_recentText->AssignString(text);
    return display.c_str();
}

void TextEditBox::HandleKey(uint32_t key) {
    const uint32_t length = text.GetLength();
    switch (key) {
        case kBackspace:
            if (cursor > 0) text.Erase(static_cast<int>(--cursor), 1);
            return;
        case kLeft:
            if (cursor > 0) --cursor;
            return;
        case kRight:
            if (cursor < length) ++cursor;
            return;
        case kHome: cursor = 0; return;
        case kEnd: cursor = length; return;
        case kDelete:
            if (cursor < length) text.Erase(static_cast<int>(cursor), 1);
            return;
        case kDone: SetActive(false); return;
        default:
            if (key >= kBackspace && key <= kLastEditingKey) return;  // up, down and the two unused keys
            break;
    }
    // The cursor moves only past a character that went in: a zero byte, or a
    // cursor beyond the end, inserts nothing, and moving on then would leave the
    // cursor past the text, where every later key is dropped.
    BSStringT candidate(text);
    const bool inserted = candidate.InsertChar(static_cast<int>(cursor), static_cast<char>(key & 0xFF));
    if (inserted && (limit == kNoLimit || FitsText(candidate.c_str()))) {
        text.AssignString(candidate);
        ++cursor;
    }
    candidate.Clear();
}

void TextEditBox::SetText(const char* newText) {
    newText = OrEmpty(newText);
    display.Assign(newText);
    text.Assign(newText);
    cursor = static_cast<uint32_t>(std::strlen(newText));
    RefreshDisplayText();
}

const char* TextEditBox::GetString(uint32_t which) {
    switch (which) {
        case 0: return OrEmpty(text.c_str());
        case 1: return OrEmpty(display.c_str());
        default: break;
    }
    if (kind != kTileBox || !tile) return "";
    if (which == 2) return OrEmpty(tile->GetString(tile->GetValue(TileTrait::User0) ? TileTrait::User0 : TileTrait::String));
    if (which == 3 && tile->GetValue(TileTrait::User0 + 1)) return OrEmpty(tile->GetStringOrEmpty(TileTrait::User0 + 1));
    return "";
}

void TextEditBox::Forget() {
    TextEditBox*& current = CurrentOfKind(kind);
    if (current == this) current = nullptr;
}

Tile* TextEditBox::GetTile() {
    if (kind == kTileBox) return tile;
    Tile* found = nullptr;
    FindInOpenMenu(nullptr, &found);
    return found;
}

bool TextEditBox::FindInOpenMenu(TextEditBox** box, Tile** tile) {
    TextEditBox* foundBox = nullptr;
    Tile* foundTile = nullptr;
    for (const BoxMenu& entry : kBoxMenus) {
        Menu* menu = Menu::GetByType(entry.type);
        if (!menu) continue;
        foundBox = entry.embedded ? &Field<TextEditBox>(menu, entry.boxOffset) : Field<TextEditBox*>(menu, entry.boxOffset);
        foundTile = Field<Tile*>(menu, entry.tileOffset);
        break;
    }
    if (box) *box = foundBox;
    if (tile) *tile = foundTile;
    return foundBox && foundTile;
}

TextEditBox* TextEditBox::GetActive() {
    if (g_currentTileBox) return g_currentTileBox;
    if (g_currentMenuBox) return g_currentMenuBox;
    // An open menu may not have made its box yet: its pointer is still null.
    TextEditBox* box = nullptr;
    FindInOpenMenu(&box, nullptr);
    return box && box->active ? box : nullptr;
}

bool TextEditBox::SetActiveText(const char* newText) {
    TextEditBox* box = GetActive();
    if (!box) return false;
    box->SetText(newText);
    return true;
}

const char* TextEditBox::GetActiveText() {
    if (TextEditBox* box = GetActive()) return OrEmpty(box->text.c_str());
    if (g_recentText && !g_recentText->IsEmpty()) return g_recentText->c_str();
    return "";
}

void TextEditBox::Update() { Host::TextEditBox::Update(this); }

const char* TextEditBox::RefreshDisplayText() { return Host::TextEditBox::RefreshDisplayText(this); }

bool TextEditBox::FitsText(const char* candidate) { return Host::TextEditBox::FitsText(this, candidate); }
