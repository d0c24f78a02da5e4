/*
 * Counts the heap blocks a watched module takes from msvcrt.dll. Watch rewrites the module's
 * import slots for malloc, calloc, realloc, free and _strdup so that they point at wrappers. Each
 * wrapper calls the real function, found by GetProcAddress, and then records or forgets the block
 * in an address-to-size map under one critical section. A depth count lets only the outermost
 * entry count, so the map's own allocations are skipped when they come back through the wrappers.
 * FindReal must run before any slot is rewritten, and Watch runs it on first use.
 */
#include "extender/ProgramHeap.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace HostSim::ProgramHeap {
namespace {

// A critical section, not a mutex: it takes nothing from the heap, and lets the
// count's own allocations come back through the counters (where the watched module
// is the simulator's own) to be left out by the depth.
CRITICAL_SECTION g_lock;
// The critical section lets the same thread enter again, so a nested entry from the map's own
// allocation sees a depth of 2 and counts nothing.
int g_depth = 0;
std::unordered_map<uintptr_t, size_t>& Blocks() {
    // It is never deleted, so no destructor at exit can remove it while a watched module still
    // frees through the wrappers.
    static auto* blocks = new std::unordered_map<uintptr_t, size_t>;  // outlives the modules' statics
    return *blocks;
}
size_t g_bytes = 0;
// Only ever grows. Given leaves it as it is.
size_t g_taken = 0;  // every block counted, given back or not

struct Counting {
    Counting() {
        EnterCriticalSection(&g_lock);
        ++g_depth;
    }
    ~Counting() {
        --g_depth;
        LeaveCriticalSection(&g_lock);
    }
    bool Outermost() const { return g_depth == 1; }
};

void Taken(void* block, size_t size) {
    if (!block) return;
    Counting counting;
    if (!counting.Outermost()) return;
    auto [it, fresh] = Blocks().emplace(reinterpret_cast<uintptr_t>(block), size);
    // An address already in the map has its old size replaced. With 16 recorded and 32 now taken,
    // the bytes go down by 16 and up by 32.
    if (!fresh) {
        g_bytes -= it->second;
        it->second = size;
    }
    g_bytes += size;
    ++g_taken;
}
// By address only: a block realloc moved is gone by then.
void Given(uintptr_t block) {
    if (!block) return;
    Counting counting;
    if (!counting.Outermost()) return;
    auto it = Blocks().find(block);
    // A block taken before the watch is not in the map, and its release is ignored.
    if (it == Blocks().end()) return;
    g_bytes -= it->second;
    Blocks().erase(it);
}

// The run time's own allocators, whatever a watched import slot holds.
struct Real {
    void* (__cdecl* malloc)(size_t);
    void* (__cdecl* calloc)(size_t, size_t);
    void* (__cdecl* realloc)(void*, size_t);
    void(__cdecl* free)(void*);
    char* (__cdecl* strdup)(const char*);
};
Real g_real;
template <class Function>
Function Find(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}
bool FindReal() {
    HMODULE crt = GetModuleHandleA("msvcrt.dll");
    if (!crt) return false;
    // The lock exists only after this point, which is why the readers below check g_real.malloc
    // before entering it.
    InitializeCriticalSection(&g_lock);
    Blocks();  // made before any slot leads here
    g_real.malloc = Find<decltype(g_real.malloc)>(crt, "malloc");
    g_real.calloc = Find<decltype(g_real.calloc)>(crt, "calloc");
    g_real.realloc = Find<decltype(g_real.realloc)>(crt, "realloc");
    g_real.free = Find<decltype(g_real.free)>(crt, "free");
    g_real.strdup = Find<decltype(g_real.strdup)>(crt, "_strdup");
    return g_real.malloc && g_real.calloc && g_real.realloc && g_real.free && g_real.strdup;
}

void* __cdecl Malloc(size_t size) {
    void* block = g_real.malloc(size);
    Taken(block, size);
    return block;
}
void* __cdecl Calloc(size_t count, size_t size) {
    void* block = g_real.calloc(count, size);
    Taken(block, count * size);
    return block;
}
// The old address is only a key of the count once realloc has run.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
void* __cdecl Realloc(void* old, size_t size) {
    // The key is kept before the call, because the old block may be freed by it.
    const auto key = reinterpret_cast<uintptr_t>(old);
    void* block = g_real.realloc(old, size);
    // On success the old address is forgotten and the new one recorded, even when they are the
    // same. With a size of 0 the old block is forgotten and Taken ignores the null result. On any
    // other failure the old block stays counted.
    if (block || size == 0) Given(key);
    Taken(block, size);
    return block;
}
#pragma GCC diagnostic pop
void __cdecl Free(void* block) {
    // The block is forgotten before the real free. Otherwise another thread could be handed the
    // same address and record it, and this erase would then drop that new block.
    Given(reinterpret_cast<uintptr_t>(block));
    g_real.free(block);
}
char* __cdecl Strdup(const char* text) {
    char* copy = g_real.strdup(text);
    // The count is strlen + 1, the bytes the copy holds including its terminator.
    if (copy) Taken(copy, std::strlen(copy) + 1);
    return copy;
}

struct Allocator {
    const char* name;
    void* counted;
};
// These names are compared exactly with the import names, so only these spellings are replaced.
const Allocator kAllocators[] = {
    {"malloc", reinterpret_cast<void*>(&Malloc)}, {"calloc", reinterpret_cast<void*>(&Calloc)},
    {"realloc", reinterpret_cast<void*>(&Realloc)}, {"free", reinterpret_cast<void*>(&Free)},
    {"_strdup", reinterpret_cast<void*>(&Strdup)},
};

void Write(void** slot, void* value) {
    DWORD old = 0;
    // Import slots may be on protected pages. The old protection is put back after the write.
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return;
    *slot = value;
    VirtualProtect(slot, sizeof *slot, old, &old);
}

}  // namespace

bool Watch(const char* moduleName) {
    // A null name gives the process's EXE, because that is what GetModuleHandleA returns for null.
    auto* base = reinterpret_cast<uint8_t*>(GetModuleHandleA(moduleName));
    if (!base || (!g_real.malloc && !FindReal())) return false;
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!directory.VirtualAddress) return false;
    int written = 0;
    for (auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress); import->Name;
         ++import) {
        // Only imports from msvcrt.dll are replaced. Allocators imported from any other run-time
        // DLL stay uncounted.
        if (_stricmp(reinterpret_cast<const char*>(base + import->Name), "msvcrt.dll") != 0) continue;
        // OriginalFirstThunk lists the imported names and FirstThunk holds the matching slots the
        // loader filled. The loop walks both in step until the name list ends with zero.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
        auto* slots = reinterpret_cast<void**>(base + import->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // Imports by ordinal have no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const char* name = reinterpret_cast<const char*>(
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name);
            for (const Allocator& allocator : kAllocators) {
                if (std::strcmp(name, allocator.name) != 0) continue;
                Write(slots, allocator.counted);
                ++written;
            }
        }
    }
    return written != 0;
}

size_t LiveBlocks() {
    if (!g_real.malloc) return 0;
    Counting counting;
    return Blocks().size();
}
size_t BlocksTaken() {
    if (!g_real.malloc) return 0;
    Counting counting;
    return g_taken;
}
size_t LiveBytes() {
    if (!g_real.malloc) return 0;
    Counting counting;
    return g_bytes;
}

}  // namespace HostSim::ProgramHeap
