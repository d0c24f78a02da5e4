#pragma once
// The host heap's stand-in: tracks every live block, so that a test can fail on a
// leak, a double free or a free of a block the heap never gave out. A freed block
// is filled with kPoison and kept out of use for a while, so that a use after
// free reads a pointer no one can follow, every time.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace HostSim::Heap {
constexpr uint8_t kPoison = 0xDD;
constexpr uint8_t kFresh = 0xCD;  // every byte of a new block

// The host's allocator and its free, for the simulator's own objects.
void* Allocate(uint32_t size);
void Free(void* block);

size_t LiveBlocks();
// The calls to Allocate, and to Free with a block, since the process started, for
// the benchmarks' counting runs (a failed allocation and a refused free count too).
uint64_t AllocateCalls();
uint64_t FreeCalls();
uint32_t LiveBytes();
bool IsLive(const void* block);
// What the C heap still holds of freed blocks, kept out of use for a while.
uint32_t QuarantinedBytes();
// Every live block with its size, in address order.
std::vector<std::pair<const void*, uint32_t>> Live();
// Problems seen since start (or the last Reset), one text each. A block's end is
// checked when it is freed, and for every live block by CheckLiveBlocks.
const std::vector<std::string>& Errors();
// Adds an error for each live block written past its end; the count of them.
size_t CheckLiveBlocks();
// The next `count` allocations fail (return null).
void FailNextAllocations(int count);
// Of the allocations of `size` bytes from now on, the nth (1: the next) fails.
void FailAllocationOfSize(uint32_t size, int nth);
// The size a live block was asked with; 0 for any other pointer.
uint32_t SizeOf(const void* block);
// "SIZE,N" (SIZE decimal or 0x hex): FailAllocationOfSize(SIZE, N); false when malformed.
bool ParseFailOption(const char* text);
void Reset();
// Whether every heap of the process (the C run time's among them) passes the
// system's check: a program buffer overrun shows here, not only in the host heap.
bool ProcessHeapsValid();
}  // namespace HostSim::Heap
