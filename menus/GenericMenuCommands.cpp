#include "GenericMenuCommands.h"

#include <set>
#include <vector>

#include "GenericMenu.h"
#include "MenuCommandRecords.h"
#include "commands/CommandExecute.h"
#include "model/TESForm.h"

namespace ZEL::Menus::GenericMenu::Commands {
namespace {

using PluginCore::Commands::CommandArgs;

// The path is what a 16384-byte buffer holds. The extender copies a text argument
// whole, and the script data gives a text at most 0xFFFF characters, so the buffer
// it copies into is that large, and the path is cut where the 16384 bytes end.
constexpr size_t kPathBuffer = 16384;
constexpr size_t kExtractBuffer = PluginCore::Commands::kTextArgumentSize;

// The calling references that have had the current click; made on first use.
std::set<uint32_t>& CallerSet() {
    static std::set<uint32_t> callers;
    return callers;
}

// The result is written only when the host opened the menu.
bool ShowMenu(const CommandArgs& args) {
    std::vector<char> path(kExtractBuffer, '\0');
    int32_t closingID = 0;
    if (!PluginCore::Commands::ExtractArgsEx(args, path.data(), &closingID)) return true;
    path[kPathBuffer - 1] = '\0';
    if (!Show(path.data())) return true;
    *args.result = 1;
    OnShow(closingID);
    return true;
}

// Each calling reference has each click once; without one, -1 (the click is
// consumed all the same).
bool ButtonPressed(const CommandArgs& args) {
    *args.result = -1;
    int32_t id = -1;
    std::set<uint32_t>& callers = CallerSet();
    if (ConsumeButtonPressed(&id)) callers.clear();
    const auto* reference = static_cast<const TESForm*>(args.thisObj);
    if (!reference) return true;
    if (!callers.insert(reference->formID).second) return true;
    *args.result = id;
    return true;
}

}  // namespace

std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<ShowMenu>(kCommandInfo_ShowGenericMenu),
        Bind<ButtonPressed>(kCommandInfo_GetGenericButtonPressed),
    };
    return bindings;
}

}  // namespace ZEL::Menus::GenericMenu::Commands
