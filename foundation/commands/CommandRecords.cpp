/*
 * Defines every command record and its parameter table as constinit data, then lists which records
 * are registered under which opcode and result kind, which stay unregistered, and which are
 * overrides. These three lists are folded at compile time into one list in which each record
 * appears once. Static assertions check that the opcodes run in three unbroken blocks, that the
 * list has exactly kRecordCount entries, and that none is null or doubled. AllRecords and
 * RecordCount hand that list out, so that start-up can reach every record exactly once.
 */
#include "commands/CommandRecords.h"

#include <array>
#include <cstddef>

#include "commands/CommandConstants.h"

// Everything here is constant-initialised: the extender may read the records
// before any dynamic initialiser of the module has run, and the records only
// ever change where the extender writes the opcode and start-up fills in the
// execute function.

namespace PluginCore::Commands {
namespace {

namespace Type = ParamType;

// The third field marks a parameter as optional: 0 for a required one, 1 for an optional one.
constexpr CommandParam Req(const char* name, uint32_t typeId) { return {name, typeId, 0}; }
constexpr CommandParam Opt(const char* name, uint32_t typeId) { return {name, typeId, 1}; }

template <std::size_t N>
using ParamTable = std::array<CommandParam, N>;

// The table's size is the number of entries: Params(Req(...), Opt(...)) is a ParamTable<2>. The
// double braces initialise std::array's inner array.
template <typename... P>
constexpr ParamTable<sizeof...(P)> Params(P... entries) {
    return {{entries...}};
}

// Commands that take a formatted text: the format string, the variables the
// extender substitutes into it, then the command's own parameters.
constexpr std::size_t kFormatPrefix = 1 + kFormatVariables;

// For FormatParams(Req("int", Type::Integer)) the table has 22 entries: the format string at 0,
// optional floats at 1 through 20, and the int at 21. With no arguments it holds only the 21
// entries of the prefix.
template <typename... P>
constexpr ParamTable<kFormatPrefix + sizeof...(P)> FormatParams(P... own) {
    // table{} zero-initialises every entry, so the table is fully initialised, as a constant
    // expression needs, before each slot is overwritten.
    ParamTable<kFormatPrefix + sizeof...(P)> table{};
    // Index 0 is always the required format string, of String type id 0.
    table[0] = Req("format string", Type::String);
    // i runs from 1 to 20, one optional Float for each of the kFormatVariables variables.
    for (std::size_t i = 1; i < kFormatPrefix; ++i) table[i] = Opt("variable", Type::Float);
    // The fold assigns the command's own entries in argument order, starting at index 21, just
    // past the prefix.
    std::size_t next = kFormatPrefix;
    ((table[next++] = own), ...);
    return table;
}

// Takes the table by non-const reference and stores params.data(), so the record points at the
// constinit table itself; that pointer is a constant only because every table has static storage.
template <std::size_t N>
constexpr CommandInfo Record(const char* longName, const char* shortName, const char* helpText, uint16_t needsParent,
                             ParamTable<N>& params) {
    // The count field is 16 bits wide, so N must fit in it. A command with no parameters uses the
    // overload below, which stores a null table and a count of 0.
    static_assert(N > 0 && N <= 0xFFFF);
    // Field order follows CommandInfo: long name, short name, a 0, help text, needsParent,
    // parameter count and table, then three null pointers and a final 0.
    return {longName, shortName, 0, helpText, needsParent, static_cast<uint16_t>(N), params.data(),
            nullptr,  nullptr,   nullptr, 0};
}

// No template is needed here, since there is no table to size.
constexpr CommandInfo Record(const char* longName, const char* shortName, const char* helpText, uint16_t needsParent) {
    return {longName, shortName, 0, helpText, needsParent, 0, nullptr, nullptr, nullptr, nullptr, 0};
}

}  // namespace

// Some help texts are stored with a double-quote character at each end; the
// editor shows them that way.
#define QUOTED(text) "\"" text "\""

// ---------------------------------------------------------------------------
// Parameter shapes shared across feature areas
namespace {
// Sizes fixed at compile time: kParams_Format has the 21 entries of the prefix, kParams_FormatInt
// 22, kParams_Int 1, kParams_IntInt 2, kParams_OptInt 1 and kParams_OptIntOptInt 2.
constinit auto kParams_Format = FormatParams();
constinit auto kParams_FormatInt = FormatParams(Req("int", Type::Integer));
// kParams_Int serves ShowMagicPopupMenu, IsTextEditInUse, and the skill queries that take a code,
// including GetSkillForm and ActorValueToStringC.
constinit auto kParams_Int = Params(Req("int", Type::Integer));
// kParams_IntInt serves the two "C" setters, of the governing attribute and of the specialization.
constinit auto kParams_IntInt = Params(Req("int", Type::Integer), Req("int", Type::Integer));
constinit auto kParams_OptInt = Params(Opt("int", Type::Integer));
// kParams_OptIntOptInt serves bvGetMenuActiveChildIndex and bvGetMapMarkers; kParams_OptInt serves
// bvGetCurrentQuests and GetLoadedFonts.
constinit auto kParams_OptIntOptInt = Params(Opt("int", Type::Integer), Opt("int", Type::Integer));
}  // namespace

// ---------------------------------------------------------------------------
// Test command
namespace {
// Seven parameters, all optional: an integer, then six floats.
constinit auto kParams_ZeltoTest = Params(Opt("arg1", Type::Integer), Opt("arg2", Type::Float), Opt("arg3", Type::Float),
                                          Opt("arg4", Type::Float), Opt("arg5", Type::Float), Opt("arg6", Type::Float),
                                          Opt("arg7", Type::Float));
}  // namespace

// Registered at 0x25D3, among the menu forwarders, with a Number result.
constinit CommandInfo kCommandInfo_Zelto_Test = Record("Zelto_Test", "", QUOTED("test function"), 0, kParams_ZeltoTest);

// ---------------------------------------------------------------------------
// Menu values. Child operations take the menu type, the child index and
// whether to count from the head; the active-tile operations take an integer
// they never read; the strings-tile operations an optional root.
namespace {
// The prefix plus three entries, 24 in all: two required integers and an optional one.
// bvGetMenuChildFloatValue, bvGetMenuChildStringValue, bvGetMenuChildHasTrait, bvGetMenuChildName
// and bvSetMenuChildStringValue all share it.
constinit auto kParams_MenuChild = FormatParams(Req("int", Type::Integer), Req("int", Type::Integer), Opt("int", Type::Integer));
// The float to set sits between the index and the optional integer, giving 25 entries.
constinit auto kParams_MenuChildSetFloat =
    FormatParams(Req("int", Type::Integer), Req("int", Type::Integer), Req("float", Type::Float), Opt("int", Type::Integer));
// The active-tile setter takes an integer, then the float to set: 23 entries.
constinit auto kParams_MenuActiveSetFloat = FormatParams(Req("int", Type::Integer), Req("float", Type::Float));
// kParams_MenuGlobal serves the global float and string getters and the global string setter.
// kParams_MenuGlobalSetFloat adds an optional float, so both of its own parameters may be left
// out.
constinit auto kParams_MenuGlobal = FormatParams(Opt("int", Type::Integer));
constinit auto kParams_MenuGlobalSetFloat = FormatParams(Opt("int", Type::Integer), Opt("float", Type::Float));
// Creating a float trait needs the integer, but the float may be omitted; creating a string trait
// uses kParams_FormatInt instead.
constinit auto kParams_MenuCreateFloat = FormatParams(Req("int", Type::Integer), Opt("float", Type::Float));
}  // namespace

// Registered at 0x25D6 with a Number result. Its string twin, built from the same table, is at
// 0x25D7 with a String result.
constinit CommandInfo kCommandInfo_bvGetMenuChildFloatValue =
    Record("bvGetMenuChildFloatValue", "", "returns a float value for the nth child in the specified menu component", 0,
           kParams_MenuChild);
// Registered at 0x25D8. Its table is the child table with the float to set inserted.
constinit CommandInfo kCommandInfo_bvSetMenuChildFloatValue =
    Record("bvSetMenuChildFloatValue", "", "sets a float value for the nth child in the specified menu component", 0,
           kParams_MenuChildSetFloat);
constinit CommandInfo kCommandInfo_bvGetMenuChildStringValue =
    Record("bvGetMenuChildStringValue", "", "returns a string value for the nth child in the specified menu component",
           0, kParams_MenuChild);
// Uses the getters' table, which has no string parameter of its own; the only text is the format
// string at index 0.
constinit CommandInfo kCommandInfo_bvSetMenuChildStringValue =
    Record("bvSetMenuChildStringValue", "", "sets a string value for the nth child in the specified menu component", 0,
           kParams_MenuChild);
constinit CommandInfo kCommandInfo_bvGetMenuChildHasTrait =
    Record("bvGetMenuChildHasTrait", "", "returns 1 if the specified trait exists in nth child", 0, kParams_MenuChild);
// Takes the child table like bvGetMenuChildHasTrait; the name comes back as a String result at
// 0x25DB.
constinit CommandInfo kCommandInfo_bvGetMenuChildName =
    Record("bvGetMenuChildName", "", "returns the name of the nth child in the specified menu component", 0,
           kParams_MenuChild);
constinit CommandInfo kCommandInfo_bvGetMenuChildCount =
    Record("bvGetMenuChildCount", "", "returns the child count of the specified menu component", 0, kParams_FormatInt);
// The float getter is at 0x25DF and the string getter at 0x25E0; both are built on
// kParams_FormatInt.
constinit CommandInfo kCommandInfo_bvGetMenuActiveFloatValue =
    Record("bvGetMenuActiveFloatValue", "", "returns a float value for the specified menu component", 0,
           kParams_FormatInt);
constinit CommandInfo kCommandInfo_bvSetMenuActiveFloatValue =
    Record("bvSetMenuActiveFloatValue", "", "sets a float value for the specified menu component", 0,
           kParams_MenuActiveSetFloat);
constinit CommandInfo kCommandInfo_bvGetMenuActiveStringValue =
    Record("bvGetMenuActiveStringValue", "", "returns a string value for the specified menu component", 0,
           kParams_FormatInt);
// Like bvSetMenuChildStringValue, this setter adds nothing to its getter's table; the format text
// is its only string.
constinit CommandInfo kCommandInfo_bvSetMenuActiveStringValue =
    Record("bvSetMenuActiveStringValue", "", "sets a string value for the specified menu component", 0,
           kParams_FormatInt);
// Not registered; its table follows the other active-tile queries.
constinit CommandInfo kCommandInfo_bvGetMenuActiveHasTrait =
    Record("bvGetMenuActiveHasTrait", "", "", 0, kParams_FormatInt);
constinit CommandInfo kCommandInfo_bvGetMenuGlobalFloatValue =
    Record("bvGetMenuGlobalFloatValue", "", "returns a float value from the global strings.xml file", 0,
           kParams_MenuGlobal);
// Registered at 0x26B0, the first opcode of the second block, with its getter following at 0x26B1.
constinit CommandInfo kCommandInfo_bvSetMenuGlobalFloatValue =
    Record("bvSetMenuGlobalFloatValue", "", "sets a float value from the global strings.xml file", 0,
           kParams_MenuGlobalSetFloat);
constinit CommandInfo kCommandInfo_bvGetMenuGlobalStringValue =
    Record("bvGetMenuGlobalStringValue", "", "returns a string value from the global strings.xml file", 0,
           kParams_MenuGlobal);
// Registered at 0x25EE, the last opcode of the first block.
constinit CommandInfo kCommandInfo_bvSetMenuGlobalStringValue =
    Record("bvSetMenuGlobalStringValue", "", "sets a string value from the global strings.xml file", 0,
           kParams_MenuGlobal);
constinit CommandInfo kCommandInfo_bvCreateMenuFloatValue =
    Record("bvCreateMenuFloatValue", "", "creates a numeric trait with the value in specified menu component", 0,
           kParams_MenuCreateFloat);
constinit CommandInfo kCommandInfo_bvCreateMenuStringValue =
    Record("bvCreateMenuStringValue", "", "creates a string trait with the value in specified menu component", 0,
           kParams_FormatInt);
// No formatted text: whether to count siblings of any name, and from the head.
constinit CommandInfo kCommandInfo_bvGetMenuActiveChildIndex =
    Record("bvGetMenuActiveChildIndex", "", "gets the child index for the active element", 0, kParams_OptIntOptInt);

// ---------------------------------------------------------------------------
// Forwarders to the extender's own commands (the called command parses the
// arguments, so each table matches that command's), and the message-box source
namespace {
// kParams_Quest serves bvSetActiveQuest, bvUncompleteQuest and bvGetQuestCompleted.
// kParams_OptQuest serves only bvSetMessageBoxSource, whose quest may be omitted.
constinit auto kParams_Quest = Params(Req("quest", Type::Quest));
constinit auto kParams_OptQuest = Params(Opt("quest", Type::Quest));
}  // namespace

// A record without a table comes from the second Record overload: count 0, table null.
constinit CommandInfo kCommandInfo_bvGetSelectedClass =
    Record("bvGetSelectedClass", "", "gets the selected class in the class menu", 0);
// Both class queries return a Form result, at 0x25D1 and 0x25D2.
constinit CommandInfo kCommandInfo_bvGetHighlightedClass =
    Record("bvGetHighlightedClass", "", "gets the highlighted class in the class menu", 0);
constinit CommandInfo kCommandInfo_bvGetEnchMenuBaseItem =
    Record("bvGetEnchMenuBaseItem", "", "gets the base item you are trying to enchant", 0);
// Takes nothing and returns a Form at 0x25E7.
constinit CommandInfo kCommandInfo_bvGetActiveQuest = Record("bvGetActiveQuest", "", "get the active quest", 0);
constinit CommandInfo kCommandInfo_bvSetActiveQuest =
    Record("bvSetActiveQuest", "", "set the active quest", 0, kParams_Quest);
// Array result at 0x25E6.
constinit CommandInfo kCommandInfo_bvGetCompletedQuests =
    Record("bvGetCompletedQuests", "", "gets an array with the completed quests", 0);
constinit CommandInfo kCommandInfo_bvUncompleteQuest =
    Record("bvUncompleteQuest", "", "uncompletes the quest", 0, kParams_Quest);
constinit CommandInfo kCommandInfo_bvGetQuestCompleted =
    Record("bvGetQuestCompleted", "", "gets if the quest is completed", 0, kParams_Quest);
// Its two optional integers reuse the shared kParams_OptIntOptInt, which bvGetMenuActiveChildIndex
// also uses.
constinit CommandInfo kCommandInfo_bvGetMapMarkers =
    Record("bvGetMapMarkers", "", "gets an array with map markers for the current world", 0, kParams_OptIntOptInt);
constinit CommandInfo kCommandInfo_bvSetMessageBoxSource =
    Record("bvSetMessageBoxSource", "", "sets the current messagebox associated script", 0, kParams_OptQuest);

// ---------------------------------------------------------------------------
// Quests
constinit CommandInfo kCommandInfo_bvGetCurrentQuests =
    Record("bvGetCurrentQuests", "", "gets an array with the active quests", 0, kParams_OptInt);
// No parameters. Registered at 0x25EB with an Array result, like bvGetCurrentQuests at 0x25E5.
constinit CommandInfo kCommandInfo_bvGetActiveQuestTargets =
    Record("bvGetActiveQuestTargets", "", "get the active quest targets", 0);

// ---------------------------------------------------------------------------
// XML insertion: both take the menu type and two optional integers
namespace {
// 24 entries: the 21 of the prefix, then the three listed.
constinit auto kParams_InsertXML =
    FormatParams(Req("int", Type::Integer), Opt("int", Type::Integer), Opt("int", Type::Integer));
}  // namespace

// The only record here with a non-empty short name.
constinit CommandInfo kCommandInfo_InsertXML =
    Record("InsertXML", "bvInsertXML", "inserts an XML file or string into the specified menu component", 0,
           kParams_InsertXML);
// Same table as InsertXML. Registered at 0x25EC, after the quest commands, rather than next to
// InsertXML at 0x25E4.
constinit CommandInfo kCommandInfo_InsertXMLTemplate =
    Record("InsertXMLTemplate", "", "inserts an xmltemplate in the specified menu component", 0, kParams_InsertXML);

// ---------------------------------------------------------------------------
// Tiles addressed by path below a root code
namespace {
// Every tile table starts with the format prefix and a required menuType at index 21.
// kParams_TileRoot ends there at 22 entries; kParams_TileSetString adds an optional integer,
// making 23.
constinit auto kParams_TileRoot = FormatParams(Req("menuType", Type::Integer));
// 24 entries, the last two optional.
constinit auto kParams_TileSetFloat =
    FormatParams(Req("menuType", Type::Integer), Opt("newFloat", Type::Float), Opt("canCreateNew", Type::Integer));
constinit auto kParams_TileSetString = FormatParams(Req("menuType", Type::Integer), Opt("canCreateNew", Type::Integer));
// Five required parameters after the prefix, 26 entries in all: the start and end values, the
// speed and the flags.
constinit auto kParams_TileFadeFloat =
    FormatParams(Req("menuType", Type::Integer), Req("startFloat", Type::Float), Req("endFloat", Type::Float),
                 Req("speedFloat", Type::Float), Req("fadeFlags", Type::Integer));
// tile_GetInfo and tile_GetName both use this table: menuType and whichInfo, both required, 23
// entries.
constinit auto kParams_TileInfo = FormatParams(Req("menuType", Type::Integer), Req("whichInfo", Type::Integer));
}  // namespace

// QUOTED joins three literals at compile time: QUOTED("a") is the same literal as "\"a\"", so the
// record holds one constant string.
constinit CommandInfo kCommandInfo_tile_GetFloat =
    Record("tile_GetFloat", "", QUOTED("gets a tile's float value"), 0, kParams_TileRoot);
constinit CommandInfo kCommandInfo_tile_GetString =
    Record("tile_GetString", "", QUOTED("gets a tile's string value"), 0, kParams_TileRoot);
constinit CommandInfo kCommandInfo_tile_HasTrait =
    Record("tile_HasTrait", "", QUOTED("returns true if the tile has the specified trait"), 0, kParams_TileRoot);
// tile_SetFloat is at 0x26C8 and tile_SetString at 0x26C9, each with its own table; tile_FadeFloat
// follows at 0x26CA.
constinit CommandInfo kCommandInfo_tile_SetFloat =
    Record("tile_SetFloat", "", QUOTED("sets a tile's float value"), 0, kParams_TileSetFloat);
constinit CommandInfo kCommandInfo_tile_FadeFloat =
    Record("tile_FadeFloat", "", QUOTED("fades a tile's float value from 'x' to 'y' in 'z' seconds"), 0,
           kParams_TileFadeFloat);
constinit CommandInfo kCommandInfo_tile_SetString =
    Record("tile_SetString", "", QUOTED("sets a tile's string value"), 0, kParams_TileSetString);
constinit CommandInfo kCommandInfo_tile_GetInfo =
    Record("tile_GetInfo", "", QUOTED("gets certain info on the tile"), 0, kParams_TileInfo);
// tile_GetName returns a String at 0x26CC from the same table that tile_GetInfo, at 0x26CB, uses
// for a Number.
constinit CommandInfo kCommandInfo_tile_GetName =
    Record("tile_GetName", "", QUOTED("gets name or path of the tile"), 0, kParams_TileInfo);
// Takes the same root table as tile_GetFloat. Its Number result is at 0x27CA, the last opcode of
// the third block.
constinit CommandInfo kCommandInfo_tile_GetVar =
    Record("tile_GetVar", "", QUOTED("returns an id that can be used to refer to that tile directly"), 0,
           kParams_TileRoot);

// ---------------------------------------------------------------------------
// Generic menu
namespace {
// A plain table without the format prefix: the path is a String parameter at index 0, and the
// closing id is optional.
constinit auto kParams_ShowGenericMenu = Params(Req("filePath", Type::String), Opt("closingID", Type::Integer));
}  // namespace

// ShowGenericMenu at 0x26B2 answers a Number, as does GetGenericButtonPressed at 0x26B5, which
// takes no parameters.
constinit CommandInfo kCommandInfo_ShowGenericMenu =
    Record("ShowGenericMenu", "", "opens the given GenericMenu", 0, kParams_ShowGenericMenu);
constinit CommandInfo kCommandInfo_GetGenericButtonPressed =
    Record("GetGenericButtonPressed", "", "returns the id of the last button that was pressed in the generic menu", 0);

// ---------------------------------------------------------------------------
// Menu event handlers: adding and removing take the same handler description
namespace {
// Five entries: an event id text, a script form, the menu type and two optional integers. The
// setter and the remover share it.
constinit auto kParams_MenuEventHandler =
    Params(Req("eventID", Type::String), Req("script", Type::Script), Req("menuType", Type::Integer), Opt("param1", Type::Integer),
           Opt("param2", Type::Integer));
}  // namespace

constinit CommandInfo kCommandInfo_SetMenuEventHandler =
    Record("SetMenuEventHandler", "", "sets an eventhandler with a menu", 0, kParams_MenuEventHandler);
constinit CommandInfo kCommandInfo_RemoveMenuEventHandler =
    Record("RemoveMenuEventHandler", "", "removes an eventhandler with a menu", 0, kParams_MenuEventHandler);
// No parameters. Registered at 0x26B8 with a String result.
constinit CommandInfo kCommandInfo_GetMenuEventType =
    Record("GetMenuEventType", "", "gets the current menu event type as a string", 0);

// ---------------------------------------------------------------------------
// Fonts
constinit CommandInfo kCommandInfo_GetFontLoaded =
    Record("GetFontLoaded", "", "gets the ID of the loaded font", 0, kParams_Format);
// GetLoadedFonts takes an optional integer; GetFontLoaded, above, takes only the format text,
// through kParams_Format.
constinit CommandInfo kCommandInfo_GetLoadedFonts =
    Record("GetLoadedFonts", "", "gets a stringmap with all loaded fonts and their IDs", 0, kParams_OptInt);

// ---------------------------------------------------------------------------
// Local and world map
namespace {
// The prefix, a required integer and an optional one; the static_assert below pins the size.
constinit auto kParams_UpdateLocalMap = FormatParams(Req("int", Type::Integer), Opt("int", Type::Integer));
// Three optional floats, with no format prefix.
constinit auto kParams_GetLocalMapSeen = Params(Opt("float", Type::Float), Opt("float", Type::Float), Opt("float", Type::Float));
// An optional worldspace and an optional integer. SetWorldMapData instead takes a required array
// id, passed as an Integer, before its optional worldspace.
constinit auto kParams_GetWorldMapData = Params(Opt("worldspace", Type::Worldspace), Opt("bMustRetnMap", Type::Integer));
constinit auto kParams_SetWorldMapData = Params(Req("arrayID", Type::Integer), Opt("worldspace", Type::Worldspace));
constinit auto kParams_GetWorldMapDoor = Params(Opt("bUseFinal", Type::Integer), Opt("worldspace", Type::Worldspace));
// An optional cell and an optional worldspace; ResetLocalMapSeen, which uses it, is listed in
// kUnregistered.
constinit auto kParams_ResetLocalMapSeen = Params(Opt("cell", Type::Cell), Opt("worldspace", Type::Worldspace));
// 1 format string + 20 variables + 2 own parameters = 23, so a change to the prefix or to this
// table stops the build here.
static_assert(kParams_UpdateLocalMap.size() == 23);
}  // namespace

// Registered at 0x26BA with a Number result.
constinit CommandInfo kCommandInfo_UpdateLocalMap =
    Record("UpdateLocalMap", "", QUOTED("shows the localmap in the specified menu component"), 0,
           kParams_UpdateLocalMap);
// Adjacent literals join, so the help text holds six tab characters between "would be " and
// "seen", all inside the quotes QUOTED adds.
constinit CommandInfo kCommandInfo_GetLocalMapSeen =
    Record("GetLocalMapSeen", "",
           QUOTED("returns value between 1 and 4 depending on if a certain area would be "
                  "\t\t\t\t\t\t"
                  "seen on the localmap, when called on a reference its position is used instead."),
           0, kParams_GetLocalMapSeen);
// Registered at 0x26BC with an Array result; the setter at 0x26BF carries the same help text.
constinit CommandInfo kCommandInfo_GetWorldMapData =
    Record("GetWorldMapData", "", "returns a stringmap with info on the current worldmap", 0, kParams_GetWorldMapData);
constinit CommandInfo kCommandInfo_SetWorldMapData =
    Record("SetWorldMapData", "", "returns a stringmap with info on the current worldmap", 0, kParams_SetWorldMapData);
// Returns a Form at 0x26C0.
constinit CommandInfo kCommandInfo_GetWorldMapDoor =
    Record("GetWorldMapDoor", "", "returns the doorway leading to the worldmap", 0, kParams_GetWorldMapDoor);
constinit CommandInfo kCommandInfo_ResetLocalMapSeen =
    Record("ResetLocalMapSeen", "", QUOTED("resets the explored status of a cell or worldspace."), 0,
           kParams_ResetLocalMapSeen);

// ---------------------------------------------------------------------------
// Magic pop-up, training and level-up menus
namespace {
// Skill and level are required; cost is optional.
constinit auto kParams_ShowTrainingMenu =
    Params(Req("skill", Type::Integer), Req("level", Type::Integer), Opt("cost", Type::Integer));
}  // namespace

// Takes a single required integer, through the shared kParams_Int.
constinit CommandInfo kCommandInfo_ShowMagicPopupMenu =
    Record("ShowMagicPopupMenu", "", "shows or hides the MagicPopup menu", 0, kParams_Int);
// Registered at 0x26B4; the three training-menu getters, which take nothing, sit at 0x27C4 to
// 0x27C6.
constinit CommandInfo kCommandInfo_ShowTrainingMenu =
    Record("ShowTrainingMenu", "", "shows or hides the MagicPopup menu", 0, kParams_ShowTrainingMenu);
constinit CommandInfo kCommandInfo_GetTrainingMenuSkill =
    Record("GetTrainingMenuSkill", "", "returns the training skill used by the training menu", 0);
constinit CommandInfo kCommandInfo_GetTrainingMenuLevel =
    Record("GetTrainingMenuLevel", "", "returns the training level used by the current training menu", 0);
constinit CommandInfo kCommandInfo_GetTrainingMenuCost =
    Record("GetTrainingMenuCost", "", "returns the training cost used by the current training menu", 0);
// No parameters. Registered at 0x27BF in the skills block.
constinit CommandInfo kCommandInfo_ShowLevelUpMenu = Record("ShowLevelUpMenu", "", "shows the levelup menu", 0);

// ---------------------------------------------------------------------------
// Mouse and text input
namespace {
// The axis uses the Axis type id 8; an optional integer may follow it.
constinit auto kParams_GetMousePos = Params(Req("axis", Type::Axis), Opt("int", Type::Integer));
// SetTextEditString adds one optional integer after the format prefix, 22 entries.
// GetMousePosInText adds a required and an optional integer, 23 entries, and is listed in
// kUnregistered.
constinit auto kParams_SetTextEditString = FormatParams(Opt("int", Type::Integer));
constinit auto kParams_GetMousePosInText = FormatParams(Req("int", Type::Integer), Opt("int", Type::Integer));
}  // namespace

// Registered at 0x26BE with a Number result; the image getter and setter sit at 0x26CE and 0x26CF.
constinit CommandInfo kCommandInfo_GetMousePos =
    Record("GetMousePos", "", "gets the position of the cursor during menumode", 0, kParams_GetMousePos);
constinit CommandInfo kCommandInfo_GetMouseImage =
    Record("GetMouseImage", "", "gets the image file used for the cursor", 0);
// Takes only the format text, through kParams_Format (21 entries), as ShowTextEditMenu below does.
constinit CommandInfo kCommandInfo_SetMouseImage =
    Record("SetMouseImage", "", "sets the image file used for the cursor", 0, kParams_Format);
constinit CommandInfo kCommandInfo_IsTextEditInUse =
    Record("IsTextEditInUse", "", "return true if the menu has an active textedit box", 0, kParams_Int);
// GetTextEditString and GetTextEditBox both return a String, at 0x26C1 and 0x26CD.
constinit CommandInfo kCommandInfo_GetTextEditString =
    Record("GetTextEditString", "", "returns the text for the current or most recent textedit box", 0);
constinit CommandInfo kCommandInfo_SetTextEditString =
    Record("SetTextEditString", "", "sets the text for the current textedit box", 0, kParams_SetTextEditString);
constinit CommandInfo kCommandInfo_GetTextEditBox =
    Record("GetTextEditBox", "", "returns the component for the current textedit box", 0);
// Registered at 0x26C2, just before the setter at 0x26C3.
constinit CommandInfo kCommandInfo_ShowTextEditMenu =
    Record("ShowTextEditMenu", "", "shows the textedit menu", 0, kParams_Format);
constinit CommandInfo kCommandInfo_GetMousePosInText =
    Record("GetMousePosInText", "", "gets the position of the cursor in the text based on where the mouse is hovering",
           0, kParams_GetMousePosInText);

// ---------------------------------------------------------------------------
// Skills. A "C" command takes the skill as an actor-value code, an "F"
// command as a form (skill form or actor-value token).
namespace {
// Each "F" table matches its "C" twin entry for entry, with an InventoryObject (type id 3) where
// the twin has the integer skill. Most pairs differ at index 0; kParams_SetIncrementC and
// kParams_SetIncrementF differ at index 1, because the new value comes first.
constinit auto kParams_AvToken = Params(Req("avToken", Type::InventoryObject));
// The skill code is required; index and howManyTimes are optional, the latter a Float.
constinit auto kParams_SkillUseC = Params(Req("skill", Type::Integer), Opt("index", Type::Integer), Opt("howManyTimes", Type::Float));
constinit auto kParams_SkillUseF =
    Params(Req("avToken", Type::InventoryObject), Opt("index", Type::Integer), Opt("howManyTimes", Type::Float));
// The experience amount is a required Float; the advances are a required Integer.
constinit auto kParams_ExperienceC = Params(Req("skill", Type::Integer), Req("amount", Type::Float));
constinit auto kParams_ExperienceF = Params(Req("avToken", Type::InventoryObject), Req("amount", Type::Float));
constinit auto kParams_AdvancesC = Params(Req("skill", Type::Integer), Req("advances", Type::Integer));
constinit auto kParams_AdvancesF = Params(Req("avToken", Type::InventoryObject), Req("advances", Type::Integer));
// Only the skill is required for the increment getters; the index may be left out.
constinit auto kParams_IncrementC = Params(Req("skill", Type::Integer), Opt("index", Type::Integer));
constinit auto kParams_IncrementF = Params(Req("avToken", Type::InventoryObject), Opt("index", Type::Integer));
// nuVal comes first here, so the skill is at index 1, not at 0 as in the other skill tables.
constinit auto kParams_SetIncrementC = Params(Req("nuVal", Type::Float), Req("skill", Type::Integer), Opt("index", Type::Integer));
constinit auto kParams_SetIncrementF =
    Params(Req("nuVal", Type::Float), Req("avToken", Type::InventoryObject), Opt("index", Type::Integer));
// The "C" attribute and specialization setters reuse kParams_IntInt; only the "F" kind needs
// tables of its own.
constinit auto kParams_AttributeF = Params(Req("avToken", Type::InventoryObject), Req("attribute", Type::Integer));
constinit auto kParams_SpecializationF = Params(Req("avToken", Type::InventoryObject), Req("specialization", Type::Integer));
// The NPC is optional for GetTrainerSkill; SetTrainerSkillC requires the skill code first.
constinit auto kParams_Trainer = Params(Opt("npc", Type::NPC));
constinit auto kParams_SetTrainer = Params(Req("skill", Type::Integer), Opt("npc", Type::NPC));
// The book is optional for GetBookSkillTaught; the setter puts a required value before it.
constinit auto kParams_Book = Params(Opt("book", Type::InventoryObject));
constinit auto kParams_SetBook = Params(Req("value", Type::Integer), Opt("book", Type::InventoryObject));
// One required String, used only by StringToActorValue, which is listed in kUnregistered.
constinit auto kParams_Text = Params(Req("string", Type::String));
}  // namespace

// Player progress
constinit CommandInfo kCommandInfo_IncrementPlayerSkillUseC =
    Record("IncrementPlayerSkillUseC", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseC);
// The "F" records here are registered, at 0x27B1 and 0x27B2; their "C" twins are listed in
// kOverrides instead.
constinit CommandInfo kCommandInfo_IncrementPlayerSkillUseF =
    Record("IncrementPlayerSkillUseF", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseF);
constinit CommandInfo kCommandInfo_TriggerPlayerSkillUseC =
    Record("TriggerPlayerSkillUseC", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseC);
constinit CommandInfo kCommandInfo_TriggerPlayerSkillUseF =
    Record("TriggerPlayerSkillUseF", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseF);
constinit CommandInfo kCommandInfo_ModPlayerSkillExpC =
    Record("ModPlayerSkillExpC", "", QUOTED("adjusts the given skill experience by the specified amount"), 0,
           kParams_ExperienceC);
constinit CommandInfo kCommandInfo_ModPlayerSkillExpF =
    Record("ModPlayerSkillExpF", "", QUOTED("adjusts the given skill experience by the specified amount"), 0,
           kParams_ExperienceF);
// The getters take the code through the shared kParams_Int and the form through kParams_AvToken.
constinit CommandInfo kCommandInfo_GetPlayerSkillUseC =
    Record("GetPlayerSkillUseC", "", QUOTED("returns the player's experience for the given skill"), 0, kParams_Int);
constinit CommandInfo kCommandInfo_GetPlayerSkillUseF =
    Record("GetPlayerSkillUseF", "", QUOTED("returns the player's experience for the given skill"), 0,
           kParams_AvToken);
constinit CommandInfo kCommandInfo_GetPlayerSkillAdvancesC =
    Record("GetPlayerSkillAdvancesC", "", QUOTED("returns the number of advances for the given skill"), 0,
           kParams_Int);
constinit CommandInfo kCommandInfo_GetPlayerSkillAdvancesF =
    Record("GetPlayerSkillAdvancesF", "", QUOTED("returns the number of advances for the given skill"), 0,
           kParams_AvToken);
constinit CommandInfo kCommandInfo_SetPlayerSkillAdvancesC =
    Record("SetPlayerSkillAdvancesC", "", QUOTED("sets the number of advances for the given skill"), 0,
           kParams_AdvancesC);
constinit CommandInfo kCommandInfo_SetPlayerSkillAdvancesF =
    Record("SetPlayerSkillAdvancesF", "", QUOTED("sets the number of advances for the given skill"), 0,
           kParams_AdvancesF);
// Registered at 0x27C1 and also listed in kOverrides, yet it goes into the record list only once.
constinit CommandInfo kCommandInfo_GetRequiredSkillExpC =
    Record("GetRequiredSkillExpC", "", QUOTED("returns the amount of experience needed to increase the skill"), 0,
           kParams_Int);
constinit CommandInfo kCommandInfo_GetRequiredSkillExpF =
    Record("GetRequiredSkillExpF", "", QUOTED("returns the amount of experience needed to increase the skill"), 0,
           kParams_AvToken);

// Skill forms
constinit CommandInfo kCommandInfo_GetSkillUseIncrementC =
    Record("GetSkillUseIncrementC", "", QUOTED("returns the skill experience use increment for the specified skill"),
           0, kParams_IncrementC);
constinit CommandInfo kCommandInfo_GetSkillUseIncrementF =
    Record("GetSkillUseIncrementF", "", QUOTED("returns the skill experience use increment for the specified skill"),
           0, kParams_IncrementF);
constinit CommandInfo kCommandInfo_SetSkillUseIncrementC =
    Record("SetSkillUseIncrementC", "", QUOTED("sets the skill experience use increment for the specified skill"), 0,
           kParams_SetIncrementC);
constinit CommandInfo kCommandInfo_SetSkillUseIncrementF =
    Record("SetSkillUseIncrementF", "", QUOTED("sets the skill experience use increment for the specified skill"), 0,
           kParams_SetIncrementF);
constinit CommandInfo kCommandInfo_GetSkillGoverningAttributeC =
    Record("GetSkillGoverningAttributeC", "",
           QUOTED("returns the governing attribute of a skill passed as an actor value code"), 0, kParams_Int);
constinit CommandInfo kCommandInfo_GetSkillGoverningAttributeF =
    Record("GetSkillGoverningAttributeF", "",
           QUOTED("returns the governing attribute of a skill passed as an actor value code"), 0, kParams_AvToken);
constinit CommandInfo kCommandInfo_SetSkillGoverningAttributeC =
    Record("SetSkillGoverningAttributeC", "", QUOTED("sets the governing attribute of a skill"), 0, kParams_IntInt);
constinit CommandInfo kCommandInfo_SetSkillGoverningAttributeF =
    Record("SetSkillGoverningAttributeF", "", QUOTED("sets the governing attribute of a skill"), 0,
           kParams_AttributeF);
// The "C" getter and setter of the specialization are both registered, at 0x27C2 and 0x27C3, and
// both are listed in kOverrides.
constinit CommandInfo kCommandInfo_GetSkillSpecializationC =
    Record("GetSkillSpecializationC", "", QUOTED("returns the skills specialization"), 0, kParams_Int);
constinit CommandInfo kCommandInfo_GetSkillSpecializationF =
    Record("GetSkillSpecializationF", "", QUOTED("returns the skills specialization"), 0, kParams_AvToken);
constinit CommandInfo kCommandInfo_SetSkillSpecializationC =
    Record("SetSkillSpecializationC", "", QUOTED("sets the skills specialization"), 0, kParams_IntInt);
constinit CommandInfo kCommandInfo_SetSkillSpecializationF =
    Record("SetSkillSpecializationF", "", QUOTED("sets the skills specialization"), 0, kParams_SpecializationF);

// Codes, forms and lists of skills
constinit CommandInfo kCommandInfo_GetSkillCode =
    Record("GetSkillCode", "", QUOTED("returns the code for the given avToken, to be used with the various 'C' commands"),
           0, kParams_AvToken);
// Registered at 0x27C7 with a Form result; GetSkillCode is at 0x27B0 with a Number result.
constinit CommandInfo kCommandInfo_GetSkillForm =
    Record("GetSkillForm", "", QUOTED("returns the skill form for the given code"), 0, kParams_Int);
// No parameters. Registered at 0x27BE with an Array result.
constinit CommandInfo kCommandInfo_GetAllSkills =
    Record("GetAllSkills", "", QUOTED("returns an array of codes for all skills, default and extended."), 0);
// Listed only in kOverrides, with no opcode of its own.
constinit CommandInfo kCommandInfo_ActorValueToStringC =
    Record("ActorValueToStringC", "", QUOTED("returns the name of the specified actor value code."), 0, kParams_Int);
// Kept with its table and execute function, but scripts never reach it.
constinit CommandInfo kCommandInfo_StringToActorValue =
    Record("StringToActorValue", "", QUOTED("returns the actor value for the specified string."), 0, kParams_Text);

// Trainers and books
constinit CommandInfo kCommandInfo_GetTrainerSkill =
    Record("GetTrainerSkill", "", QUOTED("returns the skill in which the actor offers training"), 0, kParams_Trainer);
// Registered at 0x27C0 and listed in kOverrides; GetTrainerSkill, above, is listed in kOverrides
// alone.
constinit CommandInfo kCommandInfo_SetTrainerSkillC =
    Record("SetTrainerSkillC", "", QUOTED("sets the skill in which the NPC offers training"), 0, kParams_SetTrainer);
constinit CommandInfo kCommandInfo_GetBookSkillTaught =
    Record("GetBookSkillTaught", "", QUOTED("returns the skill the calling book or passed reference teaches."), 0,
           kParams_Book);
// Neither book record is registered; both are listed in kOverrides.
constinit CommandInfo kCommandInfo_SetBookSkillTaught =
    Record("SetBookSkillTaught", "", QUOTED("sets the skill the book teaches."), 0, kParams_SetBook);

// Mastery: these must be called on an actor
constinit CommandInfo kCommandInfo_GetAVSkillMasteryLevelC =
    Record("GetAVSkillMasteryLevelC", "",
           QUOTED("alternate version of GetAVSkillMasteryLevel taking an actor value for the skill."), 1, kParams_Int);
// These two records pass 1 as needsParent, where every other record passes 0. The "C" record is
// registered at 0x27C8 and the "F" record at 0x27C9.
constinit CommandInfo kCommandInfo_GetAVSkillMasteryLevelF =
    Record("GetAVSkillMasteryLevelF", "",
           QUOTED("alternate version of GetAVSkillMasteryLevel taking an avtoken for the skill."), 1, kParams_AvToken);

#undef QUOTED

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

// Records kept with their tables but given no opcode; BuildRecordList still puts them in the
// record list, after the registered ones. With the null check below, the assertions hold this list
// at exactly these four entries.
constexpr CommandInfo* kUnregistered[kUnregisteredCount] = {
    &kCommandInfo_bvGetMenuActiveHasTrait,
    &kCommandInfo_ResetLocalMapSeen,
    &kCommandInfo_GetMousePosInText,
    &kCommandInfo_StringToActorValue,
};

// Nineteen records, five of which are also in kRegistrations, as marked. BuildRecordList adds only
// the other fourteen, so each record enters the list once.
constexpr CommandInfo* kOverrides[kOverrideCount] = {
    &kCommandInfo_IncrementPlayerSkillUseC,
    &kCommandInfo_TriggerPlayerSkillUseC,
    &kCommandInfo_ModPlayerSkillExpC,
    &kCommandInfo_GetPlayerSkillUseC,
    &kCommandInfo_GetPlayerSkillAdvancesC,
    &kCommandInfo_SetPlayerSkillAdvancesC,
    &kCommandInfo_GetRequiredSkillExpC,  // also registered
    &kCommandInfo_GetSkillUseIncrementC,
    &kCommandInfo_SetSkillUseIncrementC,
    &kCommandInfo_GetSkillGoverningAttributeC,
    &kCommandInfo_SetSkillGoverningAttributeC,
    &kCommandInfo_GetSkillSpecializationC,  // also registered
    &kCommandInfo_SetSkillSpecializationC,  // also registered
    &kCommandInfo_ActorValueToStringC,
    &kCommandInfo_GetBookSkillTaught,
    &kCommandInfo_SetBookSkillTaught,
    &kCommandInfo_GetTrainerSkill,
    &kCommandInfo_SetTrainerSkillC,         // also registered
    &kCommandInfo_GetAVSkillMasteryLevelC,  // also registered
};

namespace {

// A fixed array of kRecordCount slots, with the number of records offered. That number may run
// past the slots while the list is built, and the assertion on count catches it.
struct RecordList {
    CommandInfo* entries[kRecordCount];
    uint32_t count;
};

// A pointer comparison over all 90 registrations, called only while kAllRecords is built at
// compile time.
constexpr bool IsRegistered(const CommandInfo* info) {
    for (const Registration& r : kRegistrations)
        if (r.info == info) return true;
    return false;
}

// Order: the 90 registered records in table order, then the 4 unregistered ones, then the
// overrides that are not registered. That is 90 + 4 + 14 = 108 records, which must equal
// kRecordCount.
constexpr RecordList BuildRecordList() {
    RecordList list{};
    auto add = [&list](CommandInfo* info) {
        // Writes only while a slot is free but counts every record, so too many records show up as
        // a count above kRecordCount instead of a write past the array.
        if (list.count < kRecordCount) list.entries[list.count] = info;
        ++list.count;
    };
    // The registered records come first, in kRegistrations order, so the first 90 entries run in
    // opcode order.
    for (const Registration& r : kRegistrations) add(r.info);
    for (CommandInfo* info : kUnregistered) add(info);
    // Overrides that also carry an opcode were already added by the first loop; IsRegistered skips
    // them.
    for (CommandInfo* info : kOverrides)
        if (!IsRegistered(info)) add(info);
    return list;
}

// Being constexpr, the list is a constant built during compilation.
constexpr RecordList kAllRecords = BuildRecordList();

// The opcodes run in three unbroken blocks of 31, 32 and 27 commands.
constexpr bool OpcodesAreInBlocks() {
    // Block bounds: 0x25D0 plus 31 entries ends at 0x25EE, 0x26B0 plus 32 at 0x26CF, and 0x27B0
    // plus 27 at 0x27CA.
    constexpr struct {
        uint32_t first;
        uint32_t count;
    } blocks[] = {{0x25D0, 31}, {0x26B0, 32}, {0x27B0, 27}};
    // index walks kRegistrations in order while i walks each block, so entry 31 must carry 0x26B0
    // and entry 63 must carry 0x27B0. A gap, a swap or a short table returns false.
    uint32_t index = 0;
    // The blocks are walked in the order listed, so they must appear in kRegistrations in that
    // same order.
    for (const auto& block : blocks)
        for (uint32_t i = 0; i < block.count; ++i, ++index)
            if (index >= kRegistrationCount || kRegistrations[index].opcode != block.first + i) return false;
    // After 31 + 32 + 27 = 90 checks, index must equal kRegistrationCount, so the table can hold
    // no entries beyond the blocks.
    return index == kRegistrationCount;
}

// Compares every pair, 108 × 107 / 2 = 5778 comparisons, all at compile time. A null entry, such
// as a zero-filled slot in a list declared longer than its initialisers, also fails.
constexpr bool EveryRecordOnce() {
    for (uint32_t i = 0; i < kAllRecords.count; ++i) {
        if (kAllRecords.entries[i] == nullptr) return false;
        for (uint32_t j = i + 1; j < kAllRecords.count; ++j)
            if (kAllRecords.entries[i] == kAllRecords.entries[j]) return false;
    }
    return true;
}

// These three checks stop the build if an opcode moves, if the list size differs from
// kRecordCount, or if a record is null or appears twice.
static_assert(OpcodesAreInBlocks());
static_assert(kAllRecords.count == kRecordCount);
static_assert(EveryRecordOnce());

}  // namespace

// Only the first RecordCount() entries are valid. The array has static storage, so the pointer may
// be kept.
CommandInfo* const* AllRecords() { return kAllRecords.entries; }

// Always kRecordCount, as the assertion above proves.
uint32_t RecordCount() { return kAllRecords.count; }

}  // namespace PluginCore::Commands
