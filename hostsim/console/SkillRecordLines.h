#pragma once
// The console's own lines about skill records and the forms they reference:
//   saveskill EDITORID   the data set's skill form's record written by the host's
//                        save (0x52E730), then shown subrecord by subrecord
//   teachers             each book and NPC of the data set with its skill byte
#include <string>
#include <vector>

#include "extender/ScriptData.h"

namespace HostSim::ScriptConsole {
// True when the line was one of them; it has then run.
bool RunSkillRecordLine(const std::string& name, const std::vector<ScriptData::Argument>& args);
}  // namespace HostSim::ScriptConsole
