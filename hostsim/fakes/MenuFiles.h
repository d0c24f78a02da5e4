#pragma once
// Menu files the host reads and opens, at start (--menu) or mid-run (@openmenu).
#include <string>

namespace HostSim::MenuFiles {
// "TYPE,FILE": the host's reader reads FILE under the menu root; a menu tile it
// builds opens as a menu of TYPE (activated through the host's Menu::Activate, as the
// host opens a menu mid-game, when `activate`). Prints what became of it; false when
// nothing opened.
bool Open(const std::string& typeAndFile, bool activate = false);
}  // namespace HostSim::MenuFiles
