#pragma once
// The host's menus as they come and go: the menus shown, top last, with the top
// one's type as trait 6001 of the manager's menu root and the manager's +0xE0 set
// while any is shown. The host code laid at the tracking sites
// (hostsim/game/UIRoutines.S, TileRoutines.S,
// MenuCodeRoutines.S and ActorRoutines.S) hands over to these once its own part is done;
// a menu of a type is made on first need (with its box for the six that own one)
// and kept for the next time it is shown.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::MenuFlow {

// The host's routines around the tracking sites, entered as the host enters them.
void Request(uint32_t type);      // 0x583A30: asked for (switches while menus are shown)
void Show(uint32_t type);         // 0x583AD0: shown (0: the top one again)
void SwitchTab(uint32_t tab);     // 0x5A68F0 on the top menu: 9..12
void CloseTop();                  // 0x583B40
// The menus that open themselves (1..4: 0x593350, 0x5D4240, 0x5D0400, 0x5CEA00)
// and close themselves (1..4: 0x5FB41C, 0x5FB586, 0x5FB6D1, 0x5FB615).
void SelfOpen(int which, uint32_t type);
void SelfClose(int which);
void Activate(uint32_t type, uint32_t state);  // Menu::Activate (0x585190) with the menu's state word
void Reload(uint32_t type);       // 0x5866C0
void Destroy(uint32_t type);      // 0x591BA0
void Hide(uint32_t type);         // 0x585330
void LeaveMenus();                // 0x57CEE0
void TextEditDone();              // 0x5879F0 on the open text-edit menu

// The menus shown, bottom first, and the menu object of a type (made on first need).
const std::vector<uint32_t>& Shown();
uint32_t Top();
void* MenuOf(uint32_t type);
// "1002 1022 (top 1022)", or "none". What the host does besides ("after a menu
// opened", "reloaded 1002") goes to MenuFixes::Events.
std::string Describe();

// Destroys the menus it made and forgets the rest.
void Reset();

}  // namespace HostSim::MenuFlow
