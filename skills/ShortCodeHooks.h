#pragma once
// Three functions of the other plugin and three of the host take an actor value
// as their first argument; these hooks let them take a short code there too.
#include <cstdint>
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::XSkills {

// The peer's three rows (B, C, A, at their module offsets) and the host's three
// (D, E, F), in the order they are written.
std::span<const Patch::Row> ShortCodeHookRows();
// The peer's addresses as they are used: offsets into its module until
// PrepareShortCodeHooks makes them absolute, once (0 when the module is unknown).
struct PeerAddresses {
    uint32_t sites[3];
    uint32_t continuations[3];
};
const PeerAddresses& ShortCodeHookPeerAddresses();
// Adds the six hooks to a table, checked and made ready (a peer row left out when
// its address is 0); InstallShortCodeHooks writes what it added.
Patch::Table::Part PrepareShortCodeHooks(Patch::Table& table);
void InstallShortCodeHooks(Patch::Table& table, Patch::Table::Part hooks);

}  // namespace ZEL::XSkills
