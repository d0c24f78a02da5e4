/*
 * Hand-written expected values for the plugin's script commands. kCommands gives each registered
 * command's long name, opcode and result kind, and kSkillRecords gives the fuller shape of the
 * skill commands, each record reusing one of the shared parameter lists in SkillParams. The two
 * tables agree where they meet: each skill record with a nonzero opcode names a kCommands entry
 * with that same name, opcode and kind, and no record at opcode 0 appears in kCommands. Nothing
 * here is derived, so a changed command has to be edited by hand in every table that lists it.
 */
#pragma once
// The 90 registered script commands as scripts know them: long name, opcode and
// the kind of result the extender is told to expect, in registration order.
// Written out by hand, so that the program's own table is checked against it
// rather than against itself.
#include <cstdint>
#include <initializer_list>

namespace CommandListing {

// A plain enum with fixed values 0 to 3, so each entry's kind converts directly to that number as
// a uint32_t.
enum Kind : uint32_t { Number = 0, Form = 1, String = 2, Array = 3 };

// One row of kCommands, aggregate-initialized in field order: name, opcode, kind.
struct Entry {
    const char* name;
    // The opcodes run in three unbroken blocks: 0x25D0 to 0x25EE (31 entries), 0x26B0 to 0x26CF
    // (32) and 0x27B0 to 0x27CA (27), which make the 90 of the heading.
    uint32_t opcode;
    // Most entries are Number. Form, String and Array mark commands that hand back a form, a
    // string or an array, such as bvGetSelectedClass, GetMenuEventType and GetAllSkills.
    Kind kind;
};

// Being inline constexpr, this is one array shared by every file that includes the header, fixed
// at compile time.
inline constexpr Entry kCommands[] = {
    // From 0x25D0
    {"bvSetMessageBoxSource", 0x25D0, Number},
    {"bvGetSelectedClass", 0x25D1, Form},
    {"bvGetHighlightedClass", 0x25D2, Form},
    {"Zelto_Test", 0x25D3, Number},
    {"bvGetEnchMenuBaseItem", 0x25D4, Form},
    {"bvGetMapMarkers", 0x25D5, Array},
    {"bvGetMenuChildFloatValue", 0x25D6, Number},
    {"bvGetMenuChildStringValue", 0x25D7, String},
    {"bvSetMenuChildFloatValue", 0x25D8, Number},
    {"bvSetMenuChildStringValue", 0x25D9, Number},
    {"bvGetMenuChildHasTrait", 0x25DA, Number},
    {"bvGetMenuChildName", 0x25DB, String},
    {"bvGetMenuChildCount", 0x25DC, Number},
    {"bvCreateMenuFloatValue", 0x25DD, Number},
    {"bvCreateMenuStringValue", 0x25DE, Number},
    {"bvGetMenuActiveFloatValue", 0x25DF, Number},
    {"bvGetMenuActiveStringValue", 0x25E0, String},
    {"bvSetMenuActiveFloatValue", 0x25E1, Number},
    {"bvSetMenuActiveStringValue", 0x25E2, Number},
    {"bvGetMenuActiveChildIndex", 0x25E3, Number},
    {"InsertXML", 0x25E4, Number},
    {"bvGetCurrentQuests", 0x25E5, Array},
    {"bvGetCompletedQuests", 0x25E6, Array},
    {"bvGetActiveQuest", 0x25E7, Form},
    {"bvSetActiveQuest", 0x25E8, Number},
    {"bvGetQuestCompleted", 0x25E9, Number},
    {"bvUncompleteQuest", 0x25EA, Number},
    {"bvGetActiveQuestTargets", 0x25EB, Array},
    {"InsertXMLTemplate", 0x25EC, Number},
    {"bvGetMenuGlobalStringValue", 0x25ED, String},
    {"bvSetMenuGlobalStringValue", 0x25EE, Number},
    // From 0x26B0
    {"bvSetMenuGlobalFloatValue", 0x26B0, Number},
    {"bvGetMenuGlobalFloatValue", 0x26B1, Number},
    {"ShowGenericMenu", 0x26B2, Number},
    {"ShowMagicPopupMenu", 0x26B3, Number},
    {"ShowTrainingMenu", 0x26B4, Number},
    {"GetGenericButtonPressed", 0x26B5, Number},
    {"SetMenuEventHandler", 0x26B6, Number},
    {"RemoveMenuEventHandler", 0x26B7, Number},
    {"GetMenuEventType", 0x26B8, String},
    {"GetFontLoaded", 0x26B9, Number},
    {"UpdateLocalMap", 0x26BA, Number},
    {"GetLocalMapSeen", 0x26BB, Number},
    {"GetWorldMapData", 0x26BC, Array},
    {"IsTextEditInUse", 0x26BD, Number},
    {"GetMousePos", 0x26BE, Number},
    {"SetWorldMapData", 0x26BF, Number},
    {"GetWorldMapDoor", 0x26C0, Form},
    {"GetTextEditString", 0x26C1, String},
    {"ShowTextEditMenu", 0x26C2, Number},
    {"SetTextEditString", 0x26C3, Number},
    {"tile_GetFloat", 0x26C4, Number},
    {"tile_GetString", 0x26C5, String},
    {"tile_HasTrait", 0x26C6, Number},
    {"GetLoadedFonts", 0x26C7, Array},
    {"tile_SetFloat", 0x26C8, Number},
    {"tile_SetString", 0x26C9, Number},
    {"tile_FadeFloat", 0x26CA, Number},
    {"tile_GetInfo", 0x26CB, Number},
    {"tile_GetName", 0x26CC, String},
    {"GetTextEditBox", 0x26CD, String},
    {"GetMouseImage", 0x26CE, String},
    {"SetMouseImage", 0x26CF, Number},
    // From 0x27B0
    {"GetSkillCode", 0x27B0, Number},
    {"IncrementPlayerSkillUseF", 0x27B1, Number},
    {"TriggerPlayerSkillUseF", 0x27B2, Number},
    {"ModPlayerSkillExpF", 0x27B3, Number},
    {"GetPlayerSkillUseF", 0x27B4, Number},
    {"GetPlayerSkillAdvancesF", 0x27B5, Number},
    {"SetPlayerSkillAdvancesF", 0x27B6, Number},
    {"GetRequiredSkillExpF", 0x27B7, Number},
    {"GetSkillUseIncrementF", 0x27B8, Number},
    {"SetSkillUseIncrementF", 0x27B9, Number},
    {"GetSkillGoverningAttributeF", 0x27BA, Number},
    {"SetSkillGoverningAttributeF", 0x27BB, Number},
    {"GetSkillSpecializationF", 0x27BC, Number},
    {"SetSkillSpecializationF", 0x27BD, Number},
    {"GetAllSkills", 0x27BE, Array},
    {"ShowLevelUpMenu", 0x27BF, Number},
    {"SetTrainerSkillC", 0x27C0, Number},
    {"GetRequiredSkillExpC", 0x27C1, Number},
    {"GetSkillSpecializationC", 0x27C2, Number},
    {"SetSkillSpecializationC", 0x27C3, Number},
    {"GetTrainingMenuSkill", 0x27C4, Number},
    {"GetTrainingMenuLevel", 0x27C5, Number},
    {"GetTrainingMenuCost", 0x27C6, Number},
    {"GetSkillForm", 0x27C7, Form},
    {"GetAVSkillMasteryLevelC", 0x27C8, Number},
    {"GetAVSkillMasteryLevelF", 0x27C9, Number},
    {"tile_GetVar", 0x27CA, Number},
};

// The 37 skill records as the design gives them: the opcode they are registered at
// (0: none), whether they take over the extender's command of that name, the kind
// of result, the parameter table, needs-parent and the help text with its quotes.
struct Param {
    // Only a label. TwoCodes uses the same label "int" for both of its parameters.
    const char* name;
    // Token and book parameters share type 3. A C list and its F partner therefore differ only in
    // the first skill slot's type: 1 for a code, 3 for an avToken.
    uint32_t type;  // 0 text, 1 integer, 2 float, 3 inventory object, 35 NPC
    // In every list here, optional parameters come after all required ones. In UseC, for example,
    // index and howManyTimes follow the required skill.
    bool optional;
};
// One skill command's full expected shape. params holds an initializer_list, and copying one
// refers to the same backing array. For the namespace-scope lists in SkillParams, that array lasts
// for the whole program.
struct SkillRecord {
    const char* name;
    // 0 marks a record with no opcode of its own. Every such record except StringToActorValue also
    // sets overrides.
    uint32_t opcode;
    // Nineteen records set this. Five of them also have a nonzero opcode: the C forms of
    // GetRequiredSkillExp, GetSkillSpecialization, SetSkillSpecialization, SetTrainerSkill and
    // GetAVSkillMasteryLevel.
    bool overrides;
    Kind kind;
    // Each record points at one of the SkillParams lists rather than spelling its parameters out,
    // so a change to a list reaches every record that uses it.
    std::initializer_list<Param> params;
    // Only the two GetAVSkillMasteryLevel records set this to 1. Every other record has 0.
    uint16_t needsParent;
    const char* help;
};

namespace SkillParams {
// Apart from the first slot's type, each C and F list pair matches. UseC and UseF, for example,
// both end with an optional integer index and an optional float howManyTimes.
inline constexpr std::initializer_list<Param> UseC = {{"skill", 1, false}, {"index", 1, true}, {"howManyTimes", 2, true}};
inline constexpr std::initializer_list<Param> UseF = {{"avToken", 3, false}, {"index", 1, true}, {"howManyTimes", 2, true}};
inline constexpr std::initializer_list<Param> ExpC = {{"skill", 1, false}, {"amount", 2, false}};
inline constexpr std::initializer_list<Param> ExpF = {{"avToken", 3, false}, {"amount", 2, false}};
// The single integer code taken by the C getters, and also by GetSkillForm.
inline constexpr std::initializer_list<Param> Code = {{"int", 1, false}};
// The F counterpart of Code, taken by the F getters and by GetSkillCode.
inline constexpr std::initializer_list<Param> Token = {{"avToken", 3, false}};
inline constexpr std::initializer_list<Param> AdvC = {{"skill", 1, false}, {"advances", 1, false}};
inline constexpr std::initializer_list<Param> AdvF = {{"avToken", 3, false}, {"advances", 1, false}};
inline constexpr std::initializer_list<Param> IncC = {{"skill", 1, false}, {"index", 1, true}};
inline constexpr std::initializer_list<Param> IncF = {{"avToken", 3, false}, {"index", 1, true}};
// The new value comes first and the skill second, the reverse of AdvC, where the skill leads.
inline constexpr std::initializer_list<Param> SetIncC = {{"nuVal", 2, false}, {"skill", 1, false}, {"index", 1, true}};
inline constexpr std::initializer_list<Param> SetIncF = {{"nuVal", 2, false}, {"avToken", 3, false}, {"index", 1, true}};
// Two integer codes, shared by SetSkillGoverningAttributeC and SetSkillSpecializationC. Their F
// forms use AttrF and SpecF instead.
inline constexpr std::initializer_list<Param> TwoCodes = {{"int", 1, false}, {"int", 1, false}};
inline constexpr std::initializer_list<Param> AttrF = {{"avToken", 3, false}, {"attribute", 1, false}};
inline constexpr std::initializer_list<Param> SpecF = {{"avToken", 3, false}, {"specialization", 1, false}};
// The NPC is optional in both trainer lists. SetTrainer adds a required integer skill ahead of it.
inline constexpr std::initializer_list<Param> Trainer = {{"npc", 35, true}};
inline constexpr std::initializer_list<Param> SetTrainer = {{"skill", 1, false}, {"npc", 35, true}};
// The book is optional here and in SetBook, where a required integer value comes first.
inline constexpr std::initializer_list<Param> Book = {{"book", 3, true}};
inline constexpr std::initializer_list<Param> SetBook = {{"value", 1, false}, {"book", 3, true}};
// The only type-0 text parameter, used by StringToActorValue.
inline constexpr std::initializer_list<Param> Text = {{"string", 0, false}};
// An empty list, used only by GetAllSkills, the one record with no parameters.
inline constexpr std::initializer_list<Param> None = {};
}  // namespace SkillParams

// Each macro is the help text shared by a C and F pair. Both are undefined after the table so that
// they do not carry into files that include this header.
#define USE_HELP "\"increments the player's skill as if the appropriate action occured\""
#define EXP_HELP "\"adjusts the given skill experience by the specified amount\""
// The first 26 records are thirteen C/F pairs, each with C before F. Then come single commands,
// and the GetAVSkillMasteryLevel C/F pair is last, for 37 in all.
inline const SkillRecord kSkillRecords[] = {
    {"IncrementPlayerSkillUseC", 0, true, Number, SkillParams::UseC, 0, USE_HELP},
    {"IncrementPlayerSkillUseF", 0x27B1, false, Number, SkillParams::UseF, 0, USE_HELP},
    {"TriggerPlayerSkillUseC", 0, true, Number, SkillParams::UseC, 0, USE_HELP},
    {"TriggerPlayerSkillUseF", 0x27B2, false, Number, SkillParams::UseF, 0, USE_HELP},
    {"ModPlayerSkillExpC", 0, true, Number, SkillParams::ExpC, 0, EXP_HELP},
    {"ModPlayerSkillExpF", 0x27B3, false, Number, SkillParams::ExpF, 0, EXP_HELP},
    {"GetPlayerSkillUseC", 0, true, Number, SkillParams::Code, 0, "\"returns the player's experience for the given skill\""},
    {"GetPlayerSkillUseF", 0x27B4, false, Number, SkillParams::Token, 0, "\"returns the player's experience for the given skill\""},
    {"GetPlayerSkillAdvancesC", 0, true, Number, SkillParams::Code, 0, "\"returns the number of advances for the given skill\""},
    {"GetPlayerSkillAdvancesF", 0x27B5, false, Number, SkillParams::Token, 0, "\"returns the number of advances for the given skill\""},
    {"SetPlayerSkillAdvancesC", 0, true, Number, SkillParams::AdvC, 0, "\"sets the number of advances for the given skill\""},
    {"SetPlayerSkillAdvancesF", 0x27B6, false, Number, SkillParams::AdvF, 0, "\"sets the number of advances for the given skill\""},
    {"GetRequiredSkillExpC", 0x27C1, true, Number, SkillParams::Code, 0, "\"returns the amount of experience needed to increase the skill\""},
    {"GetRequiredSkillExpF", 0x27B7, false, Number, SkillParams::Token, 0, "\"returns the amount of experience needed to increase the skill\""},
    {"GetSkillUseIncrementC", 0, true, Number, SkillParams::IncC, 0, "\"returns the skill experience use increment for the specified skill\""},
    {"GetSkillUseIncrementF", 0x27B8, false, Number, SkillParams::IncF, 0, "\"returns the skill experience use increment for the specified skill\""},
    {"SetSkillUseIncrementC", 0, true, Number, SkillParams::SetIncC, 0, "\"sets the skill experience use increment for the specified skill\""},
    {"SetSkillUseIncrementF", 0x27B9, false, Number, SkillParams::SetIncF, 0, "\"sets the skill experience use increment for the specified skill\""},
    {"GetSkillGoverningAttributeC", 0, true, Number, SkillParams::Code, 0, "\"returns the governing attribute of a skill passed as an actor value code\""},
    {"GetSkillGoverningAttributeF", 0x27BA, false, Number, SkillParams::Token, 0, "\"returns the governing attribute of a skill passed as an actor value code\""},
    {"SetSkillGoverningAttributeC", 0, true, Number, SkillParams::TwoCodes, 0, "\"sets the governing attribute of a skill\""},
    {"SetSkillGoverningAttributeF", 0x27BB, false, Number, SkillParams::AttrF, 0, "\"sets the governing attribute of a skill\""},
    {"GetSkillSpecializationC", 0x27C2, true, Number, SkillParams::Code, 0, "\"returns the skills specialization\""},
    {"GetSkillSpecializationF", 0x27BC, false, Number, SkillParams::Token, 0, "\"returns the skills specialization\""},
    {"SetSkillSpecializationC", 0x27C3, true, Number, SkillParams::TwoCodes, 0, "\"sets the skills specialization\""},
    {"SetSkillSpecializationF", 0x27BD, false, Number, SkillParams::SpecF, 0, "\"sets the skills specialization\""},
    {"GetSkillCode", 0x27B0, false, Number, SkillParams::Token, 0, "\"returns the code for the given avToken, to be used with the various 'C' commands\""},
    {"GetSkillForm", 0x27C7, false, Form, SkillParams::Code, 0, "\"returns the skill form for the given code\""},
    {"GetAllSkills", 0x27BE, false, Array, SkillParams::None, 0, "\"returns an array of codes for all skills, default and extended.\""},
    {"GetTrainerSkill", 0, true, Number, SkillParams::Trainer, 0, "\"returns the skill in which the actor offers training\""},
    {"SetTrainerSkillC", 0x27C0, true, Number, SkillParams::SetTrainer, 0, "\"sets the skill in which the NPC offers training\""},
    {"GetBookSkillTaught", 0, true, Number, SkillParams::Book, 0, "\"returns the skill the calling book or passed reference teaches.\""},
    {"SetBookSkillTaught", 0, true, Number, SkillParams::SetBook, 0, "\"sets the skill the book teaches.\""},
    {"ActorValueToStringC", 0, true, String, SkillParams::Code, 0, "\"returns the name of the specified actor value code.\""},
    {"StringToActorValue", 0, false, Number, SkillParams::Text, 0, "\"returns the actor value for the specified string.\""},
    {"GetAVSkillMasteryLevelC", 0x27C8, true, Number, SkillParams::Code, 1, "\"alternate version of GetAVSkillMasteryLevel taking an actor value for the skill.\""},
    {"GetAVSkillMasteryLevelF", 0x27C9, false, Number, SkillParams::Token, 1, "\"alternate version of GetAVSkillMasteryLevel taking an avtoken for the skill.\""},
};
#undef USE_HELP
#undef EXP_HELP

}  // namespace CommandListing
