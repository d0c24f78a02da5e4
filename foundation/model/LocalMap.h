#pragma once
// The host's local map: how far it shows a position as seen.
#include <cstddef>
#include <cstdint>

// The host's grid of the local map's entries, which LocalMapGrid::GetEntry indexes.
struct LocalMapGrid {
    uint8_t unk00[0x0C];
    uint32_t side;  // +0x0C entries per row and per column
    uint32_t base;  // +0x10 the address of the first entry; entries are 8 bytes, row by row
};
static_assert(offsetof(LocalMapGrid, side) == 0x0C);
static_assert(offsetof(LocalMapGrid, base) == 0x10);

namespace LocalMap {
// 1 to 4, for the three floats Cell::GetLocalMapPosition writes.
uint32_t GetSeenState(const float* position);
}  // namespace LocalMap
