/*
 * Keeps the other module's token map in step with the editor's tokens and reads that map back as
 * raw memory. Sync rebuilds the map through the module's exports from Forms::Tokens, giving a null
 * token to each actor value in g_dropped. DropToken and Reset change that list and then sync.
 * ReadMap walks the tree in key order by the raw offsets given below, and RunRoutine calls an
 * export and turns the mask it returns into register names. Without the module, Sync does nothing,
 * ReadMap is empty and RunRoutine returns false.
 */
#include "editor/EditorPeer.h"

#include <windows.h>

#include <algorithm>

#include "editor/EditorForms.h"

namespace HostSim::Editor::Peer {
namespace {

// Only Reset empties this list. An actor value dropped twice appears twice, and the find in Sync
// only needs one match.
std::vector<uint32_t> g_dropped;  // actor values whose node holds no token

// Returns null when the module is not loaded or does not have that export.
template <typename Function>
Function Export(const char* name) {
    HMODULE module = GetModuleHandleA(kModuleName);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// The map's raw layout: object +4 head, +8 size; node +0 left, +4 parent, +8
// right, +0xC key, +0x10 value, +0x15 non-zero for the head.
uint32_t Word(uintptr_t at) { return *reinterpret_cast<const uint32_t*>(at); }
bool IsHead(uintptr_t node) { return *reinterpret_cast<const uint8_t*>(node + 0x15) != 0; }
// Finds the in-order successor. With a real right child, the successor is the leftmost node of
// that subtree. Otherwise the walk climbs while the node is its parent's right child. Reaching the
// head ends a full walk.
uintptr_t Next(uintptr_t node) {
    uintptr_t right = Word(node + 8);
    if (!IsHead(right)) {
        while (!IsHead(Word(right))) right = Word(right);
        return right;
    }
    uintptr_t parent = Word(node + 4);
    while (!IsHead(parent) && node == Word(parent + 8)) {
        node = parent;
        parent = Word(parent + 4);
    }
    return parent;
}

}  // namespace

uintptr_t Module() { return reinterpret_cast<uintptr_t>(GetModuleHandleA(kModuleName)); }

// Clears the module's map, then adds every token in Forms order; the map itself keeps the keys in
// order.
void Sync() {
    auto clear = Export<void(__cdecl*)()>("HostSim_ClearTokens");
    auto add = Export<void(__cdecl*)(uint32_t, const void*)>("HostSim_AddToken");
    if (!clear || !add) return;
    clear();
    for (Layout::Token* token : Forms::Tokens()) {
        const bool dropped = std::find(g_dropped.begin(), g_dropped.end(), token->form.id) != g_dropped.end();
        add(token->form.id, dropped ? nullptr : token);
    }
}

// An actor value with no token name is refused before g_dropped changes.
bool DropToken(uint32_t actorValue) {
    if (!Forms::TokenName(actorValue)) return false;
    g_dropped.push_back(actorValue);
    Sync();
    return true;
}

bool RunRoutine(std::string& changed) {
    auto run = Export<uint32_t(__cdecl*)()>("HostSim_RunTokenRoutine");
    if (!run) return false;
    const uint32_t mask = run();
    // Bit i of the mask names register i in this order. A mask of 0x48 (bits 3 and 6) gives "ebx,
    // esi".
    static const char* const kNames[] = {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi"};
    changed.clear();
    for (int i = 0; i < 8; ++i)
        if (mask & (1u << i)) changed += (changed.empty() ? "" : ", ") + std::string(kNames[i]);
    return true;
}

std::vector<Entry> ReadMap(uint32_t& size) {
    std::vector<Entry> entries;
    size = 0;
    const uintptr_t module = Module();
    if (!module) return entries;
    const uintptr_t map = module + kTokenMapOffset;
    const uintptr_t head = Word(map + 4);
    size = Word(map + 8);
    // Starts at the head's +0, which is the leftmost node, and stops on returning to the head. It
    // also stops once it has read more than size entries, so broken links cannot loop forever.
    for (uintptr_t node = Word(head); node != head && entries.size() <= size; node = Next(node))
        entries.push_back({Word(node + 0xC), reinterpret_cast<const void*>(Word(node + 0x10))});
    return entries;
}

void Reset() {
    g_dropped.clear();
    Sync();
}

}  // namespace HostSim::Editor::Peer
