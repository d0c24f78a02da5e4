#pragma once
// The quests of the host's list that pass a filter, and the targets of the
// player's active quest with the doors towards them, as arrays for scripts.
#include <cstdint>
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

struct Script;

namespace ZEL::Menus::Quests {

// The filters of bvGetCurrentQuests; any other value lists nothing.
enum Filter : uint32_t {
    kRunning = 0,
    kRunningMarked = 1,
    kRunningMarkedStage = 2,
    kRunningUnmarked = 3,
    kCompleted = 4,
    kAll = 5,
};

// Builds the array of the quests that pass the filter and assigns it as the result.
void Cmd_GetQuests(Script* script, double* result, uint32_t filter);

std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::Quests
