#include "console/LongRunLines.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <string>

#include "extender/CoSave.h"
#include "extender/ProgramHeap.h"
#include "fakes/Frames.h"
#include "fakes/Heap.h"

namespace HostSim::LongRunLines {
namespace {

// The program's modules in the game: the plugin and its submodule.
const char* const kProgramModules[] = {"Brevint.dll", "Plavik.dll"};

struct Memory {
    size_t privateBytes = 0;  // the system's count of the process's own pages
    size_t peakResident = 0;  // the system's peak of resident pages
    size_t cHeapBytes = 0;    // busy bytes of every heap of the process
    size_t programBytes = 0;  // what the program's modules hold of the C heap
};

// Busy bytes of every heap of the process: the C run time's malloc, the
// simulator's and the plugins' alike, sit in them.
size_t HeapBusyBytes() {
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    size_t busy = 0;
    for (DWORD i = 0; i < count && i < 256; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) busy += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return busy;
}

Memory Measure() {
    Memory memory;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (K32GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                sizeof counters)) {
        // The commit charge: the process's private bytes, as Windows counts them
        // (Wine leaves PrivateUsage at 0 and fills this one).
        memory.privateBytes = counters.PagefileUsage;
        memory.peakResident = counters.PeakWorkingSetSize;
    }
    // The host heap's freed blocks stay in the C heap for a while, so that a use
    // after free reads poison: they are the heap's own, not the program's.
    const size_t busy = HeapBusyBytes();
    memory.cHeapBytes = busy - std::min<size_t>(busy, Heap::QuarantinedBytes());
    memory.programBytes = ProgramHeap::LiveBytes();
    return memory;
}

struct RunState {
    bool begun = false;
    size_t frames = 0;
    CoSave::RunCounts counts;
    size_t heapBlocks = 0;
    uint32_t heapBytes = 0;
    Memory peak;  // the largest of each measure at any @memory line
};
RunState g_run;
std::set<std::pair<const void*, uint32_t>> g_mark;

void NotePeak(const Memory& memory) {
    g_run.peak.privateBytes = std::max(g_run.peak.privateBytes, memory.privateBytes);
    g_run.peak.peakResident = std::max(g_run.peak.peakResident, memory.peakResident);
    g_run.peak.cHeapBytes = std::max(g_run.peak.cHeapBytes, memory.cHeapBytes);
    g_run.peak.programBytes = std::max(g_run.peak.programBytes, memory.programBytes);
}

bool Integer(const std::string& word, long& out) {
    char* end = nullptr;
    out = std::strtol(word.c_str(), &end, 0);
    return !word.empty() && !*end;
}

// A block's first bytes, printable ones as they are, so that a leaked text shows.
std::string FirstBytes(const void* block, uint32_t size) {
    std::string shown;
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (uint32_t i = 0; i < size && i < 16; ++i) {
        char text[8];
        if (std::isprint(bytes[i])) std::snprintf(text, sizeof text, "%c", bytes[i]);
        else std::snprintf(text, sizeof text, "\\x%02X", bytes[i]);
        shown += text;
    }
    return shown;
}

void RunFrames(const std::vector<std::string>& words) {
    long count = 0;
    char* end = nullptr;
    const double seconds = words.size() == 3 ? std::strtod(words[2].c_str(), &end) : 0;
    if (words.size() != 3 || !Integer(words[1], count) || count < 0 || !end || *end) {
        std::printf("[console error] @frames COUNT SECONDS\n");
        return;
    }
    for (long i = 0; i < count; ++i) HostSim::Frames::Run(static_cast<float>(seconds));
    std::printf("[host] %ld frames of %g s\n", count, seconds);
}

void ShowMemory() {
    const Memory memory = Measure();
    NotePeak(memory);
    std::printf("[host] memory: private %zu bytes, C heap %zu bytes, the program's %zu bytes in %zu blocks "
                "(%zu taken), host heap %zu blocks, %u bytes\n",
                memory.privateBytes, memory.cHeapBytes, memory.programBytes, ProgramHeap::LiveBlocks(),
                ProgramHeap::BlocksTaken(), Heap::LiveBlocks(), Heap::LiveBytes());
}

// Blocks come and go as the host replaces what it keeps (the generic menu it
// holds until the next one): besides the blocks new since the mark, the sizes
// that outnumber the mark's, which a leak shows whatever its address.
void HeapSince() {
    std::multiset<uint32_t> sizes;  // the mark's sizes that no live block took again
    for (const auto& [block, size] : g_mark) sizes.insert(size);
    size_t blocks = 0, bytes = 0, more = 0;
    std::string shown;
    for (const auto& [block, size] : Heap::Live()) {
        if (auto it = sizes.find(size); it != sizes.end()) sizes.erase(it);
        else ++more;
        if (g_mark.count({block, size})) continue;
        ++blocks;
        bytes += size;
        if (blocks <= 40) shown += "\n[host]   " + std::to_string(size) + " bytes: " + FirstBytes(block, size);
    }
    std::printf("[host] heap since mark: %zu blocks new, %zu bytes; by size %zu more, %zu fewer%s\n", blocks, bytes,
                more, sizes.size(), shown.c_str());
}

void LongRun(const std::vector<std::string>& words) {
    if (words.size() == 2 && words[1] == "begin") {
        std::string watched;
        for (const char* module : kProgramModules)
            if (ProgramHeap::Watch(module)) watched += std::string(watched.empty() ? "" : ", ") + module;
        g_run = RunState{true, HostSim::Frames::Count(), CoSave::Counts(), Heap::LiveBlocks(), Heap::LiveBytes(), {}};
        NotePeak(Measure());
        std::printf("[host] long run begun: host heap %zu blocks, %u bytes; the C heap watched for %s\n",
                    g_run.heapBlocks, g_run.heapBytes, watched.empty() ? "no module" : watched.c_str());
    } else if (words.size() == 2 && words[1] == "summary" && g_run.begun) {
        const CoSave::RunCounts& now = CoSave::Counts();
        NotePeak(Measure());
        std::printf("[host] long run: %zu frames, %zu saves, %zu loads, %zu new games; host heap %zu blocks "
                    "(%u bytes) at start, %zu (%u bytes) at end; peak memory: private %zu bytes, resident %zu "
                    "bytes, C heap %zu bytes, the program's %zu bytes\n",
                    HostSim::Frames::Count() - g_run.frames, now.saves - g_run.counts.saves,
                    now.loads - g_run.counts.loads, now.newGames - g_run.counts.newGames, g_run.heapBlocks,
                    g_run.heapBytes, Heap::LiveBlocks(), Heap::LiveBytes(), g_run.peak.privateBytes,
                    g_run.peak.peakResident, g_run.peak.cHeapBytes, g_run.peak.programBytes);
    } else {
        std::printf("[console error] @longrun begin|summary (summary after begin)\n");
    }
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    if (words[0] == "@frames") {
        RunFrames(words);
    } else if (words[0] == "@memory") {
        ShowMemory();
    } else if (words[0] == "@heapmark") {
        g_mark.clear();
        for (const auto& entry : Heap::Live()) g_mark.insert(entry);
        std::printf("[host] heap marked: %zu blocks\n", g_mark.size());
    } else if (words[0] == "@heapsince") {
        HeapSince();
    } else if (words[0] == "@longrun") {
        LongRun(words);
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::LongRunLines
