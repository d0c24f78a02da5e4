// The one registration table both submodules hand to the extender, composed from
// the features' records: the opcodes, result kinds and order of the 90, the test
// command that belongs to no feature, and the records never registered.
#include "CommandRegistrations.h"

#include "MenuCommandRecords.h"
#include "TileCommandRecords.h"
#include "XSkillCommandRecords.h"
#include "commands/CommandParams.h"

namespace PluginCore::Commands {
namespace {
namespace Type = ParamType;
}  // namespace

// ---------------------------------------------------------------------------
// Test command
namespace {
// Seven optional parameters, one integer then six floats; constinit has the table initialized at
// compile time, so no dynamic initialization order can matter.
constinit auto kParams_ZeltoTest = Params(Opt("arg1", Type::Integer), Opt("arg2", Type::Float), Opt("arg3", Type::Float),
                                          Opt("arg4", Type::Float), Opt("arg5", Type::Float), Opt("arg6", Type::Float),
                                          Opt("arg7", Type::Float));
}  // namespace

// The test command's record, built from that table; the registration table puts it at 0x25D3 in
// the first block with a Number result, and it is the one record there that comes from no feature
// header.
constinit CommandInfo kCommandInfo_Zelto_Test = Record("Zelto_Test", "", QUOTED("test function"), 0, kParams_ZeltoTest);

// ---------------------------------------------------------------------------
// Registration order and opcodes. Scripts compiled against these opcodes keep
// working only as long as no entry moves.

constexpr Registration kRegistrations[kRegistrationCount] = {
    // Menu values, menu forwarders, quests, XML insertion
    {0x25D0, &kCommandInfo_bvSetMessageBoxSource, CommandResultKind::Number},
    {0x25D1, &kCommandInfo_bvGetSelectedClass, CommandResultKind::Form},
    {0x25D2, &kCommandInfo_bvGetHighlightedClass, CommandResultKind::Form},
    {0x25D3, &kCommandInfo_Zelto_Test, CommandResultKind::Number},
    {0x25D4, &kCommandInfo_bvGetEnchMenuBaseItem, CommandResultKind::Form},
    {0x25D5, &kCommandInfo_bvGetMapMarkers, CommandResultKind::Array},
    {0x25D6, &kCommandInfo_bvGetMenuChildFloatValue, CommandResultKind::Number},
    {0x25D7, &kCommandInfo_bvGetMenuChildStringValue, CommandResultKind::String},
    {0x25D8, &kCommandInfo_bvSetMenuChildFloatValue, CommandResultKind::Number},
    {0x25D9, &kCommandInfo_bvSetMenuChildStringValue, CommandResultKind::Number},
    {0x25DA, &kCommandInfo_bvGetMenuChildHasTrait, CommandResultKind::Number},
    {0x25DB, &kCommandInfo_bvGetMenuChildName, CommandResultKind::String},
    {0x25DC, &kCommandInfo_bvGetMenuChildCount, CommandResultKind::Number},
    {0x25DD, &kCommandInfo_bvCreateMenuFloatValue, CommandResultKind::Number},
    {0x25DE, &kCommandInfo_bvCreateMenuStringValue, CommandResultKind::Number},
    {0x25DF, &kCommandInfo_bvGetMenuActiveFloatValue, CommandResultKind::Number},
    {0x25E0, &kCommandInfo_bvGetMenuActiveStringValue, CommandResultKind::String},
    {0x25E1, &kCommandInfo_bvSetMenuActiveFloatValue, CommandResultKind::Number},
    {0x25E2, &kCommandInfo_bvSetMenuActiveStringValue, CommandResultKind::Number},
    {0x25E3, &kCommandInfo_bvGetMenuActiveChildIndex, CommandResultKind::Number},
    {0x25E4, &kCommandInfo_InsertXML, CommandResultKind::Number},
    {0x25E5, &kCommandInfo_bvGetCurrentQuests, CommandResultKind::Array},
    {0x25E6, &kCommandInfo_bvGetCompletedQuests, CommandResultKind::Array},
    {0x25E7, &kCommandInfo_bvGetActiveQuest, CommandResultKind::Form},
    {0x25E8, &kCommandInfo_bvSetActiveQuest, CommandResultKind::Number},
    {0x25E9, &kCommandInfo_bvGetQuestCompleted, CommandResultKind::Number},
    {0x25EA, &kCommandInfo_bvUncompleteQuest, CommandResultKind::Number},
    {0x25EB, &kCommandInfo_bvGetActiveQuestTargets, CommandResultKind::Array},
    {0x25EC, &kCommandInfo_InsertXMLTemplate, CommandResultKind::Number},
    {0x25ED, &kCommandInfo_bvGetMenuGlobalStringValue, CommandResultKind::String},
    {0x25EE, &kCommandInfo_bvSetMenuGlobalStringValue, CommandResultKind::Number},

    // Menus, event handlers, fonts, maps, mouse and text input, tiles
    {0x26B0, &kCommandInfo_bvSetMenuGlobalFloatValue, CommandResultKind::Number},
    {0x26B1, &kCommandInfo_bvGetMenuGlobalFloatValue, CommandResultKind::Number},
    {0x26B2, &kCommandInfo_ShowGenericMenu, CommandResultKind::Number},
    {0x26B3, &kCommandInfo_ShowMagicPopupMenu, CommandResultKind::Number},
    {0x26B4, &kCommandInfo_ShowTrainingMenu, CommandResultKind::Number},
    {0x26B5, &kCommandInfo_GetGenericButtonPressed, CommandResultKind::Number},
    {0x26B6, &kCommandInfo_SetMenuEventHandler, CommandResultKind::Number},
    {0x26B7, &kCommandInfo_RemoveMenuEventHandler, CommandResultKind::Number},
    {0x26B8, &kCommandInfo_GetMenuEventType, CommandResultKind::String},
    {0x26B9, &kCommandInfo_GetFontLoaded, CommandResultKind::Number},
    {0x26BA, &kCommandInfo_UpdateLocalMap, CommandResultKind::Number},
    {0x26BB, &kCommandInfo_GetLocalMapSeen, CommandResultKind::Number},
    {0x26BC, &kCommandInfo_GetWorldMapData, CommandResultKind::Array},
    {0x26BD, &kCommandInfo_IsTextEditInUse, CommandResultKind::Number},
    {0x26BE, &kCommandInfo_GetMousePos, CommandResultKind::Number},
    {0x26BF, &kCommandInfo_SetWorldMapData, CommandResultKind::Number},
    {0x26C0, &kCommandInfo_GetWorldMapDoor, CommandResultKind::Form},
    {0x26C1, &kCommandInfo_GetTextEditString, CommandResultKind::String},
    {0x26C2, &kCommandInfo_ShowTextEditMenu, CommandResultKind::Number},
    {0x26C3, &kCommandInfo_SetTextEditString, CommandResultKind::Number},
    {0x26C4, &kCommandInfo_tile_GetFloat, CommandResultKind::Number},
    {0x26C5, &kCommandInfo_tile_GetString, CommandResultKind::String},
    {0x26C6, &kCommandInfo_tile_HasTrait, CommandResultKind::Number},
    {0x26C7, &kCommandInfo_GetLoadedFonts, CommandResultKind::Array},
    {0x26C8, &kCommandInfo_tile_SetFloat, CommandResultKind::Number},
    {0x26C9, &kCommandInfo_tile_SetString, CommandResultKind::Number},
    {0x26CA, &kCommandInfo_tile_FadeFloat, CommandResultKind::Number},
    {0x26CB, &kCommandInfo_tile_GetInfo, CommandResultKind::Number},
    {0x26CC, &kCommandInfo_tile_GetName, CommandResultKind::String},
    {0x26CD, &kCommandInfo_GetTextEditBox, CommandResultKind::String},
    {0x26CE, &kCommandInfo_GetMouseImage, CommandResultKind::String},
    {0x26CF, &kCommandInfo_SetMouseImage, CommandResultKind::Number},

    // Skills, training menu, level-up menu, tile ids
    {0x27B0, &kCommandInfo_GetSkillCode, CommandResultKind::Number},
    {0x27B1, &kCommandInfo_IncrementPlayerSkillUseF, CommandResultKind::Number},
    {0x27B2, &kCommandInfo_TriggerPlayerSkillUseF, CommandResultKind::Number},
    {0x27B3, &kCommandInfo_ModPlayerSkillExpF, CommandResultKind::Number},
    {0x27B4, &kCommandInfo_GetPlayerSkillUseF, CommandResultKind::Number},
    {0x27B5, &kCommandInfo_GetPlayerSkillAdvancesF, CommandResultKind::Number},
    {0x27B6, &kCommandInfo_SetPlayerSkillAdvancesF, CommandResultKind::Number},
    {0x27B7, &kCommandInfo_GetRequiredSkillExpF, CommandResultKind::Number},
    {0x27B8, &kCommandInfo_GetSkillUseIncrementF, CommandResultKind::Number},
    {0x27B9, &kCommandInfo_SetSkillUseIncrementF, CommandResultKind::Number},
    {0x27BA, &kCommandInfo_GetSkillGoverningAttributeF, CommandResultKind::Number},
    {0x27BB, &kCommandInfo_SetSkillGoverningAttributeF, CommandResultKind::Number},
    {0x27BC, &kCommandInfo_GetSkillSpecializationF, CommandResultKind::Number},
    {0x27BD, &kCommandInfo_SetSkillSpecializationF, CommandResultKind::Number},
    {0x27BE, &kCommandInfo_GetAllSkills, CommandResultKind::Array},
    {0x27BF, &kCommandInfo_ShowLevelUpMenu, CommandResultKind::Number},
    {0x27C0, &kCommandInfo_SetTrainerSkillC, CommandResultKind::Number},
    {0x27C1, &kCommandInfo_GetRequiredSkillExpC, CommandResultKind::Number},
    {0x27C2, &kCommandInfo_GetSkillSpecializationC, CommandResultKind::Number},
    {0x27C3, &kCommandInfo_SetSkillSpecializationC, CommandResultKind::Number},
    {0x27C4, &kCommandInfo_GetTrainingMenuSkill, CommandResultKind::Number},
    {0x27C5, &kCommandInfo_GetTrainingMenuLevel, CommandResultKind::Number},
    {0x27C6, &kCommandInfo_GetTrainingMenuCost, CommandResultKind::Number},
    {0x27C7, &kCommandInfo_GetSkillForm, CommandResultKind::Form},
    {0x27C8, &kCommandInfo_GetAVSkillMasteryLevelC, CommandResultKind::Number},
    {0x27C9, &kCommandInfo_GetAVSkillMasteryLevelF, CommandResultKind::Number},
    {0x27CA, &kCommandInfo_tile_GetVar, CommandResultKind::Number},
};

// These records go into AllRecords, so each still gets an execute function, but they are absent
// from kRegistrations; listing one here that is also registered would give it two entries in the
// record list and fail the once-only check below.
constexpr CommandInfo* kUnregistered[kUnregisteredCount] = {
    &kCommandInfo_bvGetMenuActiveHasTrait,
    &kCommandInfo_ResetLocalMapSeen,
    &kCommandInfo_GetMousePosInText,
    &kCommandInfo_StringToActorValue,
};

namespace {

// A fixed array of kRecordCount slots with a running count; the count may grow past the capacity,
// which reports an overflow instead of writing it.
struct RecordList {
    CommandInfo* entries[kRecordCount];
    uint32_t count;
};

// A linear scan over all 90 registrations; it runs while kAllRecords is built, so its cost is paid
// at compile time.
constexpr bool IsRegistered(const CommandInfo* info) {
    for (const Registration& r : kRegistrations)
        if (r.info == info) return true;
    return false;
}

// Fills the list in the order the header documents: registrations in table order, then the
// never-registered records, then each override not already registered, so a registered override
// keeps its registration position and appears once.
constexpr RecordList BuildRecordList() {
    RecordList list{};
    auto add = [&list](CommandInfo* info) {
        // The slot is written only while within capacity, but the count always grows: with 109
        // records the 109th is dropped, the count reaches 109, and the count assertion fails
        // rather than the evaluation indexing past the array.
        if (list.count < kRecordCount) list.entries[list.count] = info;
        ++list.count;
    };
    for (const Registration& r : kRegistrations) add(r.info);
    for (CommandInfo* info : kUnregistered) add(info);
    // The count assertion therefore pins the number of unregistered overrides: 90 registrations
    // plus 4 unregistered records leaves exactly 14 to reach 108.
    for (CommandInfo* info : kOverrides)
        if (!IsRegistered(info)) add(info);
    return list;
}

// Evaluated once at compile time; the two accessors at the end return this object's array and
// count.
constexpr RecordList kAllRecords = BuildRecordList();

// The opcodes run in three unbroken blocks of 31, 32 and 27 commands.
constexpr bool OpcodesAreInBlocks() {
    // The block lengths sum to 90, matching kRegistrationCount.
    constexpr struct {
        uint32_t first;
        uint32_t count;
    } blocks[] = {{0x25D0, 31}, {0x26B0, 32}, {0x27B0, 27}};
    // index walks the registration table across all three blocks, so each entry must carry its
    // block's first opcode plus its position in the block: the sixth entry of the second block, at
    // index 36, must be 0x26B5.
    uint32_t index = 0;
    for (const auto& block : blocks)
        for (uint32_t i = 0; i < block.count; ++i, ++index)
            if (index >= kRegistrationCount || kRegistrations[index].opcode != block.first + i) return false;
    // Fails when the blocks total fewer than the table's entries, so no trailing registration
    // escapes the check.
    return index == kRegistrationCount;
}

// Compares each pair once, 108 × 107 / 2 = 5778 comparisons at compile time; a null record taken
// from any of the source tables fails as well.
constexpr bool EveryRecordOnce() {
    for (uint32_t i = 0; i < kAllRecords.count; ++i) {
        if (kAllRecords.entries[i] == nullptr) return false;
        for (uint32_t j = i + 1; j < kAllRecords.count; ++j)
            if (kAllRecords.entries[i] == kAllRecords.entries[j]) return false;
    }
    return true;
}

// Each assertion fails the build, not the load, when an entry is added, moved or dropped without
// the counts being updated.
static_assert(OpcodesAreInBlocks());
// With the bounded fill, this catches both too many and too few records: one missing override
// leaves the count at 107 and fails here.
static_assert(kAllRecords.count == kRecordCount);
static_assert(EveryRecordOnce());

}  // namespace

// The pointer refers to the compile-time array, which lasts for the program's whole run; callers
// read RecordCount() entries from it.
CommandInfo* const* AllRecords() { return kAllRecords.entries; }

// Always 108, since the count assertion fixes it.
uint32_t RecordCount() { return kAllRecords.count; }

}  // namespace PluginCore::Commands
