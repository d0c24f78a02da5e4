#pragma once
// The simulated host's stats menu (1003): its set-up binds the skills page, the
// list pane and the scroll bar by name and makes the 21 built-in skills' items
// from the menu's template "stat_skill_template"; its refreshes fill them from
// the player. Its routines are host code at 0x5DA1B0 (set-up), 0x5DA6E0 (one
// line, then the list), 0x5DC370 (an item's skill) and 0x5DC630 (the list built).
#include <cstdint>

namespace HostSim::StatsMenus {
constexpr uint32_t kType = 1003;
constexpr uint32_t kSetUp = 0x5DA1B0, kRefresh = 0x5DA6E0, kSkillOfItem = 0x5DC370, kBuildList = 0x5DC630;

// The set-up, then the list built, through the host's code (as a menu of the type opens).
void Open(void* menu);
// The Nth call of Menu::CreateTileFromTemplate from now fails (0: none fails).
void FailTemplateAt(uint32_t call);
// Counts a call; true when it is the one to fail.
bool TemplateCallFails();
}  // namespace HostSim::StatsMenus
