#pragma once
// The 90 registered script commands as scripts know them: long name, opcode and
// the kind of result the extender is told to expect, in registration order.
// Written out by hand, so that the program's own table is checked against it
// rather than against itself.
#include <cstdint>

namespace CommandListing {

enum Kind : uint32_t { Number = 0, Form = 1, String = 2, Array = 3 };

struct Entry {
    const char* name;
    uint32_t opcode;
    Kind kind;
};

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

}  // namespace CommandListing
