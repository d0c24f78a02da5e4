#include "fakes/Heap.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <algorithm>
#include <memory_resource>
#include <unordered_map>

namespace HostSim::Heap {
namespace {
// Freed blocks stay poisoned this long before the C runtime may hand them out again.
constexpr size_t kQuarantineBlocks = 4096;
// Bytes behind every block that no one may write: a write past a block's end shows
// when it is freed or checked, however little it ran over.
constexpr uint32_t kGuardBytes = 16;
constexpr uint8_t kGuard = 0xFD;

bool GuardIntact(const void* block, uint32_t size) {
    const auto* guard = static_cast<const uint8_t*>(block) + size;
    for (uint32_t i = 0; i < kGuardBytes; ++i)
        if (guard[i] != kGuard) return false;
    return true;
}

// The heap outlives every plugin, as the game's does: its books are never
// destroyed, so a plugin's statics may still free their blocks as it unloads.
// Hashed: a menu file read makes and frees thousands of blocks, and the game's
// own heap keeps no ordered books whose walks would weigh on the program's
// side of a benchmark. One entry per block, live or quarantined, its nodes from
// a pool: a block's allocation and its free then cost the C heap only the block
// itself, as a call to the game's heap costs the game little beside the program.
struct Book {
    uint32_t size;
    bool quarantined;  // freed, poisoned, not yet given back to the C heap
};
using Books = std::pmr::unordered_map<const void*, Book>;
Books& Blocks() {
    static auto* blocks = [] {
        auto* made = new Books(new std::pmr::unsynchronized_pool_resource);
        made->reserve(1 << 16);
        return made;
    }();
    return *blocks;
}
size_t g_liveBlocks = 0;
// Each with its size, so that what the quarantine holds of the C heap is known.
std::deque<std::pair<void*, uint32_t>>& Quarantine() {
    static auto* blocks = new std::deque<std::pair<void*, uint32_t>>;
    return *blocks;
}
uint32_t g_quarantinedBytes = 0;
// The live block's book, or null.
Book* LiveBook(const void* block) {
    auto it = Blocks().find(block);
    return it == Blocks().end() || it->second.quarantined ? nullptr : &it->second;
}
std::vector<std::string>& ErrorList() {
    static auto* errors = new std::vector<std::string>;
    return *errors;
}
uint64_t g_allocateCalls = 0;
uint64_t g_freeCalls = 0;
int g_failures = 0;
uint32_t g_failSize = 0;
int g_failCountdown = 0;  // 0: no allocation of g_failSize is to fail

void Error(const char* what, const void* block) {
    char text[96];
    std::snprintf(text, sizeof text, "%s: %p", what, block);
    ErrorList().push_back(text);
}
}  // namespace

void* Allocate(uint32_t size) {
    ++g_allocateCalls;
    if (g_failures > 0) {
        --g_failures;
        return nullptr;
    }
    if (g_failCountdown > 0 && size == g_failSize && --g_failCountdown == 0) return nullptr;
    void* block = std::malloc(size + kGuardBytes);
    if (!block) return nullptr;
    // As a debug heap hands blocks out: a field no one wrote reads as 0xCDCDCDCD.
    std::memset(block, kFresh, size);
    std::memset(static_cast<uint8_t*>(block) + size, kGuard, kGuardBytes);
    // A quarantined block is still the C heap's: malloc never hands its address out.
    Blocks()[block] = Book{size, false};
    ++g_liveBlocks;
    return block;
}

void Free(void* block) {
    if (!block) return;
    ++g_freeCalls;
    auto it = Blocks().find(block);
    if (it == Blocks().end() || it->second.quarantined) {
        // Never hand a foreign or freed pointer to the C runtime.
        Error(it != Blocks().end() ? "double free of a host-heap block" : "free of a block the host heap does not own",
              block);
        return;
    }
    const uint32_t size = it->second.size;
    if (!GuardIntact(block, size)) Error("write past the end of a host-heap block", block);
    std::memset(block, kPoison, size);
    it->second.quarantined = true;
    --g_liveBlocks;
    Quarantine().emplace_back(block, size);
    g_quarantinedBytes += size;
    if (Quarantine().size() > kQuarantineBlocks) {
        auto [oldest, oldSize] = Quarantine().front();
        Quarantine().pop_front();
        g_quarantinedBytes -= oldSize;
        Blocks().erase(oldest);
        std::free(oldest);
    }
}

size_t LiveBlocks() { return g_liveBlocks; }
uint64_t AllocateCalls() { return g_allocateCalls; }
uint64_t FreeCalls() { return g_freeCalls; }
uint32_t LiveBytes() {
    uint32_t total = 0;
    for (const auto& [block, book] : Blocks())
        if (!book.quarantined) total += book.size;
    return total;
}
uint32_t QuarantinedBytes() { return g_quarantinedBytes; }
std::vector<std::pair<const void*, uint32_t>> Live() {
    std::vector<std::pair<const void*, uint32_t>> live;
    live.reserve(g_liveBlocks);
    for (const auto& [block, book] : Blocks())
        if (!book.quarantined) live.emplace_back(block, book.size);
    std::sort(live.begin(), live.end());
    return live;
}
bool IsLive(const void* block) { return LiveBook(block) != nullptr; }
const std::vector<std::string>& Errors() { return ErrorList(); }
size_t CheckLiveBlocks() {
    size_t damaged = 0;
    for (auto& [block, book] : Blocks()) {
        const uint32_t size = book.size;
        if (book.quarantined || GuardIntact(block, size)) continue;
        Error("write past the end of a host-heap block", block);
        // Reported once: the guard is laid again.
        std::memset(static_cast<uint8_t*>(const_cast<void*>(block)) + size, kGuard, kGuardBytes);
        ++damaged;
    }
    return damaged;
}
void FailNextAllocations(int count) { g_failures = count; }
void FailAllocationOfSize(uint32_t size, int nth) {
    g_failSize = size;
    g_failCountdown = nth;
}
bool ParseFailOption(const char* text) {
    char* end = nullptr;
    const unsigned long size = std::strtoul(text, &end, 0);
    if (end == text || *end != ',') return false;
    const char* nth = end + 1;
    const long n = std::strtol(nth, &end, 10);
    if (end == nth || *end || n < 1) return false;
    FailAllocationOfSize(static_cast<uint32_t>(size), static_cast<int>(n));
    return true;
}
uint32_t SizeOf(const void* block) {
    const Book* book = LiveBook(block);
    return book ? book->size : 0;
}
bool ProcessHeapsValid() {
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    if (count == 0 || count > 256) return false;
    for (DWORD i = 0; i < count; ++i)
        if (!HeapValidate(heaps[i], 0, nullptr)) return false;
    return true;
}

void Reset() {
    ErrorList().clear();
    g_failures = 0;
    g_failCountdown = 0;
}

}  // namespace HostSim::Heap

extern "C" {
void* __cdecl HostFake_Heap_Allocate(uint32_t size) { return HostSim::Heap::Allocate(size); }
void __cdecl HostFake_Heap_Free(void* block) { HostSim::Heap::Free(block); }
// The editor's heap functions: the same tracked heap behind the editor's addresses.
void* __cdecl EditorFake_HeapAllocate(uint32_t size) { return HostSim::Heap::Allocate(size); }
void __cdecl EditorFake_HeapFree(void* block) { HostSim::Heap::Free(block); }
}  // extern "C"
