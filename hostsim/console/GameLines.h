#pragma once
// The console's own lines about the game as a whole, which no plugin registers:
//   save NAME        saves the game (the co-save callbacks write their records)
//   load NAME        loads a saved game (preload, then load callbacks read them)
//   newgame          starts a new game (the new-game callbacks)
//   loadorder FILE…  changes the plugin files' load order (without files: shows
//                    it); a file the game does not have comes in empty
// and those of the extra skills' game data (console/SkillDataLines.h).
#include <string>
#include <vector>

#include "extender/ScriptData.h"

namespace HostSim::ScriptConsole {
// True when the line was one of them; it has then run.
bool RunGameLine(const std::string& name, const std::vector<ScriptData::Argument>& args);
}  // namespace HostSim::ScriptConsole
