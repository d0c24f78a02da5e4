#include "fakes/LocalMapRedraw.h"

#include <cstring>

namespace HostSim::LocalMapRedraw {
namespace {

constexpr uint32_t kMaxSide = 16;

struct Grid {
    uint8_t unk00[0x0C];
    uint32_t side;      // +0x0C
    uint8_t* entries;   // +0x10 side x side entries of 8 bytes
};
static_assert(sizeof(Grid) == 0x14);

uint8_t g_entries[kMaxSide * kMaxSide * 8];
std::vector<Redraw> g_redraws;

}  // namespace

extern "C" {
Grid HostSim_LocalMapGrid = {{}, 5, g_entries};
uint32_t HostSim_LocalMapPasses = 9;
}

void SetGrid(uint32_t side) { HostSim_LocalMapGrid.side = side; }
void SetPasses(uint32_t passes) { HostSim_LocalMapPasses = passes; }
const std::vector<Redraw>& Redraws() { return g_redraws; }
void Clear() {
    g_redraws.clear();
    HostSim_LocalMapGrid.side = 5;
    HostSim_LocalMapPasses = 9;
}

extern "C" {

// The host's fetch: the unwindowed entry (a, b) of the grid.
void* __thiscall HostFake_LocalMapGrid_GetEntry(Grid* grid, int32_t a, int32_t b) {
    return grid->entries + (grid->side * static_cast<uint32_t>(a) + static_cast<uint32_t>(b)) * 8;
}

// Called by the redraw's own code with what it read at its start.
void __cdecl HostFake_LocalMapRedraw_Begin(void* target, uint32_t side, uint32_t redrawSwitch) {
    Redraw redraw{target, side, static_cast<uint8_t>(redrawSwitch), {}, {}};
    std::memcpy(redraw.siteBytes[0], reinterpret_cast<const void*>(0x5B7882), 5);
    std::memcpy(redraw.siteBytes[1], reinterpret_cast<const void*>(0x5B85EC), 5);
    g_redraws.push_back(redraw);
}

void __cdecl HostFake_LocalMapRedraw_Fetched(const uint8_t* entry) {
    if (g_redraws.empty()) return;
    g_redraws.back().entries.push_back(static_cast<uint32_t>(entry - g_entries) / 8);
}

}  // extern "C"

}  // namespace HostSim::LocalMapRedraw
