#pragma once
// The simulator's local-map redraw: the host's grid of loaded cells (its side
// settable) and what each redraw saw and fetched.
#include <cstdint>
#include <vector>

namespace HostSim::LocalMapRedraw {

struct Redraw {
    void* target;                    // MapMenu +0x64 during the redraw
    uint32_t side;                   // dword 0xB06A2C during the redraw
    uint8_t redrawSwitch;            // byte 0xB1437C during the redraw
    uint8_t siteBytes[2][5];         // the two fetch sites during the redraw
    std::vector<uint32_t> entries;   // the entry index each fetch answered, in order
};

// What the host draws a local-map tile with (Tile +0x24): the zoom's scale at +0x60.
struct RenderObject {
    uint8_t bytes00[0x60];
    float scale = 1.0f;
};
static_assert(sizeof(RenderObject) == 0x64);

// A grid of side x side entries (default 5) and the passes of each site (default 9).
void SetGrid(uint32_t side);
void SetPasses(uint32_t passes);
const std::vector<Redraw>& Redraws();
void Clear();

}  // namespace HostSim::LocalMapRedraw
