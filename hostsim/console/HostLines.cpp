/*
 * Handles @ref, @openmenu, @bytes and @dword. @ref keeps the calling reference in a file-wide
 * pointer that CallingReference hands to the console lines that follow. @openmenu joins type and
 * file with a comma for MenuFiles::Open. @bytes and @dword read host memory only after Readable
 * has checked every page the read covers.
 */
#include "console/HostLines.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "fakes/MenuFiles.h"
#include "fakes/UI.h"

extern "C" void* __cdecl HostFake_TESForm_LookupByID(uint32_t formID);

namespace HostSim::HostLines {
namespace {

// Stays set until another @ref replaces or clears it; null means no reference.
void* g_callingReference = nullptr;

bool Number(const std::string& word, uint32_t& out) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(word.c_str(), &end, 0);
    // Base 0 and the whole word: "0x400000" and "4194304" give the same address, while "" and
    // "12g" fail.
    if (word.empty() || *end) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

// The bytes can be read: committed memory that is not a guard or no-access page.
bool Readable(uint32_t address, uint32_t count) {
    // Each VirtualQuery reports a region of pages sharing one state, so the loop jumps to the
    // region's end instead of stepping byte by byte. Any region that is not committed, or is
    // no-access or guard, fails the whole range.
    for (uint32_t at = address; at < address + count;) {
        MEMORY_BASIC_INFORMATION info{};
        if (!VirtualQuery(reinterpret_cast<void*>(at), &info, sizeof info) || info.State != MEM_COMMIT ||
            (info.Protect & (PAGE_NOACCESS | PAGE_GUARD)))
            return false;
        at = reinterpret_cast<uint32_t>(info.BaseAddress) + info.RegionSize;
    }
    return true;
}

void SetReference(const std::vector<std::string>& words) {
    uint32_t id = 0;
    if (words.size() == 2 && words[1] == "-") {
        g_callingReference = nullptr;
        std::printf("[host] no calling reference\n");
    } else if (words.size() != 2 || words[1].size() < 2 || words[1][0] != '#' || !Number("0x" + words[1].substr(1), id)) {
        std::printf("[console error] @ref #FORMID or @ref -\n");
    } else if (void* form = HostFake_TESForm_LookupByID(id)) {
        g_callingReference = form;
        std::printf("[host] calling reference #%08X\n", id);
    } else {
        std::printf("[console error] @ref: no form #%08X\n", id);
    }
}

void ShowBytes(const std::vector<std::string>& words, bool dword) {
    // @dword keeps count at 4, so Readable covers the four bytes it reads. @bytes takes its count
    // from 1 to 64.
    uint32_t address = 0, count = 4;
    const bool ok = words.size() == (dword ? 2u : 3u) && Number(words[1], address) &&
                    (dword || (Number(words[2], count) && count >= 1 && count <= 64));
    if (!ok) {
        std::printf("[console error] %s\n", dword ? "@dword ADDRESS" : "@bytes ADDRESS COUNT (1..64)");
        return;
    }
    if (!Readable(address, count)) {
        std::printf("[console error] %08X: not readable\n", address);
        return;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(address);
    if (dword) {
        std::printf("[host] [%08X] = %08X\n", address, *reinterpret_cast<const uint32_t*>(bytes));
        return;
    }
    std::printf("[host] %08X:", address);
    for (uint32_t i = 0; i < count; ++i) std::printf(" %02X", bytes[i]);
    std::printf("\n");
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    if (words[0] == "@ref") {
        SetReference(words);
    } else if (words[0] == "@openmenu") {
        if (words.size() != 3)
            std::printf("[console error] @openmenu TYPE FILE\n");
        else
            MenuFiles::Open(words[1] + "," + words[2], true);
    } else if (words[0] == "@bytes" || words[0] == "@dword") {
        ShowBytes(words, words[0] == "@dword");
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

void* CallingReference() { return g_callingReference; }

}  // namespace HostSim::HostLines
