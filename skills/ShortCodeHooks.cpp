#include "ShortCodeHooks.h"

#include <iterator>

#include "Ovarix.h"
#include "ShortCodes.h"
#include "XSkillHookHandlers.h"
#include "host/GameAddresses.h"

namespace ZEL::XSkills {
namespace {

using Patch::Replay;
using Patch::Row;

// The other plugin's functions begin with push ebp ; mov ebp, esp ; sub esp, N.
// The replayed instructions are the sites' checked bytes, all assumed: known by
// what they do, in the usual encoding (the simulator's).
constexpr uint8_t kFrameB = 0x18, kFrameC = 0x70, kFrameA = 0x10;

// E and F change EBX only for a short code (0x60..0xFF, 0xFF the end mark);
// every other value goes on as it came, with ESI := ECX (mov esi, ecx) as the
// handler sets it. The replay sets no flags: the guard keeps the host's.
constexpr Patch::Guard kCodesOnly =
        Patch::Guard::InRanges(Patch::Guard::Ebx, {{kFirstDynamicCode, kNoShortCode}}).KeepingFlags().Skipped({0x8B, 0xF1});

const Row kRows[] = {
    // The other plugin's, in its module: B, C, A.
    {.site = 0x1FC00, .handler = Hooks::ConvertFirstArgument, .continuation = 0x1FC06,
     .replay = {0x55, 0x8B, 0xEC, 0x83, 0xEC, kFrameB}, .assumed = true},
    {.site = 0x20590, .handler = Hooks::ConvertFirstArgument, .continuation = 0x20596,
     .replay = {0x55, 0x8B, 0xEC, 0x83, 0xEC, kFrameC}, .assumed = true},
    {.site = 0x1F0E0, .handler = Hooks::ConvertFirstArgument, .continuation = 0x1F0E6,
     .replay = {0x55, 0x8B, 0xEC, 0x83, 0xEC, kFrameA}, .assumed = true},
    // The host's: D, E, F. D loaded (mov eax, [esp+4], the handler's now) and
    // pushed the argument; E and F push EBX, load the argument into it and push ESI.
    {.site = Host::ActorValue::TakesSkillA, .handler = Hooks::FirstArgumentToEax,
     .continuation = Host::ActorValue::TakesSkillAGoOn, .replay = {0x50},
     .covers = {0x8B, 0x44, 0x24, 0x04}, .replayAt = 4, .assumed = true},
    {.site = Host::ActorValue::TakesSkillB, .handler = Hooks::ConvertEbx,
     .continuation = Host::ActorValue::TakesSkillBGoOn,
     .replay = {0x53, 0x8B, 0x5C, 0x24, 0x08, 0x56}, .when = Replay::BeforeHandler, .assumed = true,
     .guard = kCodesOnly},
    {.site = Host::ActorValue::TakesSkillC, .handler = Hooks::ConvertEbx,
     .continuation = Host::ActorValue::TakesSkillCGoOn,
     .replay = {0x53, 0x8B, 0x5C, 0x24, 0x08, 0x56}, .when = Replay::BeforeHandler, .assumed = true,
     .guard = kCodesOnly},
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

Patch::Table::Part PrepareShortCodeHooks(Patch::Table& table) {
    MakePeerAddressesAbsolute();
    Row peer[kPeerRows];
    for (size_t i = 0; i < kPeerRows; ++i) {
        peer[i] = kRows[i];
        peer[i].site = g_peer.sites[i];  // a site of 0 is left out
        peer[i].continuation = g_peer.continuations[i];
    }
    const Patch::Table::Part first = table.Add(peer);
    const Patch::Table::Part host = table.Add(kRows + kPeerRows, std::size(kRows) - kPeerRows);
    return {first.first, first.count + host.count};
}

void InstallShortCodeHooks(Patch::Table& table, Patch::Table::Part hooks) { table.Write(hooks); }

}  // namespace ZEL::XSkills
