/*
 * Gives the host's tile its construction, destruction and heap handling, forwards most methods one
 * to one to the host's functions, and adds the program's own walks over values and the tree. A new
 * tile starts on a table of pure slots, so any slot call made before a subclass installs its own
 * table ends in NiTypes::PureSlotCalled. The destructor puts that table back before the host's
 * body runs. Values are reached by trait id, by trait name through the host's lookup, or as text.
 * The upward walks climb parent links and stop below the topmost tile, while locus propagation
 * descends through children recursively.
 */
#include "model/Tile.h"

#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "host/HostHeap.h"
#include "model/TileAction.h"
#include "model/TileValue.h"

// ---- Construction and destruction

namespace {
// Every pure slot ends here and this never returns, which is why the stubs below that return a
// value need no return statement.
[[noreturn]] void Pure() { NiTypes::PureSlotCalled(); }
void __thiscall PureDestructor(Tile*, uint32_t) { Pure(); }
void __thiscall PureInit(Tile*, Tile*, const char*, uint32_t) { Pure(); }
uint32_t __thiscall PureNoArgs(Tile*) { Pure(); }
const char* __thiscall PureTypeName(Tile*) { Pure(); }
uint32_t __thiscall PureThreeArgs(Tile*, uint32_t, uint32_t, uint32_t) { Pure(); }
void __thiscall PureVoid(Tile*) { Pure(); }
}  // namespace

// The order follows Vtable; slots 2 and 3 share one stub because both take only the tile and
// return a word.
const Tile::Vtable Tile::kAbstractVtable = {&PureDestructor, &PureInit,      &PureNoArgs, &PureNoArgs,
                                            &PureTypeName,   &PureThreeArgs, &PureVoid};

// The lists start with their own tables and empty; nothing of the host runs.
Tile::Tile() : vtable(&kAbstractVtable) {}

// The host's body releases what the host attached (values and the rest); the
// members then empty the child list, the value list (freeing their nodes through
// slot 2, ending with the base tables) and last the name.
Tile::~Tile() {
    // The subclass part is already destroyed here, so resetting the table makes any slot call
    // during the host's body land in a pure stub instead of the subclass.
    vtable = &kAbstractVtable;
    Host::Tile::DestructorBody(this);
}

// Tiles live on the host heap so the host can free them itself; the size is narrowed to the host's
// 32-bit width.
void* Tile::operator new(size_t size) { return HostHeap::Allocate(static_cast<uint32_t>(size)); }

void Tile::operator delete(void* block) { HostHeap::Delete(block); }

void Tile::Destroy(Tile* tile) {
    // Flags 1 asks slot 0 to free the block after destroying it, so the caller must not delete the
    // tile again.
    if (tile) tile->vtable->deletingDestructor(tile, 1);
}

// ---- The host's functions

Tile* Tile::CreateTile(Tile* parent, uint32_t tileTypeID) { return Host::Tile::CreateTile(parent, tileTypeID); }

const char* Tile::TraitIDToName(uint32_t traitID) { return Host::Tile::TraitIDToName(traitID); }

uint32_t Tile::TraitNameToID(const char* name) { return Host::Tile::TraitNameToID(name); }

uint32_t Tile::GetOrAddUserTraitID(const char* name, int reserved) {
    return Host::Tile::GetOrAddUserTraitID(name, reserved);
}

Tile* Tile::FindNamedChild(Tile* parent, const char* name) { return Host::Tile::FindNamedChild(parent, name); }

Tile::Value* Tile::GetValue(uint32_t traitID) { return Host::Tile::GetValue(this, traitID); }

Tile::Value* Tile::GetOrCreateValue(uint32_t traitID) { return Host::Tile::GetOrCreateValue(this, traitID); }

float Tile::GetFloat(uint32_t traitID) { return Host::Tile::GetFloat(this, traitID); }

void Tile::SetFloat(uint32_t traitID, float value) { Host::Tile::SetFloat(this, traitID, value); }

void Tile::FadeFloat(uint32_t traitID, float a, float b, float c) { Host::Tile::FadeFloat(this, traitID, a, b, c); }

const char* Tile::GetString(uint32_t traitID) { return Host::Tile::GetString(this, traitID); }

void Tile::SetString(uint32_t traitID, const char* text) { Host::Tile::SetString(this, traitID, text); }

void Tile::LinkToParent(Tile* parent, uint32_t zero) { Host::Tile::LinkToParent(this, parent, zero); }

Menu* Tile::GetMenu() { return Host::Tile::GetMenu(this); }

Tile* Tile::ReadXML(const char* path) { return Host::Tile::ReadXML(this, path); }

float Tile::GetLocusX() { return Host::Tile::GetLocusX(this); }

float Tile::GetLocusY() { return Host::Tile::GetLocusY(this); }

float Tile::GetLocusDepth() { return Host::Tile::GetLocusDepth(this); }

void Tile::SetAnimTime(float time) { Host::Tile::SetAnimTime(this, time); }

// ---- Values by trait name, as texts, and handed to another tile

Tile::Value* Tile::GetValueByTraitName(const char* name) { return GetValue(TraitNameToID(name)); }

