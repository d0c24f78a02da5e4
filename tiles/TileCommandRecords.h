#pragma once
// The tile component's command records; the game binds their execute functions,
// the editor its do-nothing one.
#include "commands/CommandRecords.h"

namespace PluginCore::Commands {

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

}  // namespace PluginCore::Commands
