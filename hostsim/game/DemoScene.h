#pragma once
// A small user interface for the game simulator's console: two open menus with
// tile trees, the strings tile and an active tile.
#include <string>

namespace HostSim::Demo {
void BuildScene();
// "TYPE,FILE": the host's reader reads FILE under the menu root; a menu tile it
// builds opens as a menu of TYPE. Prints what became of it; false when nothing opened.
bool OpenMenuFile(const std::string& spec);
}  // namespace HostSim::Demo
