#pragma once
// Simulator lines about the host's generic menu:
//   @genericmenu FILE   the host opens a generic menu from the file by itself
//                       (GenericMenu::Show, as a script's ShowGenericMenu would)
//   @genericmenu -      the host activates the generic menu it kept again, at the
//                       address it had
//   @genericmenu        whether a generic menu is open
#include <string>
#include <vector>

namespace HostSim::GenericMenuLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::GenericMenuLines
