#pragma once
// Simulator lines about the host process itself:
//   @ref #FORMID          the calling reference of the console lines that follow
//                         (as the console's selected reference); @ref - for none
//   @bytes ADDRESS COUNT  the host's bytes at an address (up to 64)
//   @dword ADDRESS        the host's dword at an address
//   @uisetup              the host's user-interface set-up (0x581E80) on the manager,
//                         as a game's start runs it (the strings are set up there)
//   @openmenu TYPE FILE   the host reads FILE and opens its menu as TYPE through
//                         Menu::Activate (0x585190), as a menu opens mid-game
#include <string>
#include <vector>

namespace HostSim::HostLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
// The calling reference a console line runs on, or null.
void* CallingReference();
}  // namespace HostSim::HostLines
