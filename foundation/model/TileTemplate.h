#pragma once
// A named tile template of a menu's XML: its name, the host object that keeps
// it, and its XML items.
#include <cstddef>
#include <cstdint>

#include "NiTypes/NiTList.h"
#include "model/BSStringT.h"
#include "model/Tile.h"

struct TemplateOwner;
struct TemplateItem;  // the host's XML template item

struct Tile::Template {
    using ItemNode = NiTList<TemplateItem*>::Node;

    // Defined by the tile system: the host's per-token item builder, replaced.
    void __thiscall CreateItemEx(uint32_t tokenType, const char* text, uint32_t hostWord, bool noLookup);
    // Defined by the tile system: copies the content of source's outer tile into
    // this list after position (null: the tail); the node at which to go on.
    ItemNode* SpliceTemplate(Tile::Template* source, ItemNode* position);

    BSStringT name;               // +0x00
    TemplateOwner* owner;         // +0x08
    NiTList<TemplateItem*> items; // +0x0C
};
static_assert(offsetof(Tile::Template, owner) == 0x08);
static_assert(offsetof(Tile::Template, items) == 0x0C);
static_assert(sizeof(Tile::Template) == 0x1C);
