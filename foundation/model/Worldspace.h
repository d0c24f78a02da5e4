#pragma once
// The host's world space: its parent and its world map.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/BSStringT.h"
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

    uint8_t pad10[0x18];
    BSStringT mapImagePath;  // +0x28 the world map's image
    uint8_t pad30[0x2C];
    uint8_t worldFlags;      // +0x5C 0x04: a space whose world-map door is the door itself
    uint8_t pad5D[0x1F];
    Worldspace* parent;      // +0x7C null at the top

    // The world space at the top of the parents.
    Worldspace* GetTop() {
        Worldspace* top = this;
        while (top->parent) top = top->parent;
        return top;
    }
};
HOST_OFFSET(Worldspace, mapImagePath, 0x28)
HOST_OFFSET(Worldspace, worldFlags, 0x5C)
HOST_OFFSET(Worldspace, parent, 0x7C)
