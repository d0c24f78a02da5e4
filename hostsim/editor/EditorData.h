#pragma once
// A data set of skills (the format of the game simulator's loaddata, so one file
// loads in both) loaded as the editor loads plugin files: each skill form's
// record read through the editor's record reader (0x4EC2A0), each form added
// through its add-form routine (0x481C00), the other plugin's map brought up to
// date, then the editor's linking (0x485660). The editor's clearing
// (0x47AABE) forgets the data set's forms again.
#include <string>
#include <vector>

#include "editor/EditorLayout.h"

namespace HostSim::Editor::Data {

// Reads and loads the data set; a line it cannot read is reported ("[host]
// FILE(LINE): why") and skipped. False when the file cannot be opened.
bool Load(const std::string& path);
void Clear();
// Prints each skill form the editor knows beyond the built-in ones, with its
// actor-value field and flags.
void ShowSkills();
// The data set's books and NPCs, in its order.
const std::vector<Layout::Form*>& Teachers();

}  // namespace HostSim::Editor::Data
