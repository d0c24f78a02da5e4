// The game submodule's execute functions for the command records. A command whose
// feature is not in place yet answers true and leaves its result at the preset.
#include "FontCommands.h"
#include "GenericMenuCommands.h"
#include "HostMenuCommands.h"
#include "MenuEventCommands.h"
#include "MenuForwarders.h"
#include "MenuValueCommands.h"
#include "QuestCommands.h"
#include "SkillCommands.h"
#include "TextInputCommands.h"
#include "WorldMapCommands.h"
#include "TileCommands.h"
#include "XMLInsertCommands.h"
#include "commands/CommandBindings.h"
#include "commands/Registration.h"

namespace PluginCore::Commands {
namespace {

bool __cdecl PendingExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) { return true; }

// The test command takes seven optional arguments and does nothing with them.
bool __cdecl Cmd_Zelto_Test_Execute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) {
    return true;
}

const CommandBinding kRootBindings[] = {{&kCommandInfo_Zelto_Test, Cmd_Zelto_Test_Execute}};

}  // namespace

void BindExecuteFunctions() {
    BindRecords(PendingExecute,
                {kRootBindings, ZEL::Tiles::Commands::Bindings(), ZEL::Tiles::Commands::XMLInsertBindings(), ZEL::Menus::Commands::Bindings(),
                 ZEL::Menus::Values::Bindings(), ZEL::Menus::Forwarders::Bindings(), ZEL::Fonts::Commands::Bindings(),
                 ZEL::Menus::GenericMenu::Commands::Bindings(), ZEL::Menus::Quests::Bindings(), ZEL::Menus::TextInput::Bindings(),
                 ZEL::Menus::HostMenus::Bindings(), ZEL::Menus::WorldMap::Bindings(), ZEL::XSkills::Commands::Bindings()});
}

}  // namespace PluginCore::Commands
