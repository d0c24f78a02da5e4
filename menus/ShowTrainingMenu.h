#pragma once
// A training menu for any skill, opened from the host's own menu file and filled
// as the host fills one for a trainer: texts, cost and the refusal state.
#include "commands/CommandArgs.h"

namespace ZEL::Menus::HostMenus {

// (skill, level, [cost]); on an actor that offers training, its skill and level.
void ShowTrainingMenu(const PluginCore::Commands::CommandArgs& args);

}  // namespace ZEL::Menus::HostMenus
