#pragma once
// The other actor-value plugin's editor module as the simulated editor meets it:
// its token map (a tree in that module's own layout at +0x5E6F8) kept in step
// with the editor's tokens through the module's own exports, and its routine at
// +0x2F068, run after a token changes by the module's caller, which checks that
// every register comes back as it was.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::Editor::Peer {

constexpr char kModuleName[] = "Ovarix_CS.dll";
constexpr uint32_t kTokenMapOffset = 0x5E6F8;
constexpr uint32_t kRoutineOffset = 0x2F068;

// Zero when the module is not loaded.
uintptr_t Module();

// The module's map made anew from the editor's tokens, in the order they were
// made (the map keeps them ascending); an actor value dropped stays with a null token.
void Sync();
// The token of an actor value leaves the map's node: the node holds null.
bool DropToken(uint32_t actorValue);
// A token changed: the module's caller runs its routine. The registers the
// routine did not give back ("" when it kept them all); false without the module.
bool RunRoutine(std::string& changed);

// The map as the program reads it, by its raw offsets, in order.
struct Entry {
    uint32_t actorValue;
    const void* token;
};
std::vector<Entry> ReadMap(uint32_t& size);

void Reset();

}  // namespace HostSim::Editor::Peer
