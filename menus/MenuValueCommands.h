#pragma once
// Trait values of menu tiles by script: of the n-th child of a menu component,
// of the active tile and of the strings tile (one worker by operation code),
// trait values created on a component, and the active tile's place among its
// siblings.
#include <cstdint>
#include <span>

#include "MenuCommandRecords.h"
#include "commands/CommandArgs.h"
#include "commands/CommandBindings.h"

namespace ZEL::Menus::Values {

// The worker's operation codes.
enum Operation : uint32_t {
    kChildFloatGet = 0,
    kChildFloatSet = 1,
    kChildStringGet = 2,
    kChildStringSet = 3,
    kChildHasTrait = 4,
    kChildName = 5,
    kChildCount = 6,
    kActiveFloatGet = 7,
    kActiveFloatSet = 8,
    kActiveStringGet = 9,
    kActiveStringSet = 10,
    kActiveHasTrait = 11,  // its command is never registered
    kGlobalFloatGet = 12,
    kGlobalFloatSet = 13,
    kGlobalStringGet = 14,
    kGlobalStringSet = 15,
};
enum class CreateKind { Float, String };

bool Cmd_MenuValue(const PluginCore::Commands::CommandArgs& args, Operation operation);
bool Cmd_CreateMenuValue(const PluginCore::Commands::CommandArgs& args, CreateKind kind);

// The menu-value records (bvGetMenuActiveHasTrait's included) with their execute functions.
std::span<const PluginCore::Commands::CommandBinding> Bindings();

}  // namespace ZEL::Menus::Values
