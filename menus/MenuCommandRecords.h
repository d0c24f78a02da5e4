#pragma once
// The menu and font components' command records; the game binds their execute
// functions, the editor its do-nothing one.
#include "commands/CommandRecords.h"

namespace PluginCore::Commands {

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

}  // namespace PluginCore::Commands
