#include "MenuEventCommands.h"

#include "EventHandlers.h"
#include "MenuCommandRecords.h"
#include "commands/CommandExecute.h"
#include "model/Script.h"

namespace ZEL::Menus::Commands {
namespace {

using PluginCore::Commands::CommandArgs;

// The event name goes into a zero-filled buffer as large as any text a script
// line can hold, so that no name overruns it; one this long names no event.
constexpr size_t kEventNameBuffer = PluginCore::Commands::kTextArgumentSize;

// The handler a command line describes; false when the line is refused.
bool ExtractHandler(const CommandArgs& args, char* eventName, MenuEventHandler& handler) {
    TESForm* form = nullptr;
    int32_t menuType = 0, idFilter = 0, nameMode = 1;
    if (!PluginCore::Commands::ExtractArgsEx(args, eventName, &form, &menuType, &idFilter, &nameMode)) return false;
    Script* script = Utilities::AsScript(form);
    if (!script || menuType == 0) return false;
    handler = MenuEventHandler{script, static_cast<uint16_t>(menuType), static_cast<int16_t>(idFilter),
                               static_cast<uint8_t>(nameMode), 0, 0};
    return true;
}

bool SetHandler(const CommandArgs& args) {
    *args.result = 0;
    std::string eventName(kEventNameBuffer, '\0');
    MenuEventHandler handler{};
    if (ExtractHandler(args, eventName.data(), handler) && EventHandlers::AddHandler(eventName.c_str(), handler))
        *args.result = 1;
    return true;
}

// The result is written only when a handler went.
bool RemoveHandler(const CommandArgs& args) {
    std::string eventName(kEventNameBuffer, '\0');
    MenuEventHandler handler{};
    if (ExtractHandler(args, eventName.data(), handler) && EventHandlers::RemoveHandler(eventName.c_str(), handler))
        *args.result = 1;
    return true;
}

bool GetEventType(const CommandArgs& args) {
    PluginCore::Commands::SetStringResult(args, EventHandlers::GetCurrentEventName());
    return true;
}

}  // namespace

std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<SetHandler>(kCommandInfo_SetMenuEventHandler),
        Bind<RemoveHandler>(kCommandInfo_RemoveMenuEventHandler),
        Bind<GetEventType>(kCommandInfo_GetMenuEventType),
    };
    return bindings;
}

}  // namespace ZEL::Menus::Commands
