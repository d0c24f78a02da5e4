#pragma once
// The UI manager's record of one running tile action, chained from the manager.
#include <cstddef>
#include <cstdint>

struct TileAction;

struct ActionRecord {
    TileAction* action;  // +0x00
    float elapsed;       // +0x04
    uint32_t unk08;      // +0x08
    ActionRecord* next;  // +0x0C
    uint32_t unk10;      // +0x10
    // +0x14 0 runs always, 1 stops while the host is paused, 2+ also in menu mode.
    // The host reads the byte; the tile commands write their fade flags as the word.
    union {
        uint8_t mode;
        uint32_t modeWord;
    };
};
static_assert(offsetof(ActionRecord, elapsed) == 0x04);
static_assert(offsetof(ActionRecord, next) == 0x0C);
static_assert(offsetof(ActionRecord, mode) == 0x14);
static_assert(offsetof(ActionRecord, modeWord) == 0x14);
// The host's record is 20 bytes; the tile engine makes it allocate these 24.
static_assert(sizeof(ActionRecord) == 24);
