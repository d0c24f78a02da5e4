#pragma once
// The host's text-edit box and UI message as the simulated host sees them: its
// own view of the offsets, apart from the program's model.
#include <cstddef>
#include <cstdint>

#include "fakes/TileLayout.h"

namespace HostSim::TextEditBoxes::Layout {

using Tiles::Layout::String;

struct Box {
    uint8_t active;
    uint8_t kind;  // 1: a tile's box; the host's menus make theirs with 0
    uint8_t pad02[2];
    uint32_t cursor;
    uint8_t glyph;
    uint8_t pad09[3];
    int32_t limit;  // -1: none
    uint32_t word10;
    int32_t tileSetting;
    String text;
    String display;
    void* tile;
};
static_assert(offsetof(Box, cursor) == 0x04 && offsetof(Box, glyph) == 0x08 && offsetof(Box, limit) == 0x0C);
static_assert(offsetof(Box, text) == 0x18 && offsetof(Box, display) == 0x20 && offsetof(Box, tile) == 0x28);
static_assert(sizeof(Box) == 0x2C);

// A message on the HUD.
struct Message {
    uint8_t bytes00[8];
    float duration;  // seconds
    uint32_t word0C;
};
static_assert(offsetof(Message, duration) == 0x08);

}  // namespace HostSim::TextEditBoxes::Layout
