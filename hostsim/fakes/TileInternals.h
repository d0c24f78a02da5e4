#pragma once
// What the simulated host's tile fakes share among themselves.
#include <cstdint>

#include "fakes/TileLayout.h"

extern "C" {
void* __cdecl HostFake_Heap_Allocate(uint32_t size);
void __cdecl HostFake_Heap_Free(void* block);
}

extern "C" {
using HostSim::Tiles::Layout::Tile;
using HostSim::Tiles::Layout::Value;
Tile* __cdecl HostFake_Tile_CreateTile(Tile* parent, uint32_t type);
Tile* __cdecl HostFake_Tile_FindNamedChild(Tile* parent, const char* name);
void __thiscall HostFake_Tile_DestructorBody(Tile* tile);
void __thiscall HostFake_Tile_Init(Tile* tile, Tile* parent, const char* name, uint32_t zero);
float __thiscall HostFake_Tile_GetFloat(Tile* tile, uint32_t trait);
void __thiscall HostFake_TileValue_SetFloat(Value* value, float number);
void __thiscall HostFake_TileValue_SetString(Value* value, const char* text);
}

namespace HostSim::Tiles::Internal {
using namespace Layout;

// Host strings on the tracked heap; "" leaves no buffer.
void SetText(String& s, const char* text);
void ClearText(String& s);

// The host's list code: nodes come from and go back through the list's own slots.
void InitList(List& list);
void ListAppend(List& list, void* data);
void ListRemove(List& list, void* data);
void ListRemoveAll(List& list);

uint32_t TypeOf(Tile* tile);  // slot 3, as the host asks
float ChildCount(Tile* tile);
Value* FindValue(Tile* tile, uint32_t trait);
Value* GetOrCreateValue(Tile* tile, uint32_t trait);
// Tile::Value::SetString through the host's own code at its address.
void SetStringThroughHost(Value* value, const char* text);
// Frees a value with its text and its whole operator chain, head node included.
void ReleaseValue(Value* value);
void FreeOperatorsAfter(Operator* head);
// The host's release of one operator node, through its code at 0x589C10.
void FreeOperatorNode(Operator* node);
// Tile::Value::Update through its host code at 0x58BEE0.
void UpdateThroughHost(Value* value, bool notify);
// The host's handling of a changed value, through its code at 0x58B2F0 (the
// tile in ECX, the trait as argument, in ESI at the site 0x58B2FC).
void TraitChanged(Value* value);
// Every value whose chain reads this one, evaluated again through the host code.
void UpdateReaders(Value* value, bool notify);
}  // namespace HostSim::Tiles::Internal
