#pragma once
// What the extender's own class, enchantment, quest and map-marker commands do
// when they are called (by name, from a plugin): each parses its parameters
// through the table the call hands it and answers with a result of its kind, a
// form id, 1 or 0, or an array. The others only have their call recorded.
#include "extender/CommandTable.h"

namespace HostSim::OwnCommands {
// What the execute function returns to its caller.
bool Run(const CommandTable::Call& call);
}  // namespace HostSim::OwnCommands
