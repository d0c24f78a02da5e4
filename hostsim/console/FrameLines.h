#pragma once
// The simulator's lines for time and drawing:
//   @frame SECONDS     one frame of the UI (fakes/Frames.h): running actions
//                      advance, then every tile of the open menus updates
//   @paused 0|1        the host's pause byte (0xB33415)
//   @rotator 0|1       whether the host's image rotator (0x405790) is there
#include <string>
#include <vector>

namespace HostSim::FrameLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::FrameLines
