#pragma once
// The extra skills' patches of the game: one table, written once at start in
// its order. The two editor-ID rows go in only with bUseEditorIDs on.
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::XSkills::Hooks {

// The 49 rows in their order.
std::span<const Patch::Row> Rows();
// Writes them; no result, no lines.
void Install();

}  // namespace ZEL::XSkills::Hooks
