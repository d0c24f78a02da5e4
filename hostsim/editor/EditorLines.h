#pragma once
// The simulated editor's console lines:
//   loaddata FILE          a data set of skills loaded as the editor loads plugin files
//   activefile NAME        the active file: its forms carry the flag 0x02
//   cleardata              the editor's clearing of its data
//   skills                 the data set's skill forms with their actor-value field and flags
//   tokens                 the other plugin's token map, read as the program reads it
//   regroup #AV GROUP      a token's group changes (2.0: a skill), then the other
//                          plugin runs its routine after the change
//   droptoken #AV          the map's node of that actor value holds no token, then the routine
//   opendialog             the editor opens the Skill dialog (its code at 0x41A4E0)
//   showdialog             the open Skill dialog's controls, in order
#include <string>
#include <vector>

#include "extender/ScriptData.h"

namespace HostSim::Editor {
// True when the line was one of them; it has then run.
bool RunEditorLine(const std::string& name, const std::vector<ScriptData::Argument>& args);
}  // namespace HostSim::Editor
