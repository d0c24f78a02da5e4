/*
 * Answers the @reloadstrings console line: the host sets its strings up again, and the line is
 * reported.
 */
#include "console/StringsLines.h"

#include <cstdio>

#include "fakes/UISetUp.h"

namespace HostSim::StringsLines {

bool Run(const std::vector<std::string>& words) {
    if (words[0] != "@reloadstrings") return false;
    UI::ReloadStrings();
    std::printf("[host] strings set up again\n");
    return true;
}

}  // namespace HostSim::StringsLines
