#pragma once
// A tile with an animation time (type 904), which keeps the time it was last given.
#include <cstddef>
#include <cstdint>

#include "host/HostConstants.h"
#include "host/HostLayout.h"
#include "model/Tile.h"

class AnimatedTile : public Tile {
public:
    // The tile as an animated tile, or null when it is of another type.
    static AnimatedTile* From(Tile* tile) {
        return tile && tile->GetTypeID() == TileType::Animated ? static_cast<AnimatedTile*>(tile) : nullptr;
    }

    uint8_t hostWords[0x18];  // +0x40
    float animTime;           // +0x58
};
HOST_OFFSET(AnimatedTile, animTime, 0x58)
