#include "ShortCodeHooks.h"

#include <iterator>

#include "Ovarix.h"
#include "XSkillHookHandlers.h"

namespace ZEL::XSkills {
namespace {

using Patch::Replay;
using Patch::Row;

// The other plugin's functions begin with push ebp ; mov ebp, esp ; sub esp, N.
constexpr uint8_t kFrameB = 0x18, kFrameC = 0x70, kFrameA = 0x10;

const Row kRows[] = {
    // The other plugin's, in its module: B, C, A.
    {.site = 0x1FC00, .handler = Hooks::ConvertFirstArgument, .continuation = 0x1FC06,
     .replay = {0x55, 0x8B, 0xEC, 0x83, 0xEC, kFrameB}},
    {.site = 0x20590, .handler = Hooks::ConvertFirstArgument, .continuation = 0x20596,
     .replay = {0x55, 0x8B, 0xEC, 0x83, 0xEC, kFrameC}},
    {.site = 0x1F0E0, .handler = Hooks::ConvertFirstArgument, .continuation = 0x1F0E6,
     .replay = {0x55, 0x8B, 0xEC, 0x83, 0xEC, kFrameA}},
    // The host's: D, E, F. D loaded (mov eax, [esp+4], the handler's now) and
    // pushed the argument; E and F push EBX, load the argument into it and push ESI.
    {.site = 0x65CB80, .handler = Hooks::FirstArgumentToEax, .continuation = 0x65CB85, .replay = {0x50},
     .covers = {0x8B, 0x44, 0x24, 0x04}, .replayAt = 4},
    {.site = 0x65CB00, .handler = Hooks::ConvertEbx, .continuation = 0x65CB06,
     .replay = {0x53, 0x8B, 0x5C, 0x24, 0x08, 0x56}, .when = Replay::BeforeHandler},
    {.site = 0x65CA60, .handler = Hooks::ConvertEbx, .continuation = 0x65CA66,
     .replay = {0x53, 0x8B, 0x5C, 0x24, 0x08, 0x56}, .when = Replay::BeforeHandler},
};
constexpr size_t kPeerRows = 3;

// Offsets into the other plugin's module until they are made absolute.
PeerAddresses g_peer = [] {
    PeerAddresses offsets{};
    for (size_t i = 0; i < kPeerRows; ++i) {
        offsets.sites[i] = kRows[i].site;
        offsets.continuations[i] = kRows[i].continuation;
    }
    return offsets;
}();
bool g_peerAbsolute = false;

void MakePeerAddressesAbsolute() {
    if (g_peerAbsolute) return;
    g_peerAbsolute = true;
    const auto base = reinterpret_cast<uint32_t>(Ovarix::ModuleHandle());
    for (size_t i = 0; i < kPeerRows; ++i) {
        g_peer.sites[i] = base ? base + g_peer.sites[i] : 0;
        g_peer.continuations[i] = base ? base + g_peer.continuations[i] : 0;
    }
}

}  // namespace

std::span<const Row> ShortCodeHookRows() { return kRows; }
const PeerAddresses& ShortCodeHookPeerAddresses() { return g_peer; }

void InstallShortCodeHooks() {
    MakePeerAddressesAbsolute();
    for (size_t i = 0; i < kPeerRows; ++i) {
        Row row = kRows[i];
        row.site = g_peer.sites[i];  // a site of 0 is skipped
        row.continuation = g_peer.continuations[i];
        Patch::Install(row);
    }
    Patch::Install(kRows + kPeerRows, std::size(kRows) - kPeerRows);
}

}  // namespace ZEL::XSkills
