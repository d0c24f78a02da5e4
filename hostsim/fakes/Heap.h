#pragma once
// The host heap's stand-in: tracks every live block, so that a test can fail on a
// leak, a double free or a free of a block the heap never gave out.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::Heap {
size_t LiveBlocks();
uint32_t LiveBytes();
bool IsLive(const void* block);
// Problems seen since start (or the last Reset), one text each.
const std::vector<std::string>& Errors();
// The next `count` allocations fail (return null).
void FailNextAllocations(int count);
void Reset();
}  // namespace HostSim::Heap
