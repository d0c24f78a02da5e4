#pragma once
// Numbers for tiles, from 1100 up, that scripts use as roots of the tile
// commands. A destroyed tile's number passes to the next tile that asks.
#include <cstdint>

class Tile;

namespace ZEL::TileSysManager {
constexpr uint32_t kFirstTileID = 1100;
// The tile's id, registering it (and marking its flag byte) when it has none.
uint32_t GetTileID(Tile* tile);
// The tile registered under the id, or null.
Tile* GetTileByID(uint32_t id);
// Frees the tile's entry; the id waits for the next tile.
void UnregisterTileID(Tile* tile);
}  // namespace ZEL::TileSysManager
