#include "fakes/Heap.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace HostSim::Heap {
namespace {
std::map<const void*, uint32_t>& Blocks() {
    static std::map<const void*, uint32_t> blocks;
    return blocks;
}
std::vector<std::string> g_errors;
int g_failures = 0;
}  // namespace

size_t LiveBlocks() { return Blocks().size(); }
uint32_t LiveBytes() {
    uint32_t total = 0;
    for (const auto& [block, size] : Blocks()) total += size;
    return total;
}
bool IsLive(const void* block) { return Blocks().count(block) != 0; }
const std::vector<std::string>& Errors() { return g_errors; }
void FailNextAllocations(int count) { g_failures = count; }
void Reset() {
    g_errors.clear();
    g_failures = 0;
}

}  // namespace HostSim::Heap

extern "C" {

void* __cdecl HostFake_Heap_Allocate(uint32_t size) {
    using namespace HostSim::Heap;
    if (g_failures > 0) {
        --g_failures;
        return nullptr;
    }
    void* block = std::malloc(size ? size : 1);
    Blocks()[block] = size;
    return block;
}

void __cdecl HostFake_Heap_Free(void* block) {
    using namespace HostSim::Heap;
    if (!block) return;
    auto it = Blocks().find(block);
    if (it == Blocks().end()) {
        char text[80];
        std::snprintf(text, sizeof text, "free of a block the host heap does not own: %p", block);
        g_errors.push_back(text);
        return;  // never hand a foreign or freed pointer to the C runtime
    }
    Blocks().erase(it);
    std::free(block);
}

}  // extern "C"
