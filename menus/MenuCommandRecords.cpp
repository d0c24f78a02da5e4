// The menu and font components' command records: names, help texts, parameter tables.
#include "MenuCommandRecords.h"

#include "commands/CommandParams.h"

namespace PluginCore::Commands {
namespace {
namespace Type = ParamType;
}  // namespace
// ---------------------------------------------------------------------------
// Menu values. Child operations take the menu type, the child index and
// whether to count from the head; the active-tile operations take an integer
// they never read; the strings-tile operations an optional root.
namespace {
// Five child records share this table: the float getter, both string operations, the trait test
// and the name query. The string setter therefore parses the same arguments as the getters, with
// no string entry of its own.
constinit auto kParams_MenuChild = FormatParams(Req("int", Type::Integer), Req("int", Type::Integer), Opt("int", Type::Integer));
// The float sits between the child index and the optional count-from-head flag. The flag stays
// last, so a line that gives the float but no flag still parses.
constinit auto kParams_MenuChildSetFloat =
    FormatParams(Req("int", Type::Integer), Req("int", Type::Integer), Req("float", Type::Float), Opt("int", Type::Integer));
// Unlike the active-tile getters, which use kParams_FormatInt, the setter needs the integer and
// then the float. Both are required, so a line without a float is refused.
constinit auto kParams_MenuActiveSetFloat = FormatParams(Req("int", Type::Integer), Req("float", Type::Float));
// The getters and string setter of the strings tile share this table, so each of them can be
// called with no argument at all.
constinit auto kParams_MenuGlobal = FormatParams(Opt("int", Type::Integer));
// Both entries are optional, so a line with neither the root nor the float still parses; whatever
// value is then used is decided by the execute function, not here.
constinit auto kParams_MenuGlobalSetFloat = FormatParams(Opt("int", Type::Integer), Opt("float", Type::Float));
// Only the float creator has its own table: a required integer, then an optional float. The string
// creator takes kParams_FormatInt instead.
constinit auto kParams_MenuCreateFloat = FormatParams(Req("int", Type::Integer), Opt("float", Type::Float));
}  // namespace

// Each Record gives the command name, an empty second string, the help text, a zero and, where
// there is one, the parameter table. The header binds these records to execute functions, so the
// table must match what that function extracts.
constinit CommandInfo kCommandInfo_bvGetMenuChildFloatValue =
    Record("bvGetMenuChildFloatValue", "", "returns a float value for the nth child in the specified menu component", 0,
           kParams_MenuChild);
constinit CommandInfo kCommandInfo_bvSetMenuChildFloatValue =
    Record("bvSetMenuChildFloatValue", "", "sets a float value for the nth child in the specified menu component", 0,
           kParams_MenuChildSetFloat);
constinit CommandInfo kCommandInfo_bvGetMenuChildStringValue =
    Record("bvGetMenuChildStringValue", "", "returns a string value for the nth child in the specified menu component",
           0, kParams_MenuChild);
constinit CommandInfo kCommandInfo_bvSetMenuChildStringValue =
    Record("bvSetMenuChildStringValue", "", "sets a string value for the nth child in the specified menu component", 0,
           kParams_MenuChild);
constinit CommandInfo kCommandInfo_bvGetMenuChildHasTrait =
    Record("bvGetMenuChildHasTrait", "", "returns 1 if the specified trait exists in nth child", 0, kParams_MenuChild);
constinit CommandInfo kCommandInfo_bvGetMenuChildName =
    Record("bvGetMenuChildName", "", "returns the name of the nth child in the specified menu component", 0,
           kParams_MenuChild);
// The count takes kParams_FormatInt rather than kParams_MenuChild, because it needs no child index
// and no count-from-head flag.
constinit CommandInfo kCommandInfo_bvGetMenuChildCount =
    Record("bvGetMenuChildCount", "", "returns the child count of the specified menu component", 0, kParams_FormatInt);
// The active-tile getters and string setter parse through kParams_FormatInt. Only the float setter
// differs, because it needs an extra float.
constinit CommandInfo kCommandInfo_bvGetMenuActiveFloatValue =
    Record("bvGetMenuActiveFloatValue", "", "returns a float value for the specified menu component", 0,
           kParams_FormatInt);
constinit CommandInfo kCommandInfo_bvSetMenuActiveFloatValue =
    Record("bvSetMenuActiveFloatValue", "", "sets a float value for the specified menu component", 0,
           kParams_MenuActiveSetFloat);
constinit CommandInfo kCommandInfo_bvGetMenuActiveStringValue =
    Record("bvGetMenuActiveStringValue", "", "returns a string value for the specified menu component", 0,
           kParams_FormatInt);
constinit CommandInfo kCommandInfo_bvSetMenuActiveStringValue =
    Record("bvSetMenuActiveStringValue", "", "sets a string value for the specified menu component", 0,
           kParams_FormatInt);
// Not registered; its table follows the other active-tile queries.
constinit CommandInfo kCommandInfo_bvGetMenuActiveHasTrait =
    Record("bvGetMenuActiveHasTrait", "", "", 0, kParams_FormatInt);
// The four strings-tile records pair kParams_MenuGlobal with their getters and string setter, and
// kParams_MenuGlobalSetFloat with the float setter alone.
constinit CommandInfo kCommandInfo_bvGetMenuGlobalFloatValue =
    Record("bvGetMenuGlobalFloatValue", "", "returns a float value from the global strings.xml file", 0,
           kParams_MenuGlobal);
constinit CommandInfo kCommandInfo_bvSetMenuGlobalFloatValue =
    Record("bvSetMenuGlobalFloatValue", "", "sets a float value from the global strings.xml file", 0,
           kParams_MenuGlobalSetFloat);
constinit CommandInfo kCommandInfo_bvGetMenuGlobalStringValue =
    Record("bvGetMenuGlobalStringValue", "", "returns a string value from the global strings.xml file", 0,
           kParams_MenuGlobal);
constinit CommandInfo kCommandInfo_bvSetMenuGlobalStringValue =
    Record("bvSetMenuGlobalStringValue", "", "sets a string value from the global strings.xml file", 0,
           kParams_MenuGlobal);
constinit CommandInfo kCommandInfo_bvCreateMenuFloatValue =
    Record("bvCreateMenuFloatValue", "", "creates a numeric trait with the value in specified menu component", 0,
           kParams_MenuCreateFloat);
// The string creator parses like the active-tile getters, while the float creator has a table of
// its own.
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
// These tables use Params, not FormatParams, so a quest argument is parsed directly with no
// formatted text in front of it.
constinit auto kParams_Quest = Params(Req("quest", Type::Quest));
constinit auto kParams_OptQuest = Params(Opt("quest", Type::Quest));
}  // namespace

