#pragma once
// The simulator's own line for the local map:
//   @redraws   each local-map redraw since the last @redraws: the tile it drew
//              into, the grid side and switch it ran with, the fetch sites'
//              first bytes meanwhile, the entries fetched, and the tile's scale
#include <string>
#include <vector>

namespace HostSim::LocalMapLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::LocalMapLines
