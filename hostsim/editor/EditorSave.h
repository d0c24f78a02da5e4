#pragma once
// The active file saved as the editor saves a plugin: each of its forms through
// the editor's own save code (a skill form's record at 0x4EC270, a book's at
// 0x517051, an NPC's AI data at 0x48CA5E), the subrecords printed, and written
// as a data set (the format loaddata reads, in both simulators): the file, its
// tokens, its skill forms with their "XRDT"/"XRID" subrecords and use values,
// its books and NPCs with the skill byte their data holds.
#include <string>

namespace HostSim::Editor::Save {

// False, with a line saying why, when there is no active file or `path` cannot be written.
bool SaveActiveFile(const std::string& path);

}  // namespace HostSim::Editor::Save
