/*
 * Builds the extender's own commands from a fixed table and answers the command table interface
 * for plugins. Each table entry gets one heap CommandInfo whose execute function is a per-index
 * template instantiation. That function logs the call into g_calls, then hands it to
 * OwnCommands::Run. Lookup by long name checks the own commands first, skipping those that the
 * options mark missing or that Hide hid, then the registrations in the extender's journal.
 * TakenOver compares each CommandInfo's current execute pointer with the instantiation it started
 * with. The CommandInfo list is built on the first ExtenderCommands call, and the same pointers
 * are returned after that.
 */
#include "extender/CommandTable.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "PluginAPI.h"
#include "commands/CommandConstants.h"
#include "extender/FakeExtender.h"
#include "extender/OwnCommands.h"

namespace HostSim::CommandTable {
namespace {

// Every call of an own execute function, in the order made; nothing in this file clears it.
std::vector<Call> g_calls;
// Names given to Hide, compared without regard to case; Hide erases before it adds, so each name
// appears at most once.
std::vector<std::string> g_hidden;

struct OwnCommand {
    const char* name;
    uint32_t opcode;
    CommandParam* params;  // what the editor would show; parsing goes by the table a call hands over
    uint16_t numParams;
    // The default 0 makes every entry that gives no kind read as a number; in this table only
    // ActorValueToStringC sets one (2, a string).
    uint32_t resultKind = 0;  // 0 number, 1 form, 2 string, 3 array
};

namespace ParamType = PluginCore::Commands::ParamType;
CommandParam kQuestParam[] = {{"quest", ParamType::Quest, 0}};
CommandParam kMarkerParams[] = {{"int", ParamType::Integer, 1}, {"int", ParamType::Integer, 1}};
// The extender's skill commands, as its own tables give them.
CommandParam kSkillUse[] = {{"skill", ParamType::Integer, 0}, {"index", ParamType::Integer, 1},
                            {"howManyTimes", ParamType::Float, 1}};
CommandParam kExperience[] = {{"skill", ParamType::Integer, 0}, {"amount", ParamType::Float, 0}};
CommandParam kOneCode[] = {{"int", ParamType::Integer, 0}};
CommandParam kAdvances[] = {{"skill", ParamType::Integer, 0}, {"advances", ParamType::Integer, 0}};
CommandParam kIncrement[] = {{"skill", ParamType::Integer, 0}, {"index", ParamType::Integer, 1}};
CommandParam kSetIncrement[] = {{"nuVal", ParamType::Float, 0}, {"skill", ParamType::Integer, 0},
                                {"index", ParamType::Integer, 1}};
CommandParam kTwoCodes[] = {{"int", ParamType::Integer, 0}, {"int", ParamType::Integer, 0}};
CommandParam kTrainer[] = {{"npc", ParamType::NPC, 1}};
CommandParam kSetTrainer[] = {{"skill", ParamType::Integer, 0}, {"npc", ParamType::NPC, 1}};
CommandParam kBook[] = {{"book", ParamType::InventoryObject, 1}};
CommandParam kSetBook[] = {{"value", ParamType::Integer, 0}, {"book", ParamType::InventoryObject, 1}};

// Commands the program forwards to, and the skill commands it takes over. The
// opcodes are the simulator's own, below the plugins' ranges.
const OwnCommand kOwnCommands[] = {
    {"GetClassMenuSelectedClass", 0x1400}, {"GetClassMenuHighlightedClass", 0x1401},
    {"GetEnchMenuBaseItem", 0x1402},       {"GetActiveQuest", 0x1403},
    {"SetActiveQuest", 0x1404, kQuestParam, 1}, {"GetCompletedQuests", 0x1405},
    {"UncompleteQuest", 0x1406, kQuestParam, 1}, {"IsQuestComplete", 0x1407, kQuestParam, 1},
    {"GetMapMarkers", 0x1408, kMarkerParams, 2},
    {"IncrementPlayerSkillUseC", 0x1410, kSkillUse, 3},
    {"TriggerPlayerSkillUseC", 0x1411, kSkillUse, 3},
    {"ModPlayerSkillExpC", 0x1412, kExperience, 2},
    {"GetPlayerSkillUseC", 0x1413, kOneCode, 1},
    {"GetPlayerSkillAdvancesC", 0x1414, kOneCode, 1},
    {"SetPlayerSkillAdvancesC", 0x1415, kAdvances, 2},
    {"GetRequiredSkillExpC", 0x1416, kOneCode, 1},
    {"GetSkillUseIncrementC", 0x1417, kIncrement, 2},
    {"SetSkillUseIncrementC", 0x1418, kSetIncrement, 3},
    {"GetSkillGoverningAttributeC", 0x1419, kOneCode, 1},
    {"SetSkillGoverningAttributeC", 0x141A, kTwoCodes, 2},
    {"GetSkillSpecializationC", 0x141B, kOneCode, 1},
    {"SetSkillSpecializationC", 0x141C, kTwoCodes, 2},
    {"ActorValueToStringC", 0x141D, kOneCode, 1, 2},
    {"GetBookSkillTaught", 0x141E, kBook, 1},
    {"SetBookSkillTaught", 0x141F, kSetBook, 2},
    {"GetTrainerSkill", 0x1420, kTrainer, 1},
    {"SetTrainerSkillC", 0x1421, kSetTrainer, 2},
    {"GetAVSkillMasteryLevelC", 0x1422, kOneCode, 1},
};

// Drives both index sequences below, so a new entry in kOwnCommands gets its own RecordCall
// instantiation and CommandInfo with no other change.
constexpr size_t kOwnCount = sizeof(kOwnCommands) / sizeof(kOwnCommands[0]);

// One execute function per own command, so each call records which one ran;
// then the command does what the extender's does.
template <size_t I>
bool __cdecl RecordCall(CommandParam* params, void* scriptData, void* thisObj, void* containingObj, void* script,
                        void* eventList, double* result, uint32_t* opcodeOffset) {
    // The call is stored first and Run gets the stored record itself, so what Run sees is exactly
    // what Calls() reports.
    g_calls.push_back({kOwnCommands[I].name,
                       {params, scriptData, thisObj, containingObj, script, eventList, result, opcodeOffset}});
    return OwnCommands::Run(g_calls.back());
}

// Makes one heap CommandInfo per entry, never freed, with RecordCall<I> as entry I's execute;
// index i of ExtenderCommands therefore matches index i of kOwnCommands, which TakenOver and
// ResultKind rely on.
template <size_t... I>
std::vector<CommandInfo*> BuildOwnCommands(std::index_sequence<I...>) {
    return {new CommandInfo{kOwnCommands[I].name, "", kOwnCommands[I].opcode, "", 0, kOwnCommands[I].numParams,
                            kOwnCommands[I].params, RecordCall<I>, nullptr, nullptr, 0}...};
}
// The same instantiations, kept apart from the CommandInfos, so they still hold the original
// execute after a plugin writes its own function into a CommandInfo.
template <size_t... I>
constexpr std::array<CommandExecuteFn, sizeof...(I)> OwnExecutes(std::index_sequence<I...>) {
    return {RecordCall<I>...};
}
// What each own command's execute function is until a plugin takes it over.
constexpr auto kOwnExecutes = OwnExecutes(std::make_index_sequence<kOwnCount>{});

// Reads the current options on every lookup, so a later Configure takes effect without rebuilding
// the command list.
bool Missing(const CommandInfo* info) {
    for (const std::string& name : FakeExtender::CurrentOptions().missingCommands)
        if (_stricmp(name.c_str(), info->longName) == 0) return true;
    return false;
}

bool Hidden(const char* name) {
    for (const std::string& hidden : g_hidden)
        if (_stricmp(hidden.c_str(), name) == 0) return true;
    return false;
}

// The extender's own command first: a plugin that registers a command of the
// same name does not hide it.
CommandInfo* __cdecl GetByName(const char* name) {
    if (!name) return nullptr;
    // A missing or hidden own command falls through to the registrations; for example, with
    // GetActiveQuest hidden and a plugin registering the same name, the plugin's CommandInfo is
    // returned.
    for (CommandInfo* info : ExtenderCommands())
        if (_stricmp(info->longName, name) == 0 && !Missing(info) && !Hidden(name)) return info;
    // Among plugins registering the same name, the earliest registration in the journal wins.
    for (const FakeExtender::Registration& registration : FakeExtender::GetJournal().registrations)
        if (_stricmp(registration.info->longName, name) == 0) return registration.info;
    return nullptr;
}

const OBSE::PluginDescriptor* __cdecl GetParentPlugin(const CommandInfo* command) {
    // Matches by pointer, not by name; a registration made outside any load has plugin -1, for
    // which PluginInfo gives null.
    for (const FakeExtender::Registration& registration : FakeExtender::GetJournal().registrations)
        if (registration.info == command) return FakeExtender::PluginInfo(registration.plugin);
    return nullptr;
}

// Version 1, with the two entries before GetByName left null.
OBSE::CommandTableInterface g_interface{1, nullptr, nullptr, GetByName, GetParentPlugin};

}  // namespace

const std::vector<CommandInfo*>& ExtenderCommands() {
    // A function-local static, built on first use, so every caller gets the same CommandInfo
    // pointers.
    static const std::vector<CommandInfo*> commands = BuildOwnCommands(std::make_index_sequence<kOwnCount>{});
    return commands;
}

const std::vector<Call>& Calls() { return g_calls; }

void Hide(const char* name, bool hidden) {
    g_hidden.erase(std::remove_if(g_hidden.begin(), g_hidden.end(),
                                  [&](const std::string& h) { return _stricmp(h.c_str(), name) == 0; }),
                   g_hidden.end());
    // Hide(name, false) only removes the entry.
    if (hidden) g_hidden.push_back(name);
}

std::vector<std::string> TakenOver() {
    std::vector<std::string> names;
    const auto& own = ExtenderCommands();
    for (size_t i = 0; i < own.size(); ++i)
        if (own[i]->execute != kOwnExecutes[i]) names.push_back(own[i]->longName);
    return names;
}

uint32_t ResultKind(const CommandInfo* info) {
    const auto& own = ExtenderCommands();
    // Matched by pointer, so a plugin's command that shares an own command's name still gives 0.
    for (size_t i = 0; i < own.size(); ++i)
        if (own[i] == info) return kOwnCommands[i].resultKind;
    return 0;
}

CommandInfo* Find(const char* name) {
    // Long names go through GetByName first, so its own-first, missing and hidden rules apply;
    // short names are then tried over registrations only.
    if (CommandInfo* info = GetByName(name)) return info;
    for (const FakeExtender::Registration& registration : FakeExtender::GetJournal().registrations) {
        const char* shortName = registration.info->shortName;
        // An empty or null short name never matches, so a registration with no short name can be
        // found only by its long name.
        if (shortName && *shortName && _stricmp(shortName, name) == 0) return registration.info;
    }
    return nullptr;
}

// The record that QueryInterface hands out for the CommandTable id.
void* Interface() { return &g_interface; }

}  // namespace HostSim::CommandTable
