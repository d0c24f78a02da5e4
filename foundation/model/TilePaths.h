#pragma once
// Tiles addressed by paths of child names from a root: "a\b/c", "name#N" and "#N"
// for the Nth child (positive from the tail, negative from the head), "..." for
// the parent. They only read the tree.
#include <string>

#include "model/Tile.h"
#include "model/TileValue.h"

namespace Utilities {
Tile* FindChildByName(Tile* parent, const char* name);
Tile* FindNthChild(Tile* parent, int n, const char* name);
Tile* FindIndexedChild(Tile* parent, const char* component);
Tile* GetTileByPath(Tile* root, const char* path);
Tile::Value* GetTileValueByPath(Tile* root, const char* path);
// The names from below the menu's root tile down to the tile, joined by "\".
std::string GetTilePath(Tile* tile);
}  // namespace Utilities
