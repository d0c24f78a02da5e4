#pragma once
// The extra skills' patches of the game: one table, written once at start in
// its order. The two editor-ID rows go in only with bUseEditorIDs on.
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::XSkills::Hooks {

// The 49 rows in their order of writing (the editor-ID rows among them).
std::span<const Patch::Row> Rows();
// Adds the rows to write to a table (the editor-ID rows only with bUseEditorIDs
// on), checked and made ready; Install writes what it added, no result, no lines,
// and once the row of the trainer's getter (Host::TESAIForm::GetTrainingSkill) is in,
// that getter is taken to answer actor values.
Patch::Table::Part Prepare(Patch::Table& table);
void Install(Patch::Table& table, Patch::Table::Part rows);

}  // namespace ZEL::XSkills::Hooks