// A record with no table takes no arguments. The called command parses the line itself, so an
// empty table here means that command takes none either.
constinit CommandInfo kCommandInfo_bvGetSelectedClass =
    Record("bvGetSelectedClass", "", "gets the selected class in the class menu", 0);
constinit CommandInfo kCommandInfo_bvGetHighlightedClass =
    Record("bvGetHighlightedClass", "", "gets the highlighted class in the class menu", 0);
constinit CommandInfo kCommandInfo_bvGetEnchMenuBaseItem =
    Record("bvGetEnchMenuBaseItem", "", "gets the base item you are trying to enchant", 0);
constinit CommandInfo kCommandInfo_bvGetActiveQuest = Record("bvGetActiveQuest", "", "get the active quest", 0);
// The setter, the uncompleter and the completion test all require a quest. Only the message-box
// source, which uses kParams_OptQuest, accepts a line without one.
constinit CommandInfo kCommandInfo_bvSetActiveQuest =
    Record("bvSetActiveQuest", "", "set the active quest", 0, kParams_Quest);
constinit CommandInfo kCommandInfo_bvGetCompletedQuests =
    Record("bvGetCompletedQuests", "", "gets an array with the completed quests", 0);
constinit CommandInfo kCommandInfo_bvUncompleteQuest =
    Record("bvUncompleteQuest", "", "uncompletes the quest", 0, kParams_Quest);
constinit CommandInfo kCommandInfo_bvGetQuestCompleted =
    Record("bvGetQuestCompleted", "", "gets if the quest is completed", 0, kParams_Quest);
// Both integers are optional, so the plain command name is a valid line.
constinit CommandInfo kCommandInfo_bvGetMapMarkers =
    Record("bvGetMapMarkers", "", "gets an array with map markers for the current world", 0, kParams_OptIntOptInt);
constinit CommandInfo kCommandInfo_bvSetMessageBoxSource =
    Record("bvSetMessageBoxSource", "", "sets the current messagebox associated script", 0, kParams_OptQuest);

// ---------------------------------------------------------------------------
// Quests
constinit CommandInfo kCommandInfo_bvGetCurrentQuests =
    Record("bvGetCurrentQuests", "", "gets an array with the active quests", 0, kParams_OptInt);
// The target query takes no arguments, while the current-quests query accepts an optional integer.
constinit CommandInfo kCommandInfo_bvGetActiveQuestTargets =
    Record("bvGetActiveQuestTargets", "", "get the active quest targets", 0);

