// The simulator's game data: the journal of calls, the player with its table,
// the data handler and its skill forms, actor values and their names.
#include "fakes/GameData.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>

#include "fakes/GameDataInternals.h"
#include "fakes/Quests.h"
#include "fakes/RTTICast.h"
#include "fakes/SkillData.h"
#include "fakes/SkillRecords.h"
#include "fakes/SkillUse.h"
#include "host/GameDataConstants.h"

namespace Layout = HostSim::GameData::Layout;

extern "C" {
// Reset points these host globals at the simulator's own player, data handler and world.
extern Layout::Player* HostGlobal_Player_Instance;
extern Layout::DataHandler* HostGlobal_DataHandler_Instance;
extern Layout::GameWorld* HostGlobal_GameWorld_Instance;
}

namespace HostSim::GameData {
namespace {

// This is the journal of calls that Calls, CallsOf and ClearCalls read; Reset empties it.
std::vector<Call> g_calls;
std::vector<std::string> g_problems;
Answers g_answers;
// Blocks handed out by NewStorage and texts kept by KeepText stay at fixed addresses until Reset
// clears these, since each lives in its own heap allocation rather than inside the vector.
std::vector<std::unique_ptr<char[]>> g_storage;
std::vector<std::unique_ptr<std::string>> g_texts;
// Actor values are kept per actor, keyed by the actor's address; an actor or value never set reads
// as 0.
std::map<const void*, std::map<uint32_t, int32_t>> g_actorValues;

Layout::Player g_player;
Layout::DataHandler g_handler;
Layout::GameWorld g_world;
Layout::ClassForm* g_playerClass = nullptr;

// The simulator's own names of the host's actor values: attributes, the three
// pools and encumbrance, then the 21 skills.
const char* const kActorValueNames[] = {
    "Strength",    "Intelligence", "Willpower",   "Agility",     "Speed",       "Endurance",  "Personality",
    "Luck",        "Health",       "Magicka",     "Fatigue",     "Encumbrance", "Armorer",    "Athletics",
    "Blade",       "Block",        "Blunt",       "HandToHand",  "HeavyArmor",  "Alchemy",    "Alteration",
    "Conjuration", "Destruction",  "Illusion",    "Mysticism",   "Restoration", "Acrobatics", "LightArmor",
    "Marksman",    "Mercantile",   "Security",    "Sneak",       "Speechcraft"};
// The 33 names cover actor values 0..32 by direct index.
constexpr uint32_t kActorValueNameCount = sizeof(kActorValueNames) / sizeof(kActorValueNames[0]);
// The governing attribute of each built-in skill, by index.
const uint32_t kGoverningAttributes[] = {5, 4, 0, 5, 0, 0, 5, 1, 2, 1, 2, 6, 1, 2, 4, 4, 3, 6, 3, 3, 6};
// Each entry is an index into kActorValueNames: the first skill's 5 names "Endurance", and the
// third skill's 0 names "Strength".
static_assert(sizeof(kGoverningAttributes) / sizeof(kGoverningAttributes[0]) == 21);

// The ids of the built-in forms the simulator lays: skills 0x100 + index, the player 0x14.
constexpr uint32_t kFirstSkillFormID = 0x100;
constexpr uint32_t kPlayerFormID = 0x14;
constexpr uint8_t kPlayerType = 0x3B;

// The references' table, long enough for the slots the program calls.
float* __thiscall PathPosition(Layout::Reference* ref) { return ref->position; }  // +0x174
bool __thiscall IsActor(Layout::Reference* ref) { return ref->isActor != 0; }     // +0x190
bool __thiscall Slot198(Layout::Reference* ref, int32_t argument) {               // +0x198
    Record("Reference::Slot198", ref, {static_cast<uint32_t>(argument)});
    // The answer comes from the configurable Answers, not from the reference.
    return g_answers.playerSlot198;
}
// The actor value the host works with: its value passed through host 0x65CB80,
// where the short-code hook turns a dynamic code into its actor value.
uint32_t HostActorValue(Layout::Reference* ref, uint32_t actorValue) {
    constexpr uint32_t kTakesActorValue = 0x65CB80;
    // The host code at that address runs first, so the actor-value map is keyed by the value it
    // returns, not by the code the caller passed.
    return reinterpret_cast<uint32_t(__thiscall*)(Layout::Reference*, uint32_t)>(kTakesActorValue)(ref, actorValue);
}
int32_t __thiscall GetActorValue(Layout::Reference* ref, uint32_t actorValue) {  // +0x284
    return ActorValueOf(ref, HostActorValue(ref, actorValue));
}
void __thiscall SetActorValueSlot(Layout::Reference* ref, uint32_t actorValue, int32_t value) {  // +0x290
    Record("Reference::SetActorValue", ref, {actorValue, static_cast<uint32_t>(value)});
    SetActorValue(ref, HostActorValue(ref, actorValue), value);
}

// Each slot holds a thiscall function taking the reference as this, at the byte offset noted
// beside it; 0x3A0 bytes make 232 slots, enough for the highest slot set, 0x39C / 4 = 231.
constexpr size_t kReferenceSlots = 0x3A0 / 4;
struct ReferenceTableBuilder {
    // Slots not set below stay null.
    void* slots[kReferenceSlots] = {};
    ReferenceTableBuilder() {
        slots[0x174 / 4] = reinterpret_cast<void*>(&PathPosition);
        slots[0x190 / 4] = reinterpret_cast<void*>(&IsActor);
        slots[0x198 / 4] = reinterpret_cast<void*>(&Slot198);
        slots[0x284 / 4] = reinterpret_cast<void*>(&GetActorValue);
        slots[0x290 / 4] = reinterpret_cast<void*>(&SetActorValueSlot);
        // Slot 231, the last of the table, holds SkillUse's routine.
        slots[0x39C / 4] = reinterpret_cast<void*>(SkillUse::Routine::UseSkill);  // the host's use of a skill
    }
};
const ReferenceTableBuilder g_referenceTable;

// A description part's text (slot 4), asked with the chunk "DESC"; any other chunk has none.
const char* __thiscall DescriptionText(void* const** part, uint32_t zero, uint32_t chunk) {
    Record("TESDescription::GetText", part, {zero, chunk});
    constexpr uint32_t kDescriptionChunk = 0x43534544;
    // The part is the address of a Skill's descriptionTable field, as DescribeSkill installs it,
    // so subtracting that field's offset gives the Skill.
    auto* skill = reinterpret_cast<Layout::Skill*>(reinterpret_cast<uint8_t*>(part) -
                                                   offsetof(Layout::Skill, descriptionTable));
    return chunk == kDescriptionChunk ? skill->descriptionText : nullptr;
}
// Only slot 4 is filled; the rest stay null.
void* const g_descriptionTable[8] = {nullptr, nullptr, nullptr, nullptr, reinterpret_cast<void*>(&DescriptionText)};

// The game keeps no editor IDs: every form's getter (+0xD4) answers "".
const char* __thiscall NoEditorID(Layout::Form*) { return ""; }
struct FormTableBuilder {
    // The 64 slots reach past 0xD4 / 4 = 53, the only slot filled.
    void* slots[64] = {};
    FormTableBuilder() { slots[0xD4 / 4] = reinterpret_cast<void*>(&NoEditorID); }
};
const FormTableBuilder g_formTable;

}  // namespace

void Record(const char* function, const void* object, std::initializer_list<uint32_t> args) {
    g_calls.push_back({function, object, std::vector<uint32_t>(args)});
}

void Problem(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole text would need, so the stored length is clamped: a
    // 300-character message keeps its first 255 characters, and an encoding error keeps none.
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    g_problems.emplace_back(text, length < 0 ? 0 : std::min<size_t>(length, sizeof text - 1));
    // Each problem is also printed to stderr as it happens.
    std::fprintf(stderr, "hostsim: %s\n", g_problems.back().c_str());
}

void* NewStorage(size_t size) {
    g_storage.push_back(std::make_unique<char[]>(size));
    std::memset(g_storage.back().get(), 0, size);
    return g_storage.back().get();
}

const char* KeepText(const std::string& text) {
    g_texts.push_back(std::make_unique<std::string>(text));
    return g_texts.back()->c_str();
}

void DescribeSkill(Layout::Skill* skill, const std::string& name) {
    skill->descriptionTable = g_descriptionTable;
    // For "Blade" this gives "The skill of Blade." and "Menus\Icons\Skills\Blade.dds".
    skill->descriptionText = KeepText("The skill of " + name + ".");
    const char* icon = KeepText("Menus\\Icons\\Skills\\" + name + ".dds");
    // The second field is the text's length, and the third is one more, counting the terminator.
    skill->iconPath = {const_cast<char*>(icon), static_cast<uint16_t>(std::strlen(icon)),
                       static_cast<uint16_t>(std::strlen(icon) + 1)};
}

void* const* FormTable() { return g_formTable.slots; }
void* const* ReferenceTable() { return g_referenceTable.slots; }

const std::vector<Call>& Calls() { return g_calls; }
std::vector<Call> CallsOf(const std::string& function) {
    std::vector<Call> calls;
    for (const Call& call : g_calls)
        if (call.function == function) calls.push_back(call);
    return calls;
}
void ClearCalls() { g_calls.clear(); }
const std::vector<std::string>& Problems() { return g_problems; }
void ClearProblems() { g_problems.clear(); }
Answers& Answer() { return g_answers; }
// Decodes the bytes SkillRecords has collected from WriteSubrecord calls.
std::vector<Subrecord> WrittenSubrecords() { return SkillRecords::Decode(SkillRecords::Written()); }

Layout::Player& Player() { return g_player; }
void SetPlayerClass(Layout::ClassForm* playerClass) { g_playerClass = playerClass; }
Layout::ClassForm* PlayerClass() { return g_playerClass; }
Layout::DataHandler& Handler() { return g_handler; }
Layout::GameWorld& World() { return g_world; }

// Creates the actor's map and the entry as needed.
void SetActorValue(const void* actor, uint32_t actorValue, int32_t value) { g_actorValues[actor][actorValue] = value; }
int32_t ActorValueOf(const void* actor, uint32_t actorValue) {
    auto found = g_actorValues.find(actor);
    if (found == g_actorValues.end()) return 0;
    auto value = found->second.find(actorValue);
    return value == found->second.end() ? 0 : value->second;
}

void Reset() {
    g_calls.clear();
    g_problems.clear();
    g_answers = Answers{};
    SkillRecords::ClearWritten();
    SkillRecords::SetRecord({});
    g_playerClass = nullptr;
    g_actorValues.clear();
    ResetWorlds();  // while the world spaces are still there
    g_storage.clear();
    g_texts.clear();
    // The three objects are emptied in place, so the host globals below point at the same
    // addresses as before.
    g_player = {};
    g_handler = {};
    g_world = {};
    HostGlobal_Player_Instance = &g_player;
    HostGlobal_DataHandler_Instance = &g_handler;
    HostGlobal_GameWorld_Instance = &g_world;

    // Forms are cleared before the player and skills are registered again, so no registration from
    // the previous run survives.
    ResetForms();
    Forms::ForgetReferences();
    SkillData::Reset();
    // The player gets the reference table and is marked an actor before it is registered as
    // built-in form 0x14.
    g_player.ref.form.vtable = ReferenceTable();
    g_player.ref.isActor = 1;
    Forms::MarkReference(&g_player);
    RegisterBuiltinForm(&g_player.ref.form, kPlayerType, kPlayerFormID);
    // For skill index 2, the actor value is FirstSkill + 2, the governing attribute is 0, the name
    // is kActorValueNames[FirstSkill + 2] and the form id is 0x102.
    for (uint32_t i = 0; i < ActorValueCode::SkillCount; ++i) {
        Layout::Skill& skill = g_handler.skills[i];
        skill.form.vtable = SkillTable();
        Forms::SetClass(&skill, Forms::Class::Skill);
        skill.actorValue = ActorValueCode::FirstSkill + i;
        skill.attribute = kGoverningAttributes[i];
        DescribeSkill(&skill, kActorValueNames[skill.actorValue]);
        RegisterBuiltinForm(&skill.form, FormType::Skill, kFirstSkillFormID + i);
        // A required experience of 1 makes GetSkillProgress return the raw experience until
        // something sets it.
        g_player.requiredExperience[i] = 1.0f;
    }
    g_answers.gold = 250;
    // These are laid after the built-in player and skills are registered and the globals point at
    // the simulator's objects.
    LayDefaultForms();
    Quests::Lay();
    ResetSettings();
    ResetPathSearch();
    SkillUse::Reset();
}

}  // namespace HostSim::GameData

