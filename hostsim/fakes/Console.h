#pragma once
// The host console's stand-in: keeps every printed line and echoes it.
#include <string>
#include <vector>

namespace HostSim::Console {
const std::vector<std::string>& Lines();
void Clear();
// Whether printed lines are also written to standard output ("[console] ...").
void SetEcho(bool echo);
// The host's console-mode byte.
void SetMode(bool active);
}  // namespace HostSim::Console
