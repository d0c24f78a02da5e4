#include "extender/OwnCommands.h"

#include <cstring>

#include "extender/ArrayVar.h"
#include "fakes/Quests.h"

extern "C" bool __cdecl HostFake_Script_ExtractArgs(CommandParam* params, void* scriptData, uint32_t* opcodeOffset,
                                                    void* thisObj, void* containingObj, void* script, void* eventList,
                                                    ...);

namespace HostSim::OwnCommands {
namespace {

using CommandTable::Call;

// A form result: 0.0, then the form's id in the low 32 bits.
void FormResult(const Call& call, const void* form) {
    if (!call.args.result) return;
    *call.args.result = 0.0;
    uint32_t id = 0;
    if (form) std::memcpy(&id, static_cast<const char*>(form) + 0x0C, 4);
    std::memcpy(call.args.result, &id, 4);
}

void NumberResult(const Call& call, bool value) {
    if (call.args.result) *call.args.result = value ? 1.0 : 0.0;
}

// The script line's arguments through the table the call handed over; false
// when there is nothing to parse with or they do not fit it.
template <typename... Outputs>
bool Parse(const Call& call, Outputs*... outputs) {
    if (!call.args.params || !call.args.scriptData || !call.args.opcodeOffset) return false;
    return HostFake_Script_ExtractArgs(call.args.params, call.args.scriptData, call.args.opcodeOffset, call.args.thisObj,
                                       call.args.containingObj, call.args.script, call.args.eventList, outputs...);
}

// The quest the line names; null when it names none or something else.
Quests::Layout::Quest* ParseQuest(const Call& call) {
    void* form = nullptr;
    return Parse(call, &form) ? Quests::Find(form) : nullptr;
}

bool Is(const Call& call, const char* name) { return call.command == name; }

}  // namespace

bool Run(const Call& call) {
    if (Is(call, "GetClassMenuSelectedClass")) {
        FormResult(call, Quests::SelectedClass());
    } else if (Is(call, "GetClassMenuHighlightedClass")) {
        FormResult(call, Quests::HighlightedClass());
    } else if (Is(call, "GetEnchMenuBaseItem")) {
        FormResult(call, Quests::EnchantmentBaseItem());
    } else if (Is(call, "GetActiveQuest")) {
        FormResult(call, Quests::Active());
    } else if (Is(call, "SetActiveQuest")) {
        Quests::Layout::Quest* quest = ParseQuest(call);
        if (quest) Quests::SetActive(quest);
        NumberResult(call, quest != nullptr);
    } else if (Is(call, "UncompleteQuest")) {
        Quests::Layout::Quest* quest = ParseQuest(call);
        const bool was = quest && Quests::IsCompleted(quest);
        if (quest) Quests::SetCompleted(quest, false);
        NumberResult(call, was);
    } else if (Is(call, "IsQuestComplete")) {
        Quests::Layout::Quest* quest = ParseQuest(call);
        NumberResult(call, quest && Quests::IsCompleted(quest));
    } else if (Is(call, "GetCompletedQuests")) {
        ArrayVar::AssignFormArray(Quests::Completed(), call.args.result);
    } else if (Is(call, "GetMapMarkers")) {
        // Both numbers are optional; the markers of the player's world are all there are.
        int32_t visibleOnly = 0, type = 0;
        if (Parse(call, &visibleOnly, &type)) ArrayVar::AssignFormArray(Quests::MapMarkers(), call.args.result);
    }
    return true;
}

}  // namespace HostSim::OwnCommands
