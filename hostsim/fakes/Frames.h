#pragma once
// One frame of the host's user interface: the frame time written to 0xB33E9C,
// each running action's clock advanced through the host's code at 0x583C41 (the
// record in ECX), its fade applied linearly and ended at its time; then every
// tile of the open menus updated through the host's code at 0x58E89F (the tile
// in ESI), an image tile getting its render object at the end of its first update.
#include <cstddef>

namespace HostSim::Frames {
void Run(float seconds);
// The frames run since start.
size_t Count();
}  // namespace HostSim::Frames
