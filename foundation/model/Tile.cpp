#include "model/Tile.h"

#include "host/HostHeap.h"

namespace {
[[noreturn]] void Pure() { NiTypes::PureSlotCalled(); }
void __thiscall PureDestructor(Tile*, uint32_t) { Pure(); }
void __thiscall PureInit(Tile*, Tile*, const char*, uint32_t) { Pure(); }
uint32_t __thiscall PureNoArgs(Tile*) { Pure(); }
const char* __thiscall PureTypeName(Tile*) { Pure(); }
uint32_t __thiscall PureThreeArgs(Tile*, uint32_t, uint32_t, uint32_t) { Pure(); }
void __thiscall PureVoid(Tile*) { Pure(); }
}  // namespace

const Tile::Vtable Tile::kAbstractVtable = {&PureDestructor, &PureInit,      &PureNoArgs, &PureNoArgs,
                                            &PureTypeName,   &PureThreeArgs, &PureVoid};

// The lists start with their own tables and empty; nothing of the host runs.
Tile::Tile() : vtable(&kAbstractVtable) {}

// The host's body releases what the host attached (values and the rest); the
// members then empty the child list, the value list (freeing their nodes through
// slot 2, ending with the base tables) and last the name.
Tile::~Tile() {
    vtable = &kAbstractVtable;
    HostDestructorBody();
}

void* Tile::operator new(size_t size) { return HostHeap::Allocate(static_cast<uint32_t>(size)); }

void Tile::operator delete(void* block) { HostHeap::Delete(block); }

void Tile::Destroy(Tile* tile) {
    if (tile) tile->vtable->deletingDestructor(tile, 1);
}
