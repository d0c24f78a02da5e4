// The game submodule's execute functions for the command records, and the table
// they are registered from. A command whose feature is not in place yet answers
// true and leaves its result at the preset.
#include "CommandRegistrations.h"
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
#include "commands/CommandExecute.h"
#include "commands/Registration.h"

namespace PluginCore::Commands {
namespace {

bool __cdecl PendingExecute(CommandParam*, void*, void*, void*, void*, void*, double*, uint32_t*) { return true; }

// The test command takes seven optional arguments and does nothing with them.
void ZeltoTest(const CommandArgs&) {}

constexpr CommandBinding kRootBindings[] = {Bind<ZeltoTest>(kCommandInfo_Zelto_Test)};

}  // namespace

void BindExecuteFunctions() {
    BindRecords({AllRecords(), RecordCount()}, PendingExecute,
                {kRootBindings, ZEL::Tiles::Commands::Bindings(), ZEL::Tiles::Commands::XMLInsertBindings(), ZEL::Menus::Commands::Bindings(),
                 ZEL::Menus::Values::Bindings(), ZEL::Menus::Forwarders::Bindings(), ZEL::Fonts::Commands::Bindings(),
                 ZEL::Menus::GenericMenu::Commands::Bindings(), ZEL::Menus::Quests::Bindings(), ZEL::Menus::TextInput::Bindings(),
                 ZEL::Menus::HostMenus::Bindings(), ZEL::Menus::WorldMap::Bindings(), ZEL::XSkills::Commands::ProgressBindings(),
                 ZEL::XSkills::Commands::FormBindings(), ZEL::XSkills::Commands::TeacherBindings()});
}

void Initialize() { RegisterCommands(kRegistrations); }

}  // namespace PluginCore::Commands
