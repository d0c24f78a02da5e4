// Walks up and down a tile tree: rotation, locus, visibility, focus.
#include "model/Tile.h"
#include "model/TileTraits.h"
#include "model/TileValue.h"

float Tile::GetLocusRotation(Tile* tile) {
    float sum = 0.0f;
    // The root, which has no parent, is never added. Example: tile A (locus 2.0, rotation 10)
    // under B (locus 2.0, rotation 20) under the root gives 30.
    for (; tile && tile->parent; tile = tile->parent)
        if (tile->GetFloat(TileTrait::Locus) == 2.0f) sum += tile->GetFloat(TileTrait::Rotation);
    return sum;
}

void Tile::GetLocus(float* x, float* y, float* depth, float* rotation) {
    if (x) *x = GetLocusX();
    if (y) *y = GetLocusY();
    if (depth) *depth = GetLocusDepth();
    if (rotation) *rotation = GetLocusRotation(this);
}

bool Tile::IsVisible(Tile* tile) {
    for (; tile && tile->parent; tile = tile->parent) {
        Value* visible = tile->GetValue(TileTrait::Visible);
        // A string value reads as 0 and a missing one is skipped, so only a number equal to
        // exactly 1.0 hides the tile.
        if (visible && visible->GetFloat() == 1.0f) return false;
    }
    return true;
}

// False only when the host reads exactly 1.0 for trait 4041.
bool Tile::PassesTrait4041() { return GetFloat(TileTrait::Trait4041) != 1.0f; }

bool Tile::FindFocusedAncestor(Tile** out) {
    // Testing starts at this tile; on failure *out keeps its old value.
    for (Tile* tile = this; tile && tile->parent; tile = tile->parent) {
        if (tile->GetFloat(TileTrait::Focus) == 2.0f) {
            *out = tile;
            return true;
        }
    }
    return false;
}

namespace {
struct LocusTarget {
    uint32_t trait;       // the trait that changed
    uint32_t locusTrait;  // its absolute counterpart
    float (*compute)(Tile*);
};
// Ids outside these four entries make PropagateLocus do nothing.
const LocusTarget kLocusTargets[] = {
    {TileTrait::X, TileTrait::LocusX, [](Tile* t) { return t->GetLocusX(); }},
    {TileTrait::Y, TileTrait::LocusY, [](Tile* t) { return t->GetLocusY(); }},
    {TileTrait::Depth, TileTrait::LocusDepth, [](Tile* t) { return t->GetLocusDepth(); }},
    {TileTrait::Rotation, TileTrait::LocusRotation, [](Tile* t) { return Tile::GetLocusRotation(t); }},
};

void Propagate(Tile* tile, const LocusTarget& target) {
    float value = target.compute(tile);
    // Tiles not at 2.0 store nothing but still hand the walk down to their children.
    if (tile->GetFloat(TileTrait::Locus) == 2.0f) {
        // An unchanged locus means the subtree below is current as well.
        if (tile->GetFloat(target.locusTrait) == value) return;
        tile->SetFloat(target.locusTrait, value);
    }
    for (auto* node = tile->children.Head(); node; node = node->next)
        if (node->data) Propagate(node->data, target);
}
}  // namespace

// Only the first matching entry is used; the return stops the search there.
void Tile::PropagateLocus(uint32_t traitID) {
    for (const LocusTarget& target : kLocusTargets)
        if (target.trait == traitID) return Propagate(this, target);
}
