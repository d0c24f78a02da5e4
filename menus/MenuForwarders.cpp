#include "MenuForwarders.h"

#include "commands/Registration.h"
#include "host/GameAddresses.h"
#include "host/GameDataConstants.h"
#include "model/Reference.h"
#include "model/Script.h"
#include "model/TESScriptableForm.h"

namespace ZEL::Menus::Forwarders {
namespace {

using namespace PluginCore::Commands;

// The nine: each command and the extender's command it calls.
#define BV_FORWARDERS(X)                                  \
    X(bvGetSelectedClass, "GetClassMenuSelectedClass")    \
    X(bvGetHighlightedClass, "GetClassMenuHighlightedClass") \
    X(bvGetEnchMenuBaseItem, "GetEnchMenuBaseItem")       \
    X(bvGetActiveQuest, "GetActiveQuest")                 \
    X(bvSetActiveQuest, "SetActiveQuest")                 \
    X(bvGetCompletedQuests, "GetCompletedQuests")         \
    X(bvUncompleteQuest, "UncompleteQuest")               \
    X(bvGetQuestCompleted, "IsQuestComplete")             \
    X(bvGetMapMarkers, "GetMapMarkers")

// Each passes its eight arguments on unchanged and looks its target up once,
// into a cache of its own.
#define FORWARDER(name, target)                                                                                   \
    bool __cdecl Cmd_##name##_Execute(COMMAND_ARGS) {                                                             \
        static CommandExecuteFn cache = nullptr;                                                                  \
        try {                                                                                                     \
            return CallCommandByName(target, &cache, paramInfo, scriptData, thisObj, containingObj, scriptObj,     \
                                     eventList, result, opcodeOffsetPtr);                                         \
        } catch (...) {                                                                                           \
            return true;                                                                                          \
        }                                                                                                         \
    }
BV_FORWARDERS(FORWARDER)
#undef FORWARDER

// The script the quest runs, or without a quest the one of the calling
// reference's base form; null when there is none.
Script* MessageBoxScript(const CommandArgs& args, TESQuest* quest) {
    TESScriptableForm* scriptable = nullptr;
    if (quest) {
        scriptable = TESScriptableForm::OfQuest(quest);
    } else {
        auto* ref = static_cast<Reference*>(args.thisObj);
        if (ref && !(ref->flags & FormFlag::Bit4000) && ref->baseForm)
            scriptable = TESScriptableForm::OfForm(ref->baseForm);
    }
    return scriptable ? scriptable->script : nullptr;
}

bool SetMessageBoxSource(const CommandArgs& args) {
    *args.result = 0.0;
    TESQuest* quest = nullptr;
    ExtractArgs(args, &quest);
    Script* script = MessageBoxScript(args, quest);
    if (!script) return true;
    *args.result = 1.0;
    *Host::MessageMenu::ScriptFormID = script->formID;
    return true;
}

bool __cdecl Cmd_bvSetMessageBoxSource_Execute(COMMAND_ARGS) {
    try {
        return SetMessageBoxSource(COMMAND_ARGS_FROM_EXECUTE);
    } catch (...) {
        return true;
    }
}

}  // namespace

std::span<const CommandBinding> Bindings() {
#define BIND(name) {&kCommandInfo_##name, Cmd_##name##_Execute}
#define BIND_FORWARDER(name, target) BIND(name),
    static const CommandBinding bindings[] = {BV_FORWARDERS(BIND_FORWARDER) BIND(bvSetMessageBoxSource)};
#undef BIND_FORWARDER
#undef BIND
    return bindings;
}

}  // namespace ZEL::Menus::Forwarders
