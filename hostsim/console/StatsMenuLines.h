#pragma once
// The simulator's own lines for the stats menu and the ratings it shows:
//   @statssetup            the open stats menu's set-up (host code at 0x5DA1B0)
//   @statsrefresh AV       its refresh of one line, then the list (0x5DA6E0)
//   @statsbuild            its list built (0x5DC630)
//   @statsitem NAME        the skill of the pane's first item of that name (0x5DC370: its EBP)
//   @statslist             the list as the player sees it: the items by list index, the
//                          page's counts, the pane's y and the scroll bar's user2
//   @skillrating AV VALUE MASTERY   what Actor::QuerySkillValue and
//                          Actor::GetSkillMasteryLevel answer for the actor value
//   @failtemplate N        the Nth Menu::CreateTileFromTemplate from now fails (0: none)
//   @failarrays N M        the extender's next N array creations and M result assignments fail
//   @heap                  the host heap's live blocks and bytes
//   @unload MODULE         a module freed once (a submodule's detach runs): a last line,
//                          since its patches then lead nowhere
//   @readtexts 0|1         each file the host's XML reader reads is shown, byte for byte
#include <string>
#include <vector>

namespace HostSim::StatsMenuLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::StatsMenuLines
