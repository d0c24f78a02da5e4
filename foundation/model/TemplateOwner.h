#pragma once
// The host object that keeps a menu's named templates. Only the host's find and
// create functions know its whole layout; the program reads the two words below.
#include <cstddef>
#include <cstdint>

#include "model/Tile.h"

struct TemplateOwner {
    Tile::Template* CreateTemplate(const char* name);
    Tile::Template* FindTemplate(const char* name);

    uint32_t hostWords[2];   // +0x00
    Tile::Template* first;   // +0x08 first template (data word of the list's first node)
    void* next;              // +0x0C that node's next (the template being defined is kept by the program)
};
static_assert(offsetof(TemplateOwner, first) == 0x08);
static_assert(offsetof(TemplateOwner, next) == 0x0C);
