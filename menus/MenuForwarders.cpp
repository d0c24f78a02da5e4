/*
 * Ten script commands are registered here. Nine hand their arguments unchanged to the extender's
 * own commands, which are named in one global Target each. The tenth points the message menu at a
 * script, taken from a quest or from the calling reference. Each Forward instantiation is tied to
 * one Target, so every call of a command shares that target's cache. Bindings pairs each execute
 * function with its command record.
 */
#include "MenuForwarders.h"

#include "MenuCommandRecords.h"
#include "commands/CommandExecute.h"
#include "commands/Registration.h"
#include "host/GameAddresses.h"
#include "host/GameDataConstants.h"
#include "model/Reference.h"
#include "model/Script.h"
#include "model/TESScriptableForm.h"

namespace ZEL::Menus::Forwarders {
namespace {

using namespace PluginCore::Commands;

// A forwarder's target: the extender's command it calls, looked up once into
// the cache of its own.
struct Target {
    const char* name;
    CommandExecuteFn cache;
};

// Passes the eight arguments on unchanged.
template <Target& target>
bool Forward(const CommandArgs& args) {
    // Passing the cache's address lets CallCommandByName keep what it looked up in the Target, so
    // later calls reuse it.
    return CallCommandByName(target.name, &target.cache, args.params, args.scriptData, args.thisObj,
                             args.containingObj, args.script, args.eventList, args.result, args.opcodeOffset);
}

// These are globals because a reference template argument needs an object with static storage
// duration, and each cache has to outlive a single call.
Target g_selectedClass{"GetClassMenuSelectedClass", nullptr};
Target g_highlightedClass{"GetClassMenuHighlightedClass", nullptr};
Target g_enchMenuBaseItem{"GetEnchMenuBaseItem", nullptr};
Target g_activeQuest{"GetActiveQuest", nullptr};
Target g_setActiveQuest{"SetActiveQuest", nullptr};
Target g_completedQuests{"GetCompletedQuests", nullptr};
Target g_uncompleteQuest{"UncompleteQuest", nullptr};
Target g_questCompleted{"IsQuestComplete", nullptr};
Target g_mapMarkers{"GetMapMarkers", nullptr};

// The script the quest runs, or without a quest the one of the calling
// reference's base form; null when there is none.
Script* MessageBoxScript(const CommandArgs& args, TESQuest* quest) {
    TESScriptableForm* scriptable = nullptr;
    if (quest) {
        scriptable = TESScriptableForm::OfQuest(quest);
    } else {
        auto* ref = static_cast<Reference*>(args.thisObj);
        // A reference with Bit4000 set, or with no base form, gives no scriptable form, so no
        // script.
        if (ref && !(ref->flags & FormFlag::Bit4000) && ref->baseForm)
            scriptable = TESScriptableForm::OfForm(ref->baseForm);
    }
    return scriptable ? scriptable->script : nullptr;
}

bool SetMessageBoxSource(const CommandArgs& args) {
    *args.result = 0.0;
    // The quest starts null, so if none is written the calling reference's base form is used
    // instead.
    TESQuest* quest = nullptr;
    ExtractArgs(args, &quest);
    Script* script = MessageBoxScript(args, quest);
    // It returns true with result 0, so a missing script is not a command failure and the previous
    // message box source stays in place.
    if (!script) return true;
    *args.result = 1.0;
    *Host::MessageMenu::ScriptFormID = script->formID;
    return true;
}

}  // namespace

std::span<const CommandBinding> Bindings() {
    // The static array is built once, so the returned span stays valid for the life of the
    // process.
    static constexpr CommandBinding bindings[] = {
        Bind<Forward<g_selectedClass>>(kCommandInfo_bvGetSelectedClass),
        Bind<Forward<g_highlightedClass>>(kCommandInfo_bvGetHighlightedClass),
        Bind<Forward<g_enchMenuBaseItem>>(kCommandInfo_bvGetEnchMenuBaseItem),
        Bind<Forward<g_activeQuest>>(kCommandInfo_bvGetActiveQuest),
        Bind<Forward<g_setActiveQuest>>(kCommandInfo_bvSetActiveQuest),
        Bind<Forward<g_completedQuests>>(kCommandInfo_bvGetCompletedQuests),
        Bind<Forward<g_uncompleteQuest>>(kCommandInfo_bvUncompleteQuest),
        Bind<Forward<g_questCompleted>>(kCommandInfo_bvGetQuestCompleted),
        Bind<Forward<g_mapMarkers>>(kCommandInfo_bvGetMapMarkers),
        Bind<SetMessageBoxSource>(kCommandInfo_bvSetMessageBoxSource),
    };
    return bindings;
}

}  // namespace ZEL::Menus::Forwarders
