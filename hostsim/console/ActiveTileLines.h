#pragma once
// The simulator's lines about the host's active tile and the menus that hold it:
//
//   @activetile TYPE PATH         the tile PATH below the open menu TYPE's root (as
//   @activetile -                 in @click) or no tile, through the host's
//                                 make-active routine (0x582500), which stores the
//                                 tile at +0x88 and its menu at +0x9C; then what
//                                 the manager holds is printed
//   @closemenu TYPE               the open menu TYPE closed and destroyed with its
//                                 tiles (slot 0), as the host ends a menu
#include <string>
#include <vector>

namespace HostSim::ActiveTileLines {
// True when the words are one of these lines; it ran.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::ActiveTileLines
