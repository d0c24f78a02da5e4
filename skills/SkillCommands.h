#pragma once
// The 37 skill commands' execute functions: the component's own commands, the
// replacements of the extender's skill commands, and the one never reached.
// Each answers true and logs nothing; a failed lookup leaves the result at its
// preset.
#include <span>

#include "XSkillCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::XSkills::Commands {
// The records with their execute functions, for the submodule's binding, by the
// file that holds them.
std::span<const PluginCore::Commands::CommandBinding> ProgressBindings();
std::span<const PluginCore::Commands::CommandBinding> FormBindings();
std::span<const PluginCore::Commands::CommandBinding> TeacherBindings();

}  // namespace ZEL::XSkills::Commands
