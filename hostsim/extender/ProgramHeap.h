#pragma once
// What the program's own modules hold of the C run time's heap: once watched, a
// module's imports of the run time's allocators lead through counters that keep
// each block it takes until it gives it back, so a long run can tell the
// program's memory from the simulator's (whose journals grow by design). Blocks
// taken before the watch are not counted, nor their release.
#include <cstddef>

namespace HostSim::ProgramHeap {
// Watches the loaded module of that name (null: the process's EXE); false when it
// is not loaded or imports none of the allocators.
bool Watch(const char* moduleName);
size_t LiveBlocks();
size_t LiveBytes();
// The blocks counted since the first watch, given back or not.
size_t BlocksTaken();
}  // namespace HostSim::ProgramHeap
