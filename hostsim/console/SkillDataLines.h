#pragma once
// The console's own lines about the game data of the extra skills:
//   loaddata FILE   loads a data set of skills (hostsim/fakes/SkillData.h) as the
//                   host loads plugin files: each form added, then the linking
//   reloaddata      the host's reload of its forms
//   cleardata       the host's clearing of its data
//   skills          shows each skill form of the data set with its actor-value field
#include <string>
#include <vector>

#include "extender/ScriptData.h"

namespace HostSim::ScriptConsole {
// True when the line was one of them; it has then run.
bool RunSkillDataLine(const std::string& name, const std::vector<ScriptData::Argument>& args);
}  // namespace HostSim::ScriptConsole
