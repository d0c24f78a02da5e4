#pragma once
// Copies of a named template's content, linked into another template's list.
#include "model/TileTemplate.h"

namespace ZEL::Tiles {

struct SpliceResult {
    Tile::Template::ItemNode* first;  // the first copy; null when nothing was copied
    Tile::Template::ItemNode* last;   // the last copy
    bool done;                        // false: the heap failed and the list is as it was
};

// Everything inside source's outer tile (not the outer tile itself, its
// attributes or what follows its end), copied into dest right after position
// (null: dest's tail). All copies are made before any is linked, so a heap
// failure leaves dest as it was.
SpliceResult SpliceCopies(Tile::Template* dest, const Tile::Template* source, Tile::Template::ItemNode* position);

}  // namespace ZEL::Tiles
