#pragma once
// The simulated editor's console lines for what an author does in its dialogs:
//   selectskill EDITORID     the Skill dialog's list selects that skill form
//   chooseav NAME            its actor-value choice (1018) takes the item of that
//                            text ("NONE" for " NONE ")
//   usevalue USE VALUE       use value 1 or 2 typed into its edit (a quoted VALUE
//                            typed as it stands)
//   dialogok   dialogcancel  its OK or Cancel button clicked
//   bookskill #ID NAME       a book's dialog: its skill combo filled and the book's
//   npcskill #ID NAME        skill selected by the editor's own code (0x517220;
//                            an NPC's AI data 0x48CCE0), the item of that text
//                            chosen, the form's setter run with its data
//   teachers                 the data set's books and NPCs with their skill codes
//   savefile FILE            the active file saved (its subrecords printed) and
//                            written to FILE as a data set
//   picture FILE             the open Skill dialog as the display driver draws it, a BMP
#include <string>
#include <vector>

#include "extender/ScriptData.h"

namespace HostSim::Editor {
// True when the line was one of them; it has then run.
bool RunEditorDialogLine(const std::string& name, const std::vector<ScriptData::Argument>& args);
}  // namespace HostSim::Editor
