#pragma once
// The script-command records that both submodules hand to the extender: every
// command's names, help text and parameter table, the opcodes and result kinds
// they are registered with, and the records that only lend their execute
// function to one of the extender's own commands.
//
// The records carry no execute function: the game submodule puts in its
// command implementations at start-up, the editor submodule its do-nothing
// function, before anything is registered.
#include <cstddef>
#include <cstdint>

// One entry of a command's parameter table (layout fixed by the extender).
struct CommandParam {
    const char* name;     // +0x00 shown by the editor
    uint32_t typeId;      // +0x04
    uint32_t isOptional;  // +0x08 1 optional, 0 required
};
static_assert(sizeof(CommandParam) == 12);
static_assert(offsetof(CommandParam, typeId) == 0x04);
static_assert(offsetof(CommandParam, isOptional) == 0x08);

// What the script engine calls; the caller removes the arguments.
using CommandExecuteFn = bool(__cdecl*)(CommandParam* params, void* scriptData, void* thisObj, void* containingObj,
                                        void* script, void* eventList, double* result, uint32_t* opcodeOffset);

namespace PluginCore::Commands {
// The eight arguments of an execute function as one record.
struct CommandArgs {
    CommandParam* params;
    void* scriptData;
    void* thisObj;
    void* containingObj;
    void* script;
    void* eventList;
    double* result;
    uint32_t* opcodeOffset;
};
}  // namespace PluginCore::Commands

// A script command's record (layout fixed by the extender, which keeps the
// pointer and writes the opcode into it when it registers the command).
struct CommandInfo {
    const char* longName;      // +0x00
    const char* shortName;     // +0x04 "" when the command has none
    uint32_t opcode;           // +0x08 0 until registered
    const char* helpText;      // +0x0C
    uint16_t needsParent;      // +0x10 1 when the command must be called on a reference
    uint16_t numParams;        // +0x12
    CommandParam* params;      // +0x14 null when there are none
    CommandExecuteFn execute;  // +0x18
    void* parse;               // +0x1C always null: the extender's default parser
    void* eval;                // +0x20 always null
    uint32_t flags;            // +0x24 always 0
};
static_assert(offsetof(CommandInfo, longName) == 0x00);
static_assert(offsetof(CommandInfo, shortName) == 0x04);
static_assert(offsetof(CommandInfo, opcode) == 0x08);
static_assert(offsetof(CommandInfo, helpText) == 0x0C);
static_assert(offsetof(CommandInfo, needsParent) == 0x10);
static_assert(offsetof(CommandInfo, numParams) == 0x12);
static_assert(offsetof(CommandInfo, params) == 0x14);
static_assert(offsetof(CommandInfo, execute) == 0x18);
static_assert(offsetof(CommandInfo, parse) == 0x1C);
static_assert(offsetof(CommandInfo, eval) == 0x20);
static_assert(offsetof(CommandInfo, flags) == 0x24);
static_assert(sizeof(CommandInfo) == 0x28);

// The kind of result the extender is told to expect from a command.
enum class CommandResultKind : uint8_t { Number = 0, Form = 1, String = 2, Array = 3 };

