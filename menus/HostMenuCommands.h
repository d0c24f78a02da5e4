#pragma once
// Host menus that the host opens only by itself, driven by scripts: the magic
// pop-up (shown, hidden, closed), the training menu (opened for any skill; the
// open one's skill, level and cost), and the level-up menu.
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::HostMenus {

std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::HostMenus
