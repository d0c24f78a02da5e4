#pragma once
// The host object that keeps a menu's named templates. Only the host's find and
// create functions know its whole layout; the program reads the two words below.
#include <cstddef>
#include <cstdint>

#include "model/SimpleList.h"
#include "model/Tile.h"

struct TemplateOwner {
    Tile::Template* CreateTemplate(const char* name);
    Tile::Template* FindTemplate(const char* name);

    uint32_t hostWords[2];                  // +0x00
    SimpleList<Tile::Template*> templates;  // +0x08 its templates, as a menu lists them (the template
                                            // being defined is kept by the program, not at +0x0C)
};
static_assert(offsetof(TemplateOwner, templates) == 0x08);