namespace PluginCore::Commands {

// ---- Test command
extern CommandInfo kCommandInfo_Zelto_Test;

// ---- Menu values: children of a menu component, the active tile, the strings tile
extern CommandInfo kCommandInfo_bvGetMenuChildFloatValue;
extern CommandInfo kCommandInfo_bvSetMenuChildFloatValue;
extern CommandInfo kCommandInfo_bvGetMenuChildStringValue;
extern CommandInfo kCommandInfo_bvSetMenuChildStringValue;
extern CommandInfo kCommandInfo_bvGetMenuChildHasTrait;
extern CommandInfo kCommandInfo_bvGetMenuChildName;
extern CommandInfo kCommandInfo_bvGetMenuChildCount;
extern CommandInfo kCommandInfo_bvGetMenuActiveFloatValue;
extern CommandInfo kCommandInfo_bvSetMenuActiveFloatValue;
extern CommandInfo kCommandInfo_bvGetMenuActiveStringValue;
extern CommandInfo kCommandInfo_bvSetMenuActiveStringValue;
extern CommandInfo kCommandInfo_bvGetMenuActiveHasTrait;  // never registered
extern CommandInfo kCommandInfo_bvGetMenuGlobalFloatValue;
extern CommandInfo kCommandInfo_bvSetMenuGlobalFloatValue;
extern CommandInfo kCommandInfo_bvGetMenuGlobalStringValue;
extern CommandInfo kCommandInfo_bvSetMenuGlobalStringValue;
extern CommandInfo kCommandInfo_bvCreateMenuFloatValue;
extern CommandInfo kCommandInfo_bvCreateMenuStringValue;
extern CommandInfo kCommandInfo_bvGetMenuActiveChildIndex;

// ---- Forwarders to the extender's own commands, and the message-box source
extern CommandInfo kCommandInfo_bvGetSelectedClass;
extern CommandInfo kCommandInfo_bvGetHighlightedClass;
extern CommandInfo kCommandInfo_bvGetEnchMenuBaseItem;
extern CommandInfo kCommandInfo_bvGetActiveQuest;
extern CommandInfo kCommandInfo_bvSetActiveQuest;
extern CommandInfo kCommandInfo_bvGetCompletedQuests;
extern CommandInfo kCommandInfo_bvUncompleteQuest;
extern CommandInfo kCommandInfo_bvGetQuestCompleted;
extern CommandInfo kCommandInfo_bvGetMapMarkers;
extern CommandInfo kCommandInfo_bvSetMessageBoxSource;

// ---- Quests
extern CommandInfo kCommandInfo_bvGetCurrentQuests;
extern CommandInfo kCommandInfo_bvGetActiveQuestTargets;

// ---- XML insertion
extern CommandInfo kCommandInfo_InsertXML;
extern CommandInfo kCommandInfo_InsertXMLTemplate;

// ---- Tiles addressed by path
extern CommandInfo kCommandInfo_tile_GetFloat;
extern CommandInfo kCommandInfo_tile_GetString;
extern CommandInfo kCommandInfo_tile_HasTrait;
extern CommandInfo kCommandInfo_tile_SetFloat;
extern CommandInfo kCommandInfo_tile_FadeFloat;
extern CommandInfo kCommandInfo_tile_SetString;
extern CommandInfo kCommandInfo_tile_GetInfo;
extern CommandInfo kCommandInfo_tile_GetName;
extern CommandInfo kCommandInfo_tile_GetVar;

// ---- Generic menu
extern CommandInfo kCommandInfo_ShowGenericMenu;
extern CommandInfo kCommandInfo_GetGenericButtonPressed;

// ---- Menu event handlers
extern CommandInfo kCommandInfo_SetMenuEventHandler;
extern CommandInfo kCommandInfo_RemoveMenuEventHandler;
extern CommandInfo kCommandInfo_GetMenuEventType;

// ---- Fonts
extern CommandInfo kCommandInfo_GetFontLoaded;
extern CommandInfo kCommandInfo_GetLoadedFonts;

// ---- Local and world map
extern CommandInfo kCommandInfo_UpdateLocalMap;
extern CommandInfo kCommandInfo_GetLocalMapSeen;
extern CommandInfo kCommandInfo_GetWorldMapData;
extern CommandInfo kCommandInfo_SetWorldMapData;
extern CommandInfo kCommandInfo_GetWorldMapDoor;
extern CommandInfo kCommandInfo_ResetLocalMapSeen;  // never registered

// ---- Magic pop-up, training and level-up menus
extern CommandInfo kCommandInfo_ShowMagicPopupMenu;
extern CommandInfo kCommandInfo_ShowTrainingMenu;
extern CommandInfo kCommandInfo_GetTrainingMenuSkill;
extern CommandInfo kCommandInfo_GetTrainingMenuLevel;
extern CommandInfo kCommandInfo_GetTrainingMenuCost;
extern CommandInfo kCommandInfo_ShowLevelUpMenu;

// ---- Mouse and text input
extern CommandInfo kCommandInfo_GetMousePos;
extern CommandInfo kCommandInfo_GetMouseImage;
extern CommandInfo kCommandInfo_SetMouseImage;
extern CommandInfo kCommandInfo_IsTextEditInUse;
extern CommandInfo kCommandInfo_GetTextEditString;
extern CommandInfo kCommandInfo_SetTextEditString;
extern CommandInfo kCommandInfo_GetTextEditBox;
extern CommandInfo kCommandInfo_ShowTextEditMenu;
extern CommandInfo kCommandInfo_GetMousePosInText;  // never registered

// ---- Skills: the "F" forms and the component's own commands
extern CommandInfo kCommandInfo_IncrementPlayerSkillUseF;
extern CommandInfo kCommandInfo_TriggerPlayerSkillUseF;
extern CommandInfo kCommandInfo_ModPlayerSkillExpF;
extern CommandInfo kCommandInfo_GetPlayerSkillUseF;
extern CommandInfo kCommandInfo_GetPlayerSkillAdvancesF;
extern CommandInfo kCommandInfo_SetPlayerSkillAdvancesF;
extern CommandInfo kCommandInfo_GetRequiredSkillExpF;
extern CommandInfo kCommandInfo_GetSkillUseIncrementF;
extern CommandInfo kCommandInfo_SetSkillUseIncrementF;
extern CommandInfo kCommandInfo_GetSkillGoverningAttributeF;
extern CommandInfo kCommandInfo_SetSkillGoverningAttributeF;
extern CommandInfo kCommandInfo_GetSkillSpecializationF;
extern CommandInfo kCommandInfo_SetSkillSpecializationF;
extern CommandInfo kCommandInfo_GetAVSkillMasteryLevelF;
extern CommandInfo kCommandInfo_GetSkillCode;
extern CommandInfo kCommandInfo_GetSkillForm;
extern CommandInfo kCommandInfo_GetAllSkills;
extern CommandInfo kCommandInfo_StringToActorValue;  // never registered, never an override

// ---- Skills: "C" forms and others that replace the extender's commands of the
// same name (some of them are registered as commands as well)
extern CommandInfo kCommandInfo_IncrementPlayerSkillUseC;
extern CommandInfo kCommandInfo_TriggerPlayerSkillUseC;
extern CommandInfo kCommandInfo_ModPlayerSkillExpC;
extern CommandInfo kCommandInfo_GetPlayerSkillUseC;
extern CommandInfo kCommandInfo_GetPlayerSkillAdvancesC;
extern CommandInfo kCommandInfo_SetPlayerSkillAdvancesC;
extern CommandInfo kCommandInfo_GetRequiredSkillExpC;
extern CommandInfo kCommandInfo_GetSkillUseIncrementC;
extern CommandInfo kCommandInfo_SetSkillUseIncrementC;
extern CommandInfo kCommandInfo_GetSkillGoverningAttributeC;
extern CommandInfo kCommandInfo_SetSkillGoverningAttributeC;
extern CommandInfo kCommandInfo_GetSkillSpecializationC;
extern CommandInfo kCommandInfo_SetSkillSpecializationC;
extern CommandInfo kCommandInfo_ActorValueToStringC;
extern CommandInfo kCommandInfo_GetBookSkillTaught;
extern CommandInfo kCommandInfo_SetBookSkillTaught;
extern CommandInfo kCommandInfo_GetTrainerSkill;
extern CommandInfo kCommandInfo_SetTrainerSkillC;
extern CommandInfo kCommandInfo_GetAVSkillMasteryLevelC;

// ---- Tables

inline constexpr uint32_t kRegistrationCount = 90;
inline constexpr uint32_t kUnregisteredCount = 4;
inline constexpr uint32_t kOverrideCount = 19;
// Every distinct record: the registered ones, the never-registered ones and
// the overrides that are not registered as well.
inline constexpr uint32_t kRecordCount = 108;

struct Registration {
    uint32_t opcode;
    CommandInfo* info;
    CommandResultKind kind;
};

// The registrations in the order they are made, each with its opcode: three
// runs of consecutive opcodes from 0x25D0, 0x26B0 and 0x27B0.
extern const Registration kRegistrations[kRegistrationCount];

// Records that exist with their parameter tables and execute functions but are
// never registered, so scripts cannot call them.
extern CommandInfo* const kUnregistered[kUnregisteredCount];

// The records whose execute functions replace those of the extender's commands
// of the same long name, in the order they are handed over.
extern CommandInfo* const kOverrides[kOverrideCount];

// Every record once: the registered ones in registration order, then the
// never-registered ones, then the overrides not already registered. The editor
// walks this list to give every record the same execute function.
CommandInfo* const* AllRecords();
uint32_t RecordCount();

}  // namespace PluginCore::Commands
