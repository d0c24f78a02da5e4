#include "QuestCommands.h"

#include "MenuCommandRecords.h"
#include "arrays/ArrayResult.h"
#include "arrays/Arrays.h"
#include "commands/CommandExecute.h"
#include "host/HostConsole.h"
#include "model/DataHandler.h"
#include "model/Player.h"
#include "model/Reference.h"
#include "model/TESQuest.h"

namespace ZEL::Menus::Quests {
namespace {

using PluginCore::Commands::CommandArgs;

struct Marks {
    bool hasMark = false;      // an item with a non-zero mark was met
    bool markedStage = false;  // then a node of a stage of kind 1, at or after that item
};

// One walk over the stages and the nodes of their item lists. The head node of
// an item list takes part even when it holds no item, so a kind-1 stage with no
// items still counts once a mark was met before it.
Marks WalkMarks(const TESQuest& quest) {
    Marks marks;
    for (const QuestStage* stage : quest.stages) {
        for (const auto* node = &stage->items.first; node; node = node->next) {
            if (!marks.hasMark) marks.hasMark = node->item && node->item->marked;
            if (!marks.markedStage) marks.markedStage = marks.hasMark && stage->kind == 1;
            if (marks.hasMark && marks.markedStage) return marks;
        }
    }
    return marks;
}

bool Passes(const TESQuest& quest, uint32_t filter) {
    const bool running = quest.questFlags & QuestFlag::Running;
    const bool completed = quest.questFlags & QuestFlag::Completed;
    switch (filter) {
        case kRunning: return running;
        case kRunningMarked: return running && WalkMarks(quest).hasMark;
        case kRunningMarkedStage: return running && WalkMarks(quest).markedStage;
        case kRunningUnmarked: return running && !WalkMarks(quest).hasMark;
        case kCompleted: return completed;
        case kAll: return true;
        default: return false;
    }
}

// Hands the array over as the result, printing the command's line where the
// extender refuses.
void AssignArray(const ArrayElementVector& elements, Script* script, double* result, const char* command) {
    OBSEArray* array = PluginCore::Arrays::CreateArray(elements, script);
    if (!array) HostConsole::Print("%s >> Couldn't create array", command);
    if (!PluginCore::Arrays::AssignCommandResult(array, result))
        HostConsole::Print("%s >> Couldn't assign array to command result.", command);
}

void bvGetCurrentQuests(const CommandArgs& args) {
    uint32_t filter = kRunningMarkedStage;
    PluginCore::Commands::ExtractArgs(args, &filter);  // an omitted filter stays 2
    Cmd_GetQuests(static_cast<Script*>(args.script), args.result, filter);
}

void bvGetActiveQuestTargets(const CommandArgs& args) {
    PluginCore::Commands::ExtractArgs(args);
    auto* script = static_cast<Script*>(args.script);
    ArrayElementVector targets;
    Player* player = Player::GetSingleton();
    if (player && player->activeQuest) {
        for (const QuestTarget* target : player->questTargets) {
            ArrayElementMap map;
            map["Target"] = ArrayElement(static_cast<TESForm*>(target->target));
            if (target->door) map["Door"] = ArrayElement(static_cast<TESForm*>(target->door));
            OBSEArray* made = PluginCore::Arrays::CreateStringMap(map, script);
            targets.push_back(ArrayElement::Array(PluginCore::Arrays::IdOf(made)));
        }
    }
    AssignArray(targets, script, args.result, "GetActiveQuestTargets");
}

}  // namespace

void Cmd_GetQuests(Script* script, double* result, uint32_t filter) {
    ArrayElementVector quests;
    if (DataHandler* handler = DataHandler::GetSingleton())
        for (TESQuest* quest : handler->quests)
            if (Passes(*quest, filter)) quests.emplace_back(static_cast<TESForm*>(quest));
    AssignArray(quests, script, result, "GetQuests");
}

std::span<const PluginCore::Commands::CommandBinding> Bindings() {
    using namespace PluginCore::Commands;
    static constexpr CommandBinding bindings[] = {
        Bind<bvGetCurrentQuests>(kCommandInfo_bvGetCurrentQuests),
        Bind<bvGetActiveQuestTargets>(kCommandInfo_bvGetActiveQuestTargets),
    };
    return bindings;
}

}  // namespace ZEL::Menus::Quests
