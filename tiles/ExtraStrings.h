#pragma once
// Extra string files: every ".xml" file of the strings folder read into the
// host's strings tile, whenever the host sets its strings up.
#include <string>

#include "patch/PatchTable.h"

namespace ZEL::Tiles::Hooks {

// "Data\Menus\Strings", relative to the host's current folder.
extern const std::string StringsFolder;

// A file whose root tile is named "Strings" (any case) gives its values to the
// strings tile; any other root stays below it as a section of that name.
void LoadExtraStrings();

// The two sites where the host sets its strings up; all registers are kept.
// Reload (0x5864FD): after the host's displaced instructions.
void LoadExtraStringsAtReload(Patch::HookContext& context);
// The user-interface manager's set-up (0x581E8F, the manager in EDI): before them.
void OnUIManagerSetUp(Patch::HookContext& context);

}  // namespace ZEL::Tiles::Hooks
