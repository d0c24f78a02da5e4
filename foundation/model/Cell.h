#pragma once
// The host's cell: its flag bits, the local map's view of a position in it and
// whether it allows the world map.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/TESForm.h"

struct Cell : TESForm {
    static constexpr uint8_t kFlag08 = 0x08;  // read by the world-map door search

    // Writes the three floats LocalMap::GetSeenState takes, for a position in the cell.
    void GetLocalMapPosition(const float* position, float* out);
    bool AllowsWorldMap();

    uint8_t pad10[0x14];
    uint8_t flags;  // +0x24
};
HOST_OFFSET(Cell, flags, 0x24)
