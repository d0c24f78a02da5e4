/*
 * Checks which of the patch sites a start-up rewrote. HostSites lists 52 host addresses, each with
 * the byte length a patch writes there. Snapshot copies those bytes before the plugins load, and
 * ChangedHostSites compares the current bytes with that copy, keeping the table's ascending order.
 * The other plugin's three functions are checked instead against the prologue they are known to
 * begin with. Report prints the findings together with the owners of the editor-ID slots, the
 * extender's taken-over commands and the co-save callbacks.
 */
#include "fakes/SkillSites.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "extender/CoSave.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"

namespace HostSim::SkillSites {
namespace {

// Byte lengths of the patches at the sites in the table below.
constexpr uint8_t kJump = 5, kEntry = 4, kLoop = 27, kBookCheck = 37;

// The other plugin's functions begin with push ebp ; mov ebp, esp ; sub esp, N.
struct PeerFunction {
    uint32_t offset;
    uint8_t frame;
};
// Each entry is an offset into the other plugin's module, with the N of its sub esp.
constexpr PeerFunction kPeerFunctions[] = {{0x1F0E0, 0x10}, {0x1FC00, 0x18}, {0x20590, 0x70}};

// Keyed by host address and filled only by Snapshot.
std::map<uint32_t, std::vector<uint8_t>> g_snapshot;

std::vector<uint8_t> BytesAt(uintptr_t address, size_t length) {
    const auto* p = reinterpret_cast<const uint8_t*>(address);
    return std::vector<uint8_t>(p, p + length);
}

// Writes each address as a space and eight hex digits, so 0x449339 becomes " 00449339".
std::string Hex(const std::vector<uint32_t>& addresses) {
    std::string text;
    for (uint32_t address : addresses) {
        char word[16];
        std::snprintf(word, sizeof word, " %08X", address);
        text += word;
    }
    return text;
}

// The file name of the module that holds an address ("?" when none does).
std::string ModuleOf(uint32_t address) {
    HMODULE module = nullptr;
    // Looks up the module without raising its reference count, so nothing needs to be released.
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(address)), &module))
        return "?";
    char path[MAX_PATH];
    GetModuleFileNameA(module, path, sizeof path);
    const char* name = std::strrchr(path, '\\');
    // Keeps only the part after the last backslash.
    return name ? name + 1 : path;
}

uint32_t DwordAt(uint32_t address) {
    uint32_t value;
    std::memcpy(&value, reinterpret_cast<const void*>(static_cast<uintptr_t>(address)), 4);
    return value;
}

}  // namespace

const std::vector<Site>& HostSites() {
    // 0xA44458 is the slot that LayTables fills, and 0xA54FD0 and 0xA54FD4 are the skill table's
    // editor-ID entries; the sites at 0x4B53FF and 0x4B5401 lie back to back.
    static const std::vector<Site> sites = {
            {0x449339, kJump},  {0x44DCA4, kEntry}, {0x44E6E6, 1},      {0x44FA26, kJump},  {0x462DEA, kJump},
            {0x468170, kJump},  {0x468250, kJump},  {0x4684C0, kJump},  {0x4B52BA, kJump},  {0x4B52D0, kJump},
            {0x4B53FF, 2},      {0x4B5401, kBookCheck}, {0x4B566E, kJump}, {0x4B5837, kJump}, {0x52E75A, kJump},
            {0x52E800, kJump},  {0x52E880, kJump},  {0x52EA90, kJump},  {0x5DA1C2, kJump},  {0x5DA6F4, kJump},
            {0x5DA79D, kJump},  {0x5DC380, kJump},  {0x5DC630, kJump},  {0x5DD5D1, kJump},  {0x5F23B4, kJump},
            {0x65CA60, kJump},  {0x65CB00, kJump},  {0x65CB80, kJump},  {0x65D5E0, kJump},  {0x65FA5C, kJump},
            {0x65FA9E, kJump},  {0x65FAF8, kJump},  {0x65FCA0, kJump},  {0x663C5A, kJump},  {0x663C60, 2},
            {0x663C68, kJump},  {0x663D1D, kJump},  {0x6670C6, kLoop},  {0x66806A, kJump},  {0x6680A9, kJump},
            {0x668108, kJump},  {0x66818D, kJump},  {0x668B53, kJump},  {0x668B80, kJump},  {0x668BE7, kJump},
            {0x668C4A, kJump},  {0x66A3A7, kLoop},  {0x66A470, kLoop},  {0x66C220, kLoop},  {0xA44458, kEntry},
            {0xA54FD0, kEntry}, {0xA54FD4, kEntry},
    };
    return sites;
}

