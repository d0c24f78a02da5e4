#pragma once
// Named tile templates of a menu's XML and the host object that keeps them.
#include <cstddef>
#include <cstdint>

#include "NiTypes/NiTList.h"
#include "model/BSStringT.h"
#include "model/Tile.h"

struct TemplateOwner;
struct TemplateItem;  // the host's XML template item

struct Tile::Template {
    BSStringT name;               // +0x00
    TemplateOwner* owner;         // +0x08
    NiTList<TemplateItem*> items; // +0x0C
};
static_assert(offsetof(Tile::Template, owner) == 0x08);
static_assert(offsetof(Tile::Template, items) == 0x0C);

// Only the host's find and create functions know its whole layout; the program
// reads the two words below.
struct TemplateOwner {
    Tile::Template* CreateTemplate(const char* name);
    Tile::Template* FindTemplate(const char* name);

    uint32_t hostWords[2];   // +0x00
    Tile::Template* first;   // +0x08 first template (data word of the list's first node)
    void* next;              // +0x0C that node's next; also where the template being defined is kept
};
static_assert(offsetof(TemplateOwner, first) == 0x08);
static_assert(offsetof(TemplateOwner, next) == 0x0C);
