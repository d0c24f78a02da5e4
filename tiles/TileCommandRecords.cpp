// The tile component's command records: names, help texts, parameter tables.
#include "TileCommandRecords.h"

#include "commands/CommandParams.h"

namespace PluginCore::Commands {
namespace {
namespace Type = ParamType;
}  // namespace
// ---------------------------------------------------------------------------
// XML insertion: both take the menu type and two optional integers
namespace {
// A required integer and two optional integers, all named "int"; both XML records share this
// table.
constinit auto kParams_InsertXML =
    FormatParams(Req("int", Type::Integer), Opt("int", Type::Integer), Opt("int", Type::Integer));
}  // namespace

// InsertXML has the short name bvInsertXML, while InsertXMLTemplate has an empty one.
constinit CommandInfo kCommandInfo_InsertXML =
    Record("InsertXML", "bvInsertXML", "inserts an XML file or string into the specified menu component", 0,
           kParams_InsertXML);
constinit CommandInfo kCommandInfo_InsertXMLTemplate =
    Record("InsertXMLTemplate", "", "inserts an xmltemplate in the specified menu component", 0, kParams_InsertXML);

// ---------------------------------------------------------------------------
// Tiles addressed by path below a root code
namespace {
// Cmd_Tile passes each record's numParams to the format-string extraction along with pointers in a
// fixed order, so each table's order must match the pointers passed for that operation.
constinit auto kParams_TileRoot = FormatParams(Req("menuType", Type::Integer));
// Root code, new value, then canCreateNew; a missing user trait is created only when canCreateNew
// is nonzero.
constinit auto kParams_TileSetFloat =
    FormatParams(Req("menuType", Type::Integer), Opt("newFloat", Type::Float), Opt("canCreateNew", Type::Integer));
// There is no value parameter: the new string is the second token of the formatted text.
constinit auto kParams_TileSetString = FormatParams(Req("menuType", Type::Integer), Opt("canCreateNew", Type::Integer));
// All five are required. A speed of zero stops a running fade, and a negative speed restarts it. A
// nonzero fadeFlags is written to the running action's record.
constinit auto kParams_TileFadeFloat =
    FormatParams(Req("menuType", Type::Integer), Req("startFloat", Type::Float), Req("endFloat", Type::Float),
                 Req("speedFloat", Type::Float), Req("fadeFlags", Type::Integer));
// whichInfo chooses what tile_GetInfo and tile_GetName report.
constinit auto kParams_TileInfo = FormatParams(Req("menuType", Type::Integer), Req("whichInfo", Type::Integer));
}  // namespace

// GetFloat, GetString, HasTrait and GetVar take only the root code; path and trait come from the
// formatted text.
constinit CommandInfo kCommandInfo_tile_GetFloat =
    Record("tile_GetFloat", "", QUOTED("gets a tile's float value"), 0, kParams_TileRoot);
constinit CommandInfo kCommandInfo_tile_GetString =
    Record("tile_GetString", "", QUOTED("gets a tile's string value"), 0, kParams_TileRoot);
constinit CommandInfo kCommandInfo_tile_HasTrait =
    Record("tile_HasTrait", "", QUOTED("returns true if the tile has the specified trait"), 0, kParams_TileRoot);
constinit CommandInfo kCommandInfo_tile_SetFloat =
    Record("tile_SetFloat", "", QUOTED("sets a tile's float value"), 0, kParams_TileSetFloat);
constinit CommandInfo kCommandInfo_tile_FadeFloat =
    Record("tile_FadeFloat", "", QUOTED("fades a tile's float value from 'x' to 'y' in 'z' seconds"), 0,
           kParams_TileFadeFloat);
constinit CommandInfo kCommandInfo_tile_SetString =
    Record("tile_SetString", "", QUOTED("sets a tile's string value"), 0, kParams_TileSetString);
// tile_GetName shares this table, and Cmd_Tile extracts both with tile_GetInfo's parameter count.
constinit CommandInfo kCommandInfo_tile_GetInfo =
    Record("tile_GetInfo", "", QUOTED("gets certain info on the tile"), 0, kParams_TileInfo);
constinit CommandInfo kCommandInfo_tile_GetName =
    Record("tile_GetName", "", QUOTED("gets name or path of the tile"), 0, kParams_TileInfo);
// Answers the number TileSysManager::GetTileID gives for the resolved tile.
constinit CommandInfo kCommandInfo_tile_GetVar =
    Record("tile_GetVar", "", QUOTED("returns an id that can be used to refer to that tile directly"), 0,
           kParams_TileRoot);

}  // namespace PluginCore::Commands
