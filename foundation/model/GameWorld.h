#pragma once
// The host object behind the global pointer at 0xB333A0, as far as the current
// world space.
#include <cstddef>
#include <cstdint>

struct Worldspace;

struct GameWorld {
    // The current world space, or null when there is no such object.
    static Worldspace* GetCurrentWorldspace();

    uint8_t unk00[0x74];
    Worldspace* currentWorldspace;  // +0x74
};
static_assert(offsetof(GameWorld, currentWorldspace) == 0x74);
