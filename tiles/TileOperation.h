#pragma once
// The operation numbers of the tile commands' one worker, one per command; the
// first six address a trait, the last three a tile.
#include <cstdint>

namespace ZEL::Tiles {
enum Operation : uint32_t {
    kGetFloat = 1,
    kGetString,
    kHasTrait,
    kSetFloat,
    kFadeFloat,
    kSetString,
    kGetInfo,
    kGetName,
    kGetVar,
};
}  // namespace ZEL::Tiles
