#pragma once
// The simulator's lines that set the user-interface manager's input state:
//
//   @wheel DELTA                  the wheel delta (UIManager +0x38), as 120 a notch
//
// (the cursor's position, UIManager +0x20 and +0x28, is MenuFeatureLines' @cursor)
// and the program's trait writes an event line caused, printed in order.
#include <string>
#include <vector>

namespace HostSim::InputLines {
// True when the words are one of these lines; it ran.
bool Run(const std::vector<std::string>& words);
// Marks where an event begins; PrintTraitWrites then shows the writes since.
size_t WritesSoFar();
void PrintTraitWrites(size_t since);
}  // namespace HostSim::InputLines
