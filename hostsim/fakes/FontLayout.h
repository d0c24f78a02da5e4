#pragma once
// The host's fonts as the simulated host sees them: a font on the memory its
// constructor fills, and the host's own font manager. Its own view of the
// offsets, kept apart from the program's model.
#include <cstddef>
#include <cstdint>

namespace HostSim::Fonts::Layout {

struct Font {
    uint8_t loaded;  // the file and its texture were read
    char* path;      // a host-heap copy of the path it was made from
    uint16_t id;
    uint8_t bytes0A[0x32];
};
static_assert(offsetof(Font, path) == 0x04 && offsetof(Font, id) == 0x08);
static_assert(sizeof(Font) == 0x3C);

// The host's manager as the host allocates it: its five fonts, then a word of
// its own where a sixth font would be.
struct FontManager {
    Font* fonts[5];
    uint32_t word14;
};
static_assert(offsetof(FontManager, word14) == 0x14);
static_assert(sizeof(FontManager) == 0x18);

}  // namespace HostSim::Fonts::Layout
