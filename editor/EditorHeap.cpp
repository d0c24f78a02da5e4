// In the editor, the shared code's host blocks come from the editor's own heap.
#include "host/EditorAddresses.h"
#include "host/SubmoduleHeap.h"

namespace SubmoduleHeap {
void* Allocate(uint32_t size) { return EditorHost::HeapAllocate(size); }
void Free(void* block) { EditorHost::HeapFree(block); }
}  // namespace SubmoduleHeap
