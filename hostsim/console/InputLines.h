#pragma once
// The simulator's lines that set the user-interface manager's input state:
//
//   @cursor X Y                   the cursor at (X, Y) (UIManager +0x20, +0x28)
//   @wheel DELTA                  the wheel delta (UIManager +0x38), as 120 a notch
//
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