const std::vector<Site>& PeerSites() {
    // Built once, on the first call, giving each peer function a jump's length.
    static const std::vector<Site> sites = [] {
        std::vector<Site> list;
        for (const PeerFunction& function : kPeerFunctions) list.push_back({function.offset, kJump});
        return list;
    }();
    return sites;
}

void Snapshot() {
    g_snapshot.clear();
    // Must run before ChangedHostSites or Report: a missing entry reads as an empty copy, so every
    // site would count as changed.
    for (const Site& site : HostSites()) g_snapshot[site.address] = BytesAt(site.address, site.length);
}

std::vector<uint32_t> ChangedHostSites() {
    std::vector<uint32_t> changed;
    for (const Site& site : HostSites())
        if (BytesAt(site.address, site.length) != g_snapshot[site.address]) changed.push_back(site.address);
    return changed;
}

bool ChangedPeerSites(std::vector<uint32_t>& changed) {
    // The other plugin's module is found by its file name, and zero means it is not loaded.
    const auto base = reinterpret_cast<uintptr_t>(GetModuleHandleA("Ovarix.dll"));
    if (!base) return false;
    for (const PeerFunction& function : kPeerFunctions) {
        // The bytes of push ebp; mov ebp, esp; sub esp, frame.
        const std::vector<uint8_t> prologue = {0x55, 0x8B, 0xEC, 0x83, 0xEC, function.frame};
        // Offsets are appended to the caller's vector, which is not cleared first.
        if (BytesAt(base + function.offset, prologue.size()) != prologue) changed.push_back(function.offset);
    }
    return true;
}

void Report() {
    const std::vector<uint32_t> changed = ChangedHostSites();
    std::vector<uint32_t> unchanged;
    for (const Site& site : HostSites())
        if (std::find(changed.begin(), changed.end(), site.address) == changed.end()) unchanged.push_back(site.address);
    std::string detail;
    // The unchanged addresses are listed only for a mixed result, when some sites changed and some
    // did not.
    if (!changed.empty() && !unchanged.empty()) detail = " (unchanged:" + Hex(unchanged) + ")";
    std::printf("[host] extra-skill sites changed by start-up: %zu of %zu%s\n", changed.size(), HostSites().size(),
                detail.c_str());
    // Whose functions the skill forms' editor-ID slots hold: another plugin may take one first.
    std::printf("[host] skill editor-ID slots: getter in %s, setter in %s\n", ModuleOf(DwordAt(0xA54FD0)).c_str(),
                ModuleOf(DwordAt(0xA54FD4)).c_str());
    // The other plugin's changed offsets are only counted here, not listed.
    std::vector<uint32_t> peer;
    if (ChangedPeerSites(peer))
        std::printf("[host] Ovarix.dll sites changed by start-up: %zu of %zu\n", peer.size(), PeerSites().size());
    else
        std::printf("[host] no Ovarix.dll loaded\n");
    const std::vector<std::string> takenOver = CommandTable::TakenOver();
    std::printf("[extender] own commands taken over by plugins: %zu\n", takenOver.size());
    // The callback kinds registered for the current plugin handle, joined with commas; "none" is
    // printed when there are none.
    const std::vector<std::string> kinds = CoSave::CallbackKinds(FakeExtender::CurrentOptions().pluginHandle);
    std::string list;
    for (const std::string& kind : kinds) list += (list.empty() ? "" : ", ") + kind;
    std::printf("[extender] co-save callbacks: %s\n", list.empty() ? "none" : list.c_str());
    // Flushes so that these lines come out before any output that follows.
    std::fflush(stdout);
}

}  // namespace HostSim::SkillSites
