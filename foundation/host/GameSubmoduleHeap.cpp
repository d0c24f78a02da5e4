// In the game, the shared code's host blocks are the game's heap blocks.
#include "host/HostHeap.h"
#include "host/SubmoduleHeap.h"

namespace SubmoduleHeap {
void* Allocate(uint32_t size) { return HostHeap::Allocate(size); }
void Free(void* block) { HostHeap::Free(block); }
}  // namespace SubmoduleHeap
