#pragma once
// The tiles that the reference functions of a src resolve to, given the tile
// that owns the value and the text between the parentheses (null or empty: no
// argument). Null when there is none.
class Tile;

namespace ZEL::Tiles::Hooks {
// The ancestor n + 1 levels up (n the argument read as a number, 0 without):
// the parent for "", "0"; the grandparent for "1". A negative n climbs until the
// parents run out.
Tile* GetAncestor(Tile* tile, const char* argument);

// strings(): the strings tile; strings(name): the tile of that name below it.
Tile* StringsReferenceTarget(Tile* owner, const char* argument);
// active(name): the linked tile of the owner's menu, when the menu has a type.
Tile* ActiveReferenceTarget(Tile* owner, const char* argument);
// parent(n): GetAncestor.
Tile* ParentReferenceTarget(Tile* owner, const char* argument);
}  // namespace ZEL::Tiles::Hooks
