/*
 * Gives tiles stable ids. A scan either finds the tile's entry, reuses the first entry a tile
 * unregistered, or appends a new one. Lookups by id index the vector directly.
 */
#include "TileIdRegistry.h"

#include <vector>

#include "host/HostConstants.h"
#include "model/Tile.h"

namespace ZEL::TileSysManager {
namespace {

struct Entry {
    Tile* tile;
    uint32_t id;
};

// Entries are never removed or reordered: the entry of id n sits at n - 1100.
std::vector<Entry*> g_entries;
uint32_t g_nextID = kFirstTileID;

}  // namespace

uint32_t GetTileID(Tile* tile) {
    if (!tile) return 0;
    Entry* free = nullptr;
    for (Entry* entry : g_entries) {
        if (entry->tile == tile) return entry->id;
        // Only the first cleared entry is kept, so a freed id goes to the next new tile, lowest id
        // first.
        if (!entry->tile && !free) free = entry;
    }
    if (!free) {
        free = new Entry{nullptr, g_nextID++};
        g_entries.push_back(free);
    }
    free->tile = tile;
    tile->ownFlags |= TileFlag::HasTileID;
    return free->id;
}

Tile* GetTileByID(uint32_t id) {
    if (id < kFirstTileID || id - kFirstTileID >= g_entries.size()) return nullptr;
    // An entry cleared by UnregisterTileID gives its null tile here.
    return g_entries[id - kFirstTileID]->tile;
}

void UnregisterTileID(Tile* tile) {
    for (Entry* entry : g_entries) {
        if (entry->tile != tile) continue;
        entry->tile = nullptr;
        return;
    }
}

}  // namespace ZEL::TileSysManager
