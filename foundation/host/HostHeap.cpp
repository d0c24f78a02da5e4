/*
 * Forwards allocation and freeing to the host's own heap, so the host can free or resize these
 * blocks, and copies text onto that heap.
 */
#include "host/HostHeap.h"

#include <cstring>

#include "host/GameAddresses.h"

namespace HostHeap {

void* Allocate(uint32_t size) { return Host::Heap::Allocate(size); }

void Free(void* block) { Host::Heap::Free(block); }

char* CopyString(const char* text) {
    if (!text) text = "";
    size_t n = std::strlen(text);
    auto* copy = static_cast<char*>(Allocate(static_cast<uint32_t>(n + 1)));
    // A failed allocation yields null rather than an empty copy.
    if (!copy) return nullptr;
    copy[n] = 0;
    if (n) std::memcpy(copy, text, n);
    return copy;
}

void Delete(void* block) { Free(block); }

}  // namespace HostHeap
