#pragma once
// The host's record of a running fade of one trait of a tile.
#include <cstddef>
#include <cstdint>

struct TileAction {
    // Frees the record; the UI manager must have let go of it first.
    void Destroy();
    // The host's pause byte: actions whose mode is 1 or more stand still while it is set.
    static bool IsHostPaused();
    // Takes a running action out of the UI manager's records, before Destroy.
    static void Unregister(TileAction* action);

    uint32_t hostWord;    // +0x00
    uint32_t traitID;     // +0x04
    uint32_t hostData[3]; // +0x08
    TileAction* next;     // +0x14 next action of the same tile
};
static_assert(offsetof(TileAction, traitID) == 0x04);
static_assert(offsetof(TileAction, next) == 0x14);