// The id comes from GetOrAddUserTraitID with reserved -1 and the value from GetOrCreateValue, so
// both steps may add to the host's records instead of failing on an unknown name.
Tile::Value* Tile::GetOrCreateValueByUserTraitName(const char* name) {
    return GetOrCreateValue(GetOrAddUserTraitID(name, -1));
}

const char* Tile::GetStringOrEmpty(uint32_t traitID) {
    Value* value = GetValue(traitID);
    // The placeholder " " stands for an empty text, so it also gives "". Example: after
    // StoreString("") the value has placeholder 1, and this returns "" rather than " ".
    if (!value || value->numeric || value->placeholder || !value->text.c_str()) return "";
    return value->text.c_str();
}

// Appends each value pointer at dest's tail and repoints its owner; null entries are moved and
// counted too. Example: three entries, one null, returns 3 and dest gains three nodes.
uint32_t Tile::MoveValuesTo(Tile* dest) {
    uint32_t moved = 0;
    for (auto* node = values.Head(); node; node = node->next) {
        Value* value = node->data;
        dest->values.AddTail(value);  // the node comes from dest's own list
        if (value) value->owner = dest;
        ++moved;
    }
    // Emptying only after the loop keeps the next links valid while the walk is running.
    values.RemoveAll();
    return moved;
}

TileAction* Tile::FindAction(Tile* tile, uint32_t traitID) {
    // This is a linear search of the action chain in which the first match wins; a null tile
    // yields null.
    for (TileAction* action = tile ? tile->actions : nullptr; action; action = action->next)
        if (action->traitID == traitID) return action;
    return nullptr;
}

// ---- Walks up and down the tree: rotation, locus, visibility, focus

float Tile::GetLocusRotation(Tile* tile) {
    float sum = 0.0f;
    // The loop ends at a tile without a parent, so the root's rotation is never added. Example: a
    // child with locus 2.0 and rotation 30, under a middle tile with locus 0 and rotation 45,
    // under the root, gives 30.
    for (; tile && tile->parent; tile = tile->parent)
        if (tile->GetFloat(TileTrait::Locus) == 2.0f) sum += tile->GetFloat(TileTrait::Rotation);
    return sum;
}

// Each pointer is optional; a null one skips its host call.
void Tile::GetLocus(float* x, float* y, float* depth, float* rotation) {
    if (x) *x = GetLocusX();
    if (y) *y = GetLocusY();
    if (depth) *depth = GetLocusDepth();
    if (rotation) *rotation = GetLocusRotation(this);
}

bool Tile::IsVisible(Tile* tile) {
    // This tile and every ancestor below the root are checked. A string value reads as 0 through
    // Value::GetFloat, and a missing value is skipped, so neither one hides the tile.
    for (; tile && tile->parent; tile = tile->parent) {
        Value* visible = tile->GetValue(TileTrait::Visible);
        if (visible && visible->GetFloat() == 1.0f) return false;
    }
    return true;
}

// True unless the host's GetFloat reads exactly 1.0 for that trait.
bool Tile::PassesTrait4041() { return GetFloat(TileTrait::Target) != 1.0f; }

bool Tile::FindFocusedAncestor(Tile** out) {
    // The walk starts with this tile itself and never tests the root; on failure *out is left
    // untouched.
    for (Tile* tile = this; tile && tile->parent; tile = tile->parent) {
        if (tile->GetFloat(TileTrait::Focus) == 2.0f) {
            *out = tile;
            return true;
        }
    }
    return false;
}

namespace {
// Pairs a relative trait with its absolute counterpart and the function that recomputes that
// absolute value for one tile.
struct LocusTarget {
    uint32_t trait;       // the trait that changed
    uint32_t locusTrait;  // its absolute counterpart
    float (*compute)(Tile*);
};
// Only these four traits propagate; PropagateLocus ignores any other id.
const LocusTarget kLocusTargets[] = {
    {TileTrait::X, TileTrait::LocusX, [](Tile* t) { return t->GetLocusX(); }},
    {TileTrait::Y, TileTrait::LocusY, [](Tile* t) { return t->GetLocusY(); }},
    {TileTrait::Depth, TileTrait::LocusDepth, [](Tile* t) { return t->GetLocusDepth(); }},
    {TileTrait::Rotation, TileTrait::LocusRotation, [](Tile* t) { return Tile::GetLocusRotation(t); }},
};

void Propagate(Tile* tile, const LocusTarget& target) {
    float value = target.compute(tile);
    // A tile whose Locus is not 2.0 stores nothing, but the walk still goes on to its children.
    if (tile->GetFloat(TileTrait::Locus) == 2.0f) {
        // An unchanged locus means the subtree below is current as well.
        if (tile->GetFloat(target.locusTrait) == value) return;
        tile->SetFloat(target.locusTrait, value);
    }
    for (auto* node = tile->children.Head(); node; node = node->next)
        if (node->data) Propagate(node->data, target);
}
}  // namespace

void Tile::PropagateLocus(uint32_t traitID) {
    // The return ends the search at the first entry for the changed trait and starts the recursive
    // walk at this tile.
    for (const LocusTarget& target : kLocusTargets)
        if (target.trait == traitID) return Propagate(this, target);
}
