#pragma once
// The heap of the host the submodule runs in: the game's in Plavik, the editor's
// in Edvorn. Code both submodules share (the host's lists) takes its blocks
// here; each submodule links the definition that names its host's functions.
#include <cstdint>

namespace SubmoduleHeap {
void* Allocate(uint32_t size);
void Free(void* block);
}  // namespace SubmoduleHeap