// ---------------------------------------------------------------------------
// Generic menu
namespace {
// The file path is required and the closing ID is optional, so a line that names only the file
// opens it.
constinit auto kParams_ShowGenericMenu = Params(Req("filePath", Type::String), Opt("closingID", Type::Integer));
}  // namespace

constinit CommandInfo kCommandInfo_ShowGenericMenu =
    Record("ShowGenericMenu", "", "opens the given GenericMenu", 0, kParams_ShowGenericMenu);
// The button query takes no arguments; it only reads the ID of the last button pressed.
constinit CommandInfo kCommandInfo_GetGenericButtonPressed =
    Record("GetGenericButtonPressed", "", "returns the id of the last button that was pressed in the generic menu", 0);

// ---------------------------------------------------------------------------
// Menu event handlers: adding and removing take the same handler description
namespace {
// ExtractHandler in the event commands reads these five arguments in this order. A missing param1
// becomes an ID filter of 0 and a missing param2 a name mode of 1. A menuType of 0, or a form that
// is not a script, refuses the line.
constinit auto kParams_MenuEventHandler =
    Params(Req("eventID", Type::String), Req("script", Type::Script), Req("menuType", Type::Integer), Opt("param1", Type::Integer),
           Opt("param2", Type::Integer));
}  // namespace

// Adding and removing share one table, so the handler that RemoveHandler builds is compared field
// by field with the one SetHandler stored.
constinit CommandInfo kCommandInfo_SetMenuEventHandler =
    Record("SetMenuEventHandler", "", "sets an eventhandler with a menu", 0, kParams_MenuEventHandler);
constinit CommandInfo kCommandInfo_RemoveMenuEventHandler =
    Record("RemoveMenuEventHandler", "", "removes an eventhandler with a menu", 0, kParams_MenuEventHandler);
// The event-type query takes no arguments; its string result comes from
// EventHandlers::GetCurrentEventName.
constinit CommandInfo kCommandInfo_GetMenuEventType =
    Record("GetMenuEventType", "", "gets the current menu event type as a string", 0);

// ---------------------------------------------------------------------------
// Fonts
constinit CommandInfo kCommandInfo_GetFontLoaded =
    Record("GetFontLoaded", "", "gets the ID of the loaded font", 0, kParams_Format);
// GetFontLoaded takes only formatted text, while GetLoadedFonts takes an optional integer.
constinit CommandInfo kCommandInfo_GetLoadedFonts =
    Record("GetLoadedFonts", "", "gets a stringmap with all loaded fonts and their IDs", 0, kParams_OptInt);

// ---------------------------------------------------------------------------
// Local and world map
namespace {
// The formatted text names the component. After it come a required integer and an optional one, so
// the local map can be drawn with the second integer left out.
constinit auto kParams_UpdateLocalMap = FormatParams(Req("int", Type::Integer), Opt("int", Type::Integer));
// All three floats are optional.
constinit auto kParams_GetLocalMapSeen = Params(Opt("float", Type::Float), Opt("float", Type::Float), Opt("float", Type::Float));
// Both arguments are optional: the worldspace and the integer flag can each be left out.
constinit auto kParams_GetWorldMapData = Params(Opt("worldspace", Type::Worldspace), Opt("bMustRetnMap", Type::Integer));
// The array ID is required and comes first; the worldspace after it may be omitted.
constinit auto kParams_SetWorldMapData = Params(Req("arrayID", Type::Integer), Opt("worldspace", Type::Worldspace));
constinit auto kParams_GetWorldMapDoor = Params(Opt("bUseFinal", Type::Integer), Opt("worldspace", Type::Worldspace));
// Both the cell and the worldspace are optional, so the plain command name parses.
constinit auto kParams_ResetLocalMapSeen = Params(Opt("cell", Type::Cell), Opt("worldspace", Type::Worldspace));
// The build fails unless the table, formatted-text entries included, holds exactly 23 entries. Any
// change to FormatParams or to these two entries has to keep that count.
static_assert(kParams_UpdateLocalMap.size() == 23);
}  // namespace

constinit CommandInfo kCommandInfo_UpdateLocalMap =
    Record("UpdateLocalMap", "", QUOTED("shows the localmap in the specified menu component"), 0,
           kParams_UpdateLocalMap);
// The help text is two literals joined by a run of tab characters, so the printed help carries
// those tabs between its halves.
constinit CommandInfo kCommandInfo_GetLocalMapSeen =
    Record("GetLocalMapSeen", "",
           QUOTED("returns value between 1 and 4 depending on if a certain area would be "
                  "\t\t\t\t\t\t"
                  "seen on the localmap, when called on a reference its position is used instead."),
           0, kParams_GetLocalMapSeen);
constinit CommandInfo kCommandInfo_GetWorldMapData =
    Record("GetWorldMapData", "", "returns a stringmap with info on the current worldmap", 0, kParams_GetWorldMapData);