using namespace HostSim::GameData;

extern "C" {

const char* __cdecl HostFake_ActorValue_GetName(uint32_t actorValue) {
    Record("ActorValue::GetName", nullptr, {actorValue});
    // Values 0..32 have fixed names; a higher value is looked up among the actor-value tokens
    // whose file is loaded, and one that matches none gets an empty name.
    if (actorValue < kActorValueNameCount) return kActorValueNames[actorValue];
    const char* token = TokenName(actorValue);
    return token ? token : "";
}

// Kind 2 gives the skill's index, the key the data handler's skill lookup takes.
uint32_t __cdecl HostFake_ActorValue_Convert(uint32_t kind, uint32_t actorValue) {
    Record("ActorValue::Convert", nullptr, {kind, actorValue});
    // Any other kind, or a value outside the skills, answers 0xFFFFFFFF.
    if (kind == ActorValueCode::SkillKeyKind && actorValue >= ActorValueCode::FirstSkill &&
        actorValue <= ActorValueCode::LastSkill)
        return actorValue - ActorValueCode::FirstSkill;
    return 0xFFFFFFFF;
}

Layout::Skill* __thiscall HostFake_DataHandler_GetSkill(Layout::DataHandler* handler, uint32_t key) {
    Record("DataHandler::GetSkill", handler, {key});
    // A key at or above the skill count, such as 0xFFFFFFFF from Convert, gives null.
    return key < ActorValueCode::SkillCount ? &handler->skills[key] : nullptr;
}

// Ranks of 25 levels each, novice to master.
int32_t __cdecl HostFake_SkillMastery_GetRank(int32_t skillLevel) {
    Record("SkillMastery::GetRank", nullptr, {static_cast<uint32_t>(skillLevel)});
    // Level 60 gives 60 / 25 = 2, Journeyman; 130 gives 5, clamped to 4, Master; -60 gives -2,
    // clamped to 0.
    int32_t rank = skillLevel / 25;
    return rank < 0 ? 0 : rank > 4 ? 4 : rank;
}
const char* __cdecl HostFake_SkillMastery_GetRankName(int32_t rank) {
    Record("SkillMastery::GetRankName", nullptr, {static_cast<uint32_t>(rank)});
    static const char* const kNames[] = {"Novice", "Apprentice", "Journeyman", "Expert", "Master"};
    // Ranks outside 0..4 get an empty name.
    return rank >= 0 && rank < 5 ? kNames[rank] : "";
}

Layout::ClassForm* __thiscall HostFake_Player_GetClass(Layout::Player* player) {
    Record("Player::GetClass", player, {});
    return g_playerClass;
}
int32_t __thiscall HostFake_Player_GetGold(Layout::Player* player) {
    Record("Player::GetGold", player, {});
    return Answer().gold;
}
// The rests of the host's skill functions laid at their addresses (hostsim/game/*Routines.S).
// The player's arrays divided, for the 21 skills only.
float __cdecl HostFake_Player_GetSkillProgressBody(Layout::Player* player, uint32_t actorValue) {
    Record("Player::GetSkillProgress", player, {actorValue});
    // Values outside the skills give 0 without touching the arrays.
    if (actorValue < ActorValueCode::FirstSkill || actorValue > ActorValueCode::LastSkill) return 0.0f;
    const uint32_t i = actorValue - ActorValueCode::FirstSkill;
    // With experience 3 and required experience 4, the progress is 0.75.
    return player->experience[i] / player->requiredExperience[i];
}
// The required experience the host computes for the skill it updates.
float __cdecl HostFake_Player_UpdateSkillBody(Layout::Player* player, uint32_t actorValue, Layout::Skill* form) {
    Record("Player::UpdateSkill", player, {actorValue});
    return HostSim::SkillUse::RequiredExperience(player, actorValue, form);
}
void __cdecl HostFake_Player_UpdateSkillsBody(Layout::Player* player) { Record("Player::UpdateSkills", player, {}); }
// The player's cell when that is an interior.
Layout::Cell* __thiscall HostFake_Player_GetCurrentCell(Layout::Player* player) {
    Record("Player::GetCurrentCell", player, {});
    Layout::Cell* cell = player->ref.cell;
    // A cell with a world space is an exterior, so it gives null, as does having no cell at all.
    return cell && !cell->world ? cell : nullptr;
}

uint32_t __thiscall HostFake_Actor_QuerySkillValue(Layout::Reference* actor, uint32_t actorValue) {
    Record("Actor::QuerySkillValue", actor, {actorValue});
    auto found = Answer().skillValues.find(actorValue);
    // A value set in skillValues overrides the default skillValue.
    return found == Answer().skillValues.end() ? Answer().skillValue : found->second;
}
int32_t __cdecl HostFake_Actor_GetSkillMasteryLevelBody(Layout::Reference* actor, uint32_t actorValue) {
    Record("Actor::GetSkillMasteryLevel", actor, {actorValue});
    auto found = Answer().masteryLevels.find(actorValue);
    // Likewise, an entry in masteryLevels overrides masteryLevel.
    return found == Answer().masteryLevels.end() ? Answer().masteryLevel : found->second;
}

void __thiscall HostFake_TESForm_FinishSave(Layout::Form* form) { Record("TESForm::FinishSave", form, {}); }
// The arguments, then the taught-skill byte the book holds during the call.
uint32_t __thiscall HostFake_TESObjectBOOK_BaseCall(Layout::Book* book, uint32_t first, uint32_t second) {
    // The third recorded word is the book's skill byte at the time of the call; the call always
    // answers 1.
    Record("TESObjectBOOK::BaseCall", book, {first, second, book->skill});
    return 1;
}
void __cdecl HostFake_ModFile_WriteSubrecord(uint32_t type, const void* data, uint32_t size) {
    Record("ModFile::WriteSubrecord", nullptr, {type, Word(data), size});
    HostSim::SkillRecords::Write(type, data, size);
}
// The current subrecord's data, as long as it is: the host asks no size.
void __thiscall HostFake_ModFile_GetChunkData(Layout::ModFile* file, void* destination) {
    Record("ModFile::GetChunkData", file, {Word(destination)});
    const std::vector<uint8_t>& data = HostSim::SkillRecords::CurrentData();
    // The whole current data is copied, so the destination must hold at least its size; nothing is
    // copied into a null destination or from empty data.
    if (destination && !data.empty()) std::memcpy(destination, data.data(), data.size());
}

}  // extern "C"
