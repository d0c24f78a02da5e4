#pragma once
// The simulator's own lines for the state the menu-feature commands read:
//   @menumode 0|1       the host in menu mode or not
//   @cursor X Y [-]     the cursor's position (UI units from the centre); the
//                       cursor tile is made on first need, "-" takes it away
//   @popup STATE        the open magic pop-up's state byte, else the state a new one gets
//   @mapmenu            the map menu (1023) opened, with its world-map and local-map tiles
//   @preset VALUE       the result the following commands start from (0 at start),
//                       so a result a command leaves unwritten shows
#include <string>
#include <vector>

namespace HostSim::MenuFeatureLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
// What a command's result holds before it runs.
double PresetResult();
}  // namespace HostSim::MenuFeatureLines
