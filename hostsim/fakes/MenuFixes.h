#pragma once
// The host routines around the menu fixes' sites, entered as the host enters them
// (hostsim/game/*Routines.S, by address band), and what the host does besides: messages shown,
// active effects shown, keys bound, clicks, the active tile noticed.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::MenuFixes {

// A message shown asking `seconds`: the duration it got.
float ShowMessage(float seconds);
// The host's default message duration (0x51379E).
uint32_t DefaultMessageDuration();
// The rank texts (1: no name, 0x51F217; 2: no next rank, 0x5DCA09).
const char* RankText(int which);
// The seven searches of a texture path (0x591090), then the one at 0x5AD840: the
// answers as offsets into the path, -1 where a part was not found.
std::vector<int> SearchTexturePath(const char* path);
// The parts those searches look for, in that order.
std::vector<std::string> TextureParts();
// How many of `count` active effects the HUD shows (0x5A7E00).
uint32_t ShowActiveEffects(uint32_t count);
// The controls menu's answer for controls 0..31 (0x59BBD0).
std::vector<bool> ConfigurableControls();
// The key binding of a scan code to a control (0x403F50): true when bound.
bool BindKey(uint32_t scanCode, uint32_t control);
// An item tile built by the menu's item builder (1002, 1008, 1023, 1022).
bool BuildItem(void* menu, void* parent);
// The routine that reads an object through EBP (0x58DC70): ECX, EDX, EDI after.
struct Guarded {
    uint32_t ecx, edx, edi;
};
Guarded ReadThroughGuard(const void* object);
// The generic menu's branch (0x5A40B0): 1 when taken.
uint32_t GenericMenuBranch(uint32_t target, void* tile, uint32_t kind);
// A click handed on to the menu (0x583900), with the tile at +0x28.
void ForwardClick(void* menu, void* tile);

// What the simulated host did besides, in order, for the console to show.
void Record(const std::string& event);
const std::vector<std::string>& Events();
void ClearEvents();

}  // namespace HostSim::MenuFixes
