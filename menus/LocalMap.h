#pragma once
// The host's local map drawn into any local-map tile: the map menu borrowed for
// one redraw, with the host's grid fetch answered from the centre of its grid.
#include <cstdint>

class Tile;

namespace ZEL::Menus::LocalMap {

// False (nothing changed) without an open map menu or a local-map tile.
bool UpdateInTile(Tile* tile, int32_t mode);

}  // namespace ZEL::Menus::LocalMap

// Stands in for the host's grid fetch at both redraw sites; reached by a jump
// with the fetch's two stack arguments on top and the grid in ECX.
extern "C" void LocalMapGridHook();
