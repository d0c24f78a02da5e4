/*
 * Two script commands on the host's font manager. GetFontLoaded looks up a font's id by a name
 * built from its format arguments. GetLoadedFonts returns a map from name to id for the loaded
 * fonts that a mode selects. Both print their outcome to the console when it is open, and Bindings
 * pairs each with its command record.
 */
#include "FontCommands.h"

#include "FontManagerWrapper.h"
#include "MenuCommandRecords.h"
#include "arrays/ArrayResult.h"
#include "arrays/Arrays.h"
#include "commands/CommandExecute.h"
#include "host/HostConsole.h"
#include "model/FontManager.h"

namespace ZEL::Fonts::Commands {
namespace {

using PluginCore::Commands::CommandArgs;

void GetFontLoaded(const CommandArgs& args) {
    char name[PluginCore::Commands::kFormatBufferSize] = {};
    if (!PluginCore::Commands::ExtractFormatStringArgs(args, PluginCore::Commands::kCommandInfo_GetFontLoaded.numParams,
                                                       name))
        return;
    // GetFontID matches names in any letter case and gives 0 for an unknown name, so the script
    // receives 0 as "not loaded".
    const uint32_t id = FontManagerWrapper::GetFontID(FontManager::GetSingleton(), name);
    if (HostConsole::IsActive()) HostConsole::Print("GetFontLoaded >> %d", static_cast<int>(id));
    *args.result = id;
}

void GetLoadedFonts(const CommandArgs& args) {
    int32_t mode = 0;
    PluginCore::Commands::ExtractArgs(args, &mode);  // an omitted mode stays 0
    ArrayElementMap fonts;
    // Mode 1 keeps the host's ids, 2 keeps the extra ones, and any other value keeps both. For
    // example, mode 0 with fonts loaded up to id 9 walks ids 1..9.
    const uint32_t count = FontManagerWrapper::GetLoadedFonts(FontManager::GetSingleton(), mode, fonts);
    if (HostConsole::IsActive()) HostConsole::Print("GetLoadedFonts >> %d loaded fonts", static_cast<int>(count));
    // A failed creation still hands its id 0 to the assignment, whose failure is told too.
    OBSEArray* map = PluginCore::Arrays::CreateStringMap(fonts, static_cast<Script*>(args.script));
    if (!map) HostConsole::Print("GetLoadedFonts >> Couldn't create array");
    if (!PluginCore::Arrays::AssignCommandResult(map, args.result))
        HostConsole::Print("GetLoadedFonts >> Couldn't assign array to command result.");
}

}  // namespace

std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<GetFontLoaded>(kCommandInfo_GetFontLoaded),
        Bind<GetLoadedFonts>(kCommandInfo_GetLoadedFonts),
    };
    return bindings;
}

}  // namespace ZEL::Fonts::Commands
