#pragma once
// One of the host's game settings: its value word comes first, an int, a float
// or a text by the first letter of its name (i, f, s).
#include <cstddef>
#include <cstdint>

struct GameSetting {
    union {
        int32_t i;
        float f;
        const char* s;
    } value;  // +0x00
};
static_assert(offsetof(GameSetting, value) == 0x00);
