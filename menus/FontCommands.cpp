#include "FontCommands.h"

#include "FontManagerWrapper.h"
#include "arrays/ArrayResult.h"
#include "arrays/Arrays.h"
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
    const uint32_t id = FontManagerWrapper::GetFontID(FontManager::GetSingleton(), name);
    if (HostConsole::IsActive()) HostConsole::Print("GetFontLoaded >> %d", static_cast<int>(id));
    *args.result = id;
}

void GetLoadedFonts(const CommandArgs& args) {
    int32_t mode = 0;
    PluginCore::Commands::ExtractArgs(args, &mode);  // an omitted mode stays 0
    ArrayElementMap fonts;
    const uint32_t count = FontManagerWrapper::GetLoadedFonts(FontManager::GetSingleton(), mode, fonts);
    if (HostConsole::IsActive()) HostConsole::Print("GetLoadedFonts >> %d loaded fonts", static_cast<int>(count));
    // A failed creation still hands its id 0 to the assignment, whose failure is told too.
    OBSEArray* map = PluginCore::Arrays::CreateStringMap(fonts, static_cast<Script*>(args.script));
    if (!map) HostConsole::Print("GetLoadedFonts >> Couldn't create array");
    if (!PluginCore::Arrays::AssignCommandResult(map, args.result))
        HostConsole::Print("GetLoadedFonts >> Couldn't assign array to command result.");
}

}  // namespace

bool __cdecl Cmd_GetFontLoaded_Execute(COMMAND_ARGS) {
    try {
        GetFontLoaded(COMMAND_ARGS_FROM_EXECUTE);
    } catch (...) {
    }
    return true;
}

bool __cdecl Cmd_GetLoadedFonts_Execute(COMMAND_ARGS) {
    try {
        GetLoadedFonts(COMMAND_ARGS_FROM_EXECUTE);
    } catch (...) {
    }
    return true;
}

std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    static const CommandBinding bindings[] = {
        {&kCommandInfo_GetFontLoaded, Cmd_GetFontLoaded_Execute},
        {&kCommandInfo_GetLoadedFonts, Cmd_GetLoadedFonts_Execute},
    };
    return bindings;
}

}  // namespace ZEL::Fonts::Commands
