/*
 * Sets a command's result to a text through the extender's string-variable interface, handing on
 * all eight execute arguments; answers false when no interface or Assign exists.
 */
#include "commands/CommandArgs.h"

namespace PluginCore::Commands {

bool SetStringResult(const CommandArgs& args, const char* text) {
    auto* strings = g_interfaceMap ? static_cast<OBSE::StringVarInterface*>(g_interfaceMap->stringVar) : nullptr;
    if (!strings || !strings->Assign) return false;
    return strings->Assign(args.params, args.scriptData, args.thisObj, args.containingObj, args.script, args.eventList,
                           args.result, args.opcodeOffset, text ? text : "");
}

}  // namespace PluginCore::Commands
