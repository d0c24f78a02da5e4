/*
 * Script commands for host menus. ShowMagicPopupMenu shows, hides or closes the magic pop-up by
 * the sign of its mode, creating the menu first if needed. Three getters read the skill, level and
 * cost of the open training menu. ShowLevelUpMenu asks the host to show its level-up menu.
 * Bindings pairs each execute function, including ShowTrainingMenu from its own header, with its
 * command record.
 */
#include "HostMenuCommands.h"

#include "MenuCommandRecords.h"
#include "ShowTrainingMenu.h"
#include "commands/CommandExecute.h"
#include "commands/Registration.h"
#include "host/HostConsole.h"
#include "model/LevelUpMenu.h"
#include "model/MagicPopupMenu.h"
#include "model/TESSkill.h"
#include "model/TrainingMenu.h"

namespace ZEL::Menus::HostMenus {
namespace {

using namespace PluginCore::Commands;

constexpr uint32_t kMagicPopupMenuType = 1024;
constexpr uint32_t kTrainingMenuType = 1028;

void ShowMagicPopupMenu(const CommandArgs& args) {
    int32_t mode = 0;
    ExtractArgs(args, &mode);  // a failed extraction leaves 0
    // With no pop-up open, a negative mode stops here. Any other mode creates the menu and looks
    // it up again, returning without a result if it is still absent.
    auto* menu = static_cast<MagicPopupMenu*>(Menu::GetByType(kMagicPopupMenuType));
    if (!menu) {
        if (mode < 0) return;  // nothing to close
        MagicPopupMenu::Create();
        menu = static_cast<MagicPopupMenu*>(Menu::GetByType(kMagicPopupMenuType));
        if (!menu) return;
    }
    // For example, mode 5 on a menu in state 2 sets state 1 but leaves state 0 alone, while mode 0
    // on that menu leaves it at 2.
    if (mode < 0) {
        Menu::CloseByType(kMagicPopupMenuType, true);
        if (HostConsole::IsActive()) HostConsole::Print("ShowMagicPopupMenu >> Close");
    } else if (mode > 0) {
        if (menu->state != 0) menu->state = 1;
        if (HostConsole::IsActive()) HostConsole::Print("ShowMagicPopupMenu >> Show");
    } else {
        if (menu->state != 2) menu->state = 3;
        if (HostConsole::IsActive()) HostConsole::Print("ShowMagicPopupMenu >> Hide");
    }
    *args.result = 1.0;
}

TrainingMenu* OpenTrainingMenu() { return static_cast<TrainingMenu*>(Menu::GetByType(kTrainingMenuType)); }

// Each as an unsigned 32-bit number; 0 without a training menu.
void GetTrainingMenuSkill(const CommandArgs& args) {
    *args.result = 0.0;
    // A training menu whose skill pointer is null answers 0 instead of reading through it.
    if (TrainingMenu* menu = OpenTrainingMenu()) *args.result = menu->skill ? menu->skill->actorValue : 0u;
}
void GetTrainingMenuLevel(const CommandArgs& args) {
    *args.result = 0.0;
    if (TrainingMenu* menu = OpenTrainingMenu()) *args.result = menu->level;
}
void GetTrainingMenuCost(const CommandArgs& args) {
    *args.result = 0.0;
    if (TrainingMenu* menu = OpenTrainingMenu()) *args.result = menu->cost;
}

// The result is not written.
void ShowLevelUpMenu(const CommandArgs&) { LevelUpMenu::Show(); }

}  // namespace

std::span<const CommandBinding> Bindings() {
    static constexpr CommandBinding bindings[] = {
        Bind<ShowMagicPopupMenu>(kCommandInfo_ShowMagicPopupMenu),
        Bind<ShowTrainingMenu>(kCommandInfo_ShowTrainingMenu),
        Bind<GetTrainingMenuSkill>(kCommandInfo_GetTrainingMenuSkill),
        Bind<GetTrainingMenuLevel>(kCommandInfo_GetTrainingMenuLevel),
        Bind<GetTrainingMenuCost>(kCommandInfo_GetTrainingMenuCost),
        Bind<ShowLevelUpMenu>(kCommandInfo_ShowLevelUpMenu),
    };
    return bindings;
}

}  // namespace ZEL::Menus::HostMenus
