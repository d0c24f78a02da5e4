/*
 * Records the bytes at each editor site that the extra skills patch before the plugins load, then
 * compares them afterwards to report what start-up changed. Snapshot fills a map keyed by site
 * address with bytes read straight from memory, and Changed re-reads every site and compares it,
 * keeping the table's order. Report prints the count of changed sites, their addresses when only
 * some changed, whether the other plugin's routine still begins as laid, and how many extender
 * commands plugins took over. Snapshot has to run first: otherwise each lookup finds an empty
 * vector and every site counts as changed.
 */
#include "editor/EditorSites.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "editor/EditorPeer.h"
#include "extender/CommandTable.h"
#include "host/EditorAddresses.h"

namespace HostSim::Editor::Sites {
namespace {

// Byte counts a patch writes at a site, used as Site::length in the table below.
constexpr uint8_t kJump = 5, kEntry = 4, kStretch = 37;
// How the other plugin's routine begins: it keeps the registers it uses.
constexpr uint8_t kPeerRoutineStart[] = {0x50, 0x51, 0x52, 0x53, 0x55};

// Each site's bytes keyed by its address; Changed reads it through operator[], so an address that
// was never snapshotted gets an empty vector and compares as changed.
std::map<uint32_t, std::vector<uint8_t>> g_snapshot;

// Copies `length` bytes starting at `address` into a new vector.
std::vector<uint8_t> BytesAt(uintptr_t address, size_t length) {
    const auto* p = reinterpret_cast<const uint8_t*>(address);
    return std::vector<uint8_t>(p, p + length);
}

}  // namespace

const std::vector<Site>& EditorSites() {
    using namespace EditorHost;
    // Built once, on the first call; Snapshot, Changed and Report all walk this same order.
    static const std::vector<Site> sites = {
            {AddFormSkillCase, kEntry},
            {DataHandlerClear, kJump},
            {DataHandlerLinked, kJump},
            {ByteAt4841D2, 1},
            {TESAIForm_GetTrainingSkill, kJump},
            {TESAIForm_SetTrainingSkill.address, kJump},
            {TESAIForm_ClearList, kJump},
            {TESAIForm_SaveData, kJump},
            {TESObjectBOOK_GetTeachesSkill, kJump},
            {TESObjectBOOK_SetTeachesSkill, kJump},
            {TESObjectBOOK_Copy, kJump},
            {TESObjectBOOK_SaveData, kJump},
            {TESObjectBOOK_LoadedBook, 2},
            {TESObjectBOOK_CheckSkill, kStretch},
            {TESObjectBOOK_VirtualSlot, kEntry},
            {TESSkill_SaveEnd, kJump},
            {TESSkill_LoadCompare, kJump},
            {ByteAt40C19D, 1},
            {SkillDialogOpening, kStretch},
            {TESSkill_SetInDialog, kJump},
            {TESSkill_GetFromDialog, kJump},
            {NPCSkillComboFill, kJump},
            {BookSkillComboFill, kJump},
            {SkillListFill, kJump},
    };
    return sites;
}

void Snapshot() {
    // Cleared first, so a second Snapshot leaves no bytes from an earlier run.
    g_snapshot.clear();
    for (const Site& site : EditorSites()) g_snapshot[site.address] = BytesAt(site.address, site.length);
}

std::vector<uint32_t> Changed() {
    std::vector<uint32_t> changed;
    for (const Site& site : EditorSites())
        if (BytesAt(site.address, site.length) != g_snapshot[site.address]) changed.push_back(site.address);
    return changed;
}

// On a missing module this returns false and leaves `changed` as the caller set it; otherwise it
// compares the routine's first bytes, at a fixed offset into the module, with kPeerRoutineStart.
bool PeerRoutineChanged(bool& changed) {
    const uintptr_t module = Peer::Module();
    if (!module) return false;
    changed = std::memcmp(reinterpret_cast<const void*>(module + Peer::kRoutineOffset), kPeerRoutineStart,
                          sizeof kPeerRoutineStart) != 0;
    return true;
}

void Report() {
    const std::vector<uint32_t> changed = Changed();
    std::string which;
    // Addresses are listed only when some but not all sites changed; none changed or all changed
    // prints the bare count.
    if (!changed.empty() && changed.size() < EditorSites().size()) {
        char word[16];
        // The comma operator has snprintf fill `word` first, and then `word` is appended, so each
        // address adds a space and eight hex digits.
        for (uint32_t address : changed) which += (std::snprintf(word, sizeof word, " %08X", address), word);
        which = " (changed:" + which + ")";
    }
    std::printf("[host] extra-skill editor sites changed by start-up: %zu of %zu%s\n", changed.size(),
                EditorSites().size(), which.c_str());
    bool peerChanged = false;
    if (PeerRoutineChanged(peerChanged))
        std::printf("[host] %s sites changed by start-up: %d of 1\n", Peer::kModuleName, peerChanged ? 1 : 0);
    else
        std::printf("[host] no %s loaded\n", Peer::kModuleName);
    std::printf("[extender] own commands taken over by plugins: %zu\n", CommandTable::TakenOver().size());
    std::fflush(stdout);
}

}  // namespace HostSim::Editor::Sites
