#pragma once
// The host's world space: its parent and its world map.
#include <cstddef>
#include <cstdint>

#include "model/TESForm.h"

// The world map's data record of a world space.
struct WorldMapData {
    uint32_t width;     // +0x00
    uint32_t height;    // +0x04
    int16_t nwCellX;    // +0x08 north-west cell
    int16_t nwCellY;    // +0x0A
    int16_t seCellX;    // +0x0C south-east cell
    int16_t seCellY;    // +0x0E
};
static_assert(offsetof(WorldMapData, height) == 0x04);
static_assert(offsetof(WorldMapData, nwCellX) == 0x08);
static_assert(offsetof(WorldMapData, nwCellY) == 0x0A);
static_assert(offsetof(WorldMapData, seCellX) == 0x0C);
static_assert(offsetof(WorldMapData, seCellY) == 0x0E);
static_assert(sizeof(WorldMapData) == 0x10);

struct Worldspace : TESForm {
    WorldMapData* GetMapData();
    const char* GetMapImagePath();

    uint8_t pad10[0x6C];
    Worldspace* parent;  // +0x7C null at the top
};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // g++ lays the fields after the base's
static_assert(offsetof(Worldspace, parent) == 0x7C);
#pragma GCC diagnostic pop
