#pragma once
// A small user interface for the game simulator's console: two open menus with
// tile trees under the menu root, and an active tile.
#include <string>

namespace HostSim::Demo {
void BuildScene();
}  // namespace HostSim::Demo
