#pragma once
// The extender's and host's argument extraction over the eight arguments of an
// execute function (CommandArgs, commands/CommandRecords.h).
#include <cstdint>
#include <string>

#include "commands/CommandConstants.h"
#include "commands/CommandRecords.h"
#include "core/Submodule.h"
#include "host/GameAddresses.h"

namespace PluginCore::Commands {

// The parameter list of an execute function, and its arguments as one record.
#define COMMAND_ARGS                                                                           \
    ::CommandParam *paramInfo, void *scriptData, void *thisObj, void *containingObj, void *scriptObj, \
        void *eventList, double *result, uint32_t *opcodeOffsetPtr
#define COMMAND_ARGS_FROM_EXECUTE                                                         \
    ::PluginCore::Commands::CommandArgs {                                                  \
        paramInfo, scriptData, thisObj, containingObj, scriptObj, eventList, result, opcodeOffsetPtr \
    }

// The host's own extraction: one output pointer per parameter, in table order;
// an omitted optional parameter leaves its output untouched.
template <typename... Outputs>
bool ExtractArgs(const CommandArgs& args, Outputs*... outputs) {
    return Host::Script::ExtractArgs(args.params, args.scriptData, args.opcodeOffset, args.thisObj, args.containingObj,
                                     args.script, args.eventList, outputs...);
}

inline OBSE::ScriptInterface* ScriptInterface() {
    return g_interfaceMap ? static_cast<OBSE::ScriptInterface*>(g_interfaceMap->script) : nullptr;
}

// The extender's extraction: one output pointer per parameter, in table order; a
// text goes into the caller's buffer. False without a script interface.
template <typename... Outputs>
bool ExtractArgsEx(const CommandArgs& args, Outputs*... outputs) {
    OBSE::ScriptInterface* script = ScriptInterface();
    if (!script || !script->ExtractArgs) return false;
    return script->ExtractArgs(args.params, args.scriptData, args.opcodeOffset, args.script, args.eventList,
                               outputs...);
}

// The extender's format-string extraction: `buffer` (kFormatBufferSize bytes,
// zero-filled by the caller) gets the text with the variables put in; the outputs
// are the parameters after the 20 variables. False without a script interface.
template <typename... Outputs>
bool ExtractFormatStringArgs(const CommandArgs& args, uint16_t numParams, char* buffer, Outputs*... outputs) {
    OBSE::ScriptInterface* script = ScriptInterface();
    if (!script || !script->ExtractFormatStringArgs) return false;
    return script->ExtractFormatStringArgs(0, buffer, args.params, args.scriptData, args.opcodeOffset, args.script,
                                           args.eventList, numParams, outputs...);
}

// Hands a string result to the extender; without its string interface the result
// stays at its preset.
bool SetStringResult(const CommandArgs& args, const char* text);

}  // namespace PluginCore::Commands
