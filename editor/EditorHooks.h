#pragma once
// The editor's patches of the extra skills: one table, rows 1 to 24 written by
// InstallEditorHooks in order, and last the jump InitShortCodes writes into the
// other plugin's editor module (its site an offset from the module's base).
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::XSkills::EditorHooks {

// The 25 rows in their order.
std::span<const Patch::Row> Rows();
// The editor's 24 rows and the other plugin's routine added to a table, every
// site checked before anything of it is written.
struct Parts {
    Patch::Table::Part editor, peer;
};
Parts Prepare(Patch::Table& table);
// The other plugin's routine, from its module's base.
constexpr uint32_t kPeerRoutineOffset = 0x2F068;
// The editor's two calls of its filler of skill combos (NPC data, book dialog),
// rows 22 and 23; a site of 0 is skipped.
extern const uint32_t kSkillComboFills[2];

}  // namespace ZEL::XSkills::EditorHooks
