#pragma once
// The host's heap, for everything the host may free, reallocate or walk as its own.
#include <cstddef>
#include <cstdint>

namespace HostHeap {
void* Allocate(uint32_t size);
void Free(void* block);
// A host-heap copy of a text; null counts as "".
char* CopyString(const char* text);
// The class-level delete of the program's host-heap objects.
void Delete(void* block);
}  // namespace HostHeap
