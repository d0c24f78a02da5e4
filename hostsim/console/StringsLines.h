#pragma once
// The simulator's line about the host's strings:
//   @reloadstrings    the host sets its strings up again (host code at 0x5864F0,
//                     through the site where the program reads its string files)
#include <string>
#include <vector>

namespace HostSim::StringsLines {
// True when the line was this one; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::StringsLines
