#pragma once
// Rotation of image tiles about a pivot, the locus traits, the screen ratio, the
// animation time and the clock of running actions: what the tile engine's sites
// 1, 2, 30, 32 and 33 run.
#include <cstdint>

#include "patch/PatchTable.h"

class Tile;
struct ActionRecord;

namespace ZEL::Tiles::Hooks {

// A trait's value changed: the locus below it, a pending rotation, the animation time.
void OnTraitChanged(Tile* tile, uint32_t traitID);
// Before the tile draws: a pending rotation is applied, or stays pending.
void ApplyPendingRotation(Tile* tile);
// Turns the tile's image by its rotation about its pivot; false when it cannot draw yet.
bool ApplyRotation(Tile* tile);
// Height over width of the UI space, into trait 4109 of the menu root.
void UpdateRatio();
// A running action's record of 24 bytes on the host heap, zeroed; null when the heap has none.
ActionRecord* __cdecl AllocActionRecord();
// Whether the action's clock advances this frame (its pause mode against the host's state).
bool ActionClockRuns(const ActionRecord* record);

// The rotation in degrees as the host's drawing takes it: in (0, 360] above 0,
// [0, 360) below it, 0 when infinite or not a number.
double NormalizedDegrees(double degrees);
// The point a pivot (1..9 as a numeric keypad; anything else the centre) names on
// a tile of that size, z measured upwards from the top edge.
struct PivotPoint {
    float x, z;
};
PivotPoint PivotOf(float pivot, float width, float height);

// The sites: a trait changed (0x58B2FC: tile in ECX, trait in ESI), a tile's update
// before drawing (0x58E89F: tile in ESI), an action's clock (Host::TileAction::ClockLoad:
// the record in ESI).
void OnTraitChangedAtSite(Patch::HookContext& context);
void ApplyPendingRotationAtSite(Patch::HookContext& context);
void AdvanceActionClock(Patch::HookContext& context);
// Host::TileAction::AllocateRecord spans the host's push of the size and its call of the heap: this stub
// takes both, leaving the record (or null) in EAX and the size pushed.
void AllocActionRecordStub();

}  // namespace ZEL::Tiles::Hooks
