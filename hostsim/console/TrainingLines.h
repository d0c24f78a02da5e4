#pragma once
// The simulator's own lines for the player a training menu reads, and for what
// the open training menu shows:
//   @playerskill AV VALUE   the player's current value of an actor value (14: Blade)
//   @gold N                 the player's gold
//   @trainings N            the times the player trained at the current level
//   @trainingmenu           the open training menu's fields and texts
#include <string>
#include <vector>

namespace HostSim::TrainingLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::TrainingLines
