// The simulated host's own builders of menu XML, as a start without the program
// reads menus: the per-token item builder (0x58D2F0) and the builder of tiles
// from the items (0x590330). Their dialect is the plain one: tile tags with a name
// attribute, traits and operators with a text, no user traits, templates,
// entities or references.
#include <cstdlib>
#include <cstring>

#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"

extern "C" {
void __thiscall HostFake_TemplateItem_Init(HostSim::Tiles::Layout::TemplateItem*, uint32_t, float, const char*, uint32_t,
                                           uint32_t);
uint32_t __cdecl HostFake_Tile_TraitNameToID(const char* name);
}

namespace {
using namespace HostSim::Tiles::Internal;

// Item kinds, as the host keeps them.
enum : uint32_t {
    kRawOpen = 10, kText = 13, kRawClose = 15, kActionOpen = 20, kTraitOpen = 30, kTileStart = 40,
    kAttribute = 42, kTileEnd = 45, kTraitValue = 50, kActionValue = 55
};

bool IsTrait(float v) { return (v > 4000 && v < 4111) || v >= 10000; }
bool IsAction(float v) { return v > 2000 && v < 2034; }
bool IsTileTag(float v) { return v > 900 && v < 908; }

TemplateItem* Last(List& items) { return items.tail ? static_cast<TemplateItem*>(items.tail->data) : nullptr; }

void FreeItem(TemplateItem* item) {
    ClearText(item->text);
    HostFake_Heap_Free(item);
}

}  // namespace

extern "C" {

void __thiscall HostFake_TileTemplate_CreateItem(Template* templ, uint32_t tokenType, const char* text, uint32_t hostWord,
                                                 bool noLookup) {
    const float v = noLookup ? 0.0f : static_cast<float>(HostFake_Tile_TraitNameToID(text));
    TemplateItem* last = Last(templ->items);
    if (tokenType == kText && last && (last->kind == kTraitOpen || last->kind == kActionOpen)) {
        // The value of the open trait or operator: a number when it reads as one.
        char* end = nullptr;
        const double number = std::strtod(text ? text : "", &end);
        const bool numeric = text && *text && end && *end == 0;
        last->kind = last->kind == kTraitOpen ? kTraitValue : kActionValue;
        last->code = static_cast<uint32_t>(last->value);
        last->value = numeric ? static_cast<float>(number) : 0.0f;
        SetText(last->text, numeric ? "" : text);
        return;
    }
    if (tokenType == kRawClose && last && (last->kind == kTraitValue || last->kind == kActionValue) &&
        static_cast<uint32_t>(v) == last->code)
        return;  // the close of a merged value
    auto* item = static_cast<TemplateItem*>(HostFake_Heap_Allocate(sizeof(TemplateItem)));
    if (!item) return;
    std::memset(item, 0, sizeof *item);
    uint32_t kind = tokenType;
    float value = v;
    if (tokenType == kRawOpen && IsTileTag(v)) kind = kTileStart;
    if (tokenType == kRawOpen && IsTrait(v)) kind = kTraitOpen;
    if (tokenType == kRawOpen && IsAction(v)) kind = kActionOpen;
    if (tokenType == kRawClose && v >= 900 && v <= 908) kind = kTileEnd;
    if (tokenType > 3000 && tokenType < 3006 && last && (last->kind == kTileStart || last->kind == kAttribute)) {
        kind = kAttribute;
        value = static_cast<float>(tokenType);
    }
    HostFake_TemplateItem_Init(item, kind, value, kind == kAttribute || kind == kText ? text : "",
                               static_cast<uint32_t>(value), hostWord);
    ListAppend(templ->items, item);
}

Tile* __thiscall HostFake_Tile_XMLParseTiles(Tile* parent, Template* templ) {
    using InitSlot = void(__thiscall*)(Tile*, Tile*, const char*, uint32_t);
    Tile* current = parent;
    Tile* first = nullptr;
    Tile* last = nullptr;
    for (ListNode* node = templ->items.head; node; node = node->next) {
        auto* item = static_cast<TemplateItem*>(node->data);
        if (!item) continue;
        if (item->kind == kTileStart) {
            Tile* tile = HostFake_Tile_CreateTile(current, static_cast<uint32_t>(item->value));
            if (!tile) return nullptr;
            reinterpret_cast<InitSlot>(tile->vtable[1])(tile, current, nullptr, 0);
            item->code = reinterpret_cast<uint32_t>(tile);
            current = last = tile;
            if (!first) first = tile;
        } else if (item->kind == kAttribute && last && item->value == 3002.0f) {
            SetText(last->name, item->text.data ? item->text.data : "");
        } else if (item->kind == kTileEnd && current && current != parent) {
            current = current->parent;
        }
    }
    return first;
}

}  // extern "C"

namespace HostSim::Tiles {

void FreeTemplateItems(void* templ) {
    List& items = static_cast<Template*>(templ)->items;
    for (ListNode* node = items.head; node; node = node->next)
        if (node->data) FreeItem(static_cast<TemplateItem*>(node->data));
    ListRemoveAll(items);
}

}  // namespace HostSim::Tiles