constinit CommandInfo kCommandInfo_SetWorldMapData =
    Record("SetWorldMapData", "", "returns a stringmap with info on the current worldmap", 0, kParams_SetWorldMapData);
constinit CommandInfo kCommandInfo_GetWorldMapDoor =
    Record("GetWorldMapDoor", "", "returns the doorway leading to the worldmap", 0, kParams_GetWorldMapDoor);
constinit CommandInfo kCommandInfo_ResetLocalMapSeen =
    Record("ResetLocalMapSeen", "", QUOTED("resets the explored status of a cell or worldspace."), 0,
           kParams_ResetLocalMapSeen);

// ---------------------------------------------------------------------------
// Magic pop-up, training and level-up menus
namespace {
// Skill and level are required and the cost is optional, so a two-argument line still opens the
// menu.
constinit auto kParams_ShowTrainingMenu =
    Params(Req("skill", Type::Integer), Req("level", Type::Integer), Opt("cost", Type::Integer));
}  // namespace

// The pop-up takes the single integer of kParams_Int.
constinit CommandInfo kCommandInfo_ShowMagicPopupMenu =
    Record("ShowMagicPopupMenu", "", "shows or hides the MagicPopup menu", 0, kParams_Int);
constinit CommandInfo kCommandInfo_ShowTrainingMenu =
    Record("ShowTrainingMenu", "", "shows or hides the MagicPopup menu", 0, kParams_ShowTrainingMenu);
// The three training getters take no arguments.
constinit CommandInfo kCommandInfo_GetTrainingMenuSkill =
    Record("GetTrainingMenuSkill", "", "returns the training skill used by the training menu", 0);
constinit CommandInfo kCommandInfo_GetTrainingMenuLevel =
    Record("GetTrainingMenuLevel", "", "returns the training level used by the current training menu", 0);
constinit CommandInfo kCommandInfo_GetTrainingMenuCost =
    Record("GetTrainingMenuCost", "", "returns the training cost used by the current training menu", 0);
// The level-up menu takes no arguments.
constinit CommandInfo kCommandInfo_ShowLevelUpMenu = Record("ShowLevelUpMenu", "", "shows the levelup menu", 0);

// ---------------------------------------------------------------------------
// Mouse and text input
namespace {
// The axis is required and parsed as an axis type, not an integer; the integer after it is
// optional.
constinit auto kParams_GetMousePos = Params(Req("axis", Type::Axis), Opt("int", Type::Integer));
// The formatted text comes first, then one optional integer.
constinit auto kParams_SetTextEditString = FormatParams(Opt("int", Type::Integer));
// The formatted text comes first, then a required integer and an optional one.
constinit auto kParams_GetMousePosInText = FormatParams(Req("int", Type::Integer), Opt("int", Type::Integer));
}  // namespace

constinit CommandInfo kCommandInfo_GetMousePos =
    Record("GetMousePos", "", "gets the position of the cursor during menumode", 0, kParams_GetMousePos);
// The getter takes no arguments; the setter reads the image file from formatted text alone.
constinit CommandInfo kCommandInfo_GetMouseImage =
    Record("GetMouseImage", "", "gets the image file used for the cursor", 0);
constinit CommandInfo kCommandInfo_SetMouseImage =
    Record("SetMouseImage", "", "sets the image file used for the cursor", 0, kParams_Format);
// The in-use test takes the single integer of kParams_Int.
constinit CommandInfo kCommandInfo_IsTextEditInUse =
    Record("IsTextEditInUse", "", "return true if the menu has an active textedit box", 0, kParams_Int);
// The text and box getters take no arguments.
constinit CommandInfo kCommandInfo_GetTextEditString =
    Record("GetTextEditString", "", "returns the text for the current or most recent textedit box", 0);
constinit CommandInfo kCommandInfo_SetTextEditString =
    Record("SetTextEditString", "", "sets the text for the current textedit box", 0, kParams_SetTextEditString);
constinit CommandInfo kCommandInfo_GetTextEditBox =
    Record("GetTextEditBox", "", "returns the component for the current textedit box", 0);
constinit CommandInfo kCommandInfo_ShowTextEditMenu =
    Record("ShowTextEditMenu", "", "shows the textedit menu", 0, kParams_Format);
// It shares the shape of kParams_UpdateLocalMap, formatted text then a required and an optional
// integer, but through its own table, which carries no size check.
constinit CommandInfo kCommandInfo_GetMousePosInText =
    Record("GetMousePosInText", "", "gets the position of the cursor in the text based on where the mouse is hovering",
           0, kParams_GetMousePosInText);

}  // namespace PluginCore::Commands
