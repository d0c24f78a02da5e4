/*
 * Script commands for the local and world maps, each reading its arguments through the extraction
 * helpers and writing a number or a form id into the command result. The world-map data commands
 * climb a world space to its top and move its map record into and out of a string-keyed array,
 * with keys the getter and setter share. The door command changes the host's three path-search
 * switches for one search and puts them back before writing its result. Bindings hands all six
 * handlers, each paired with its command record, to the registration code.
 */
#include "WorldMapCommands.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "LocalMap.h"
#include "MenuCommandRecords.h"
#include "arrays/ArrayResult.h"
#include "arrays/Arrays.h"
#include "commands/CommandExecute.h"
#include "commands/Registration.h"
#include "host/GameAddresses.h"
#include "host/HostConsole.h"
#include "host/HostConstants.h"
#include "model/Cell.h"
#include "model/GameWorld.h"
#include "model/LocalMap.h"
#include "model/MapMenu.h"
#include "model/PathLow.h"
#include "model/Player.h"
#include "model/Reference.h"
#include "model/TilePaths.h"
#include "model/Worldspace.h"

namespace ZEL::Menus::WorldMap {
namespace {

using namespace PluginCore::Commands;

constexpr uint32_t kMapMenuType = 1023;

MapMenu* OpenMapMenu() { return static_cast<MapMenu*>(Menu::GetByType(kMapMenuType)); }

// The given world space or the current one, climbed to the top.
Worldspace* ResolveWorldspace(Worldspace* given) {
    Worldspace* world = given ? given : GameWorld::GetCurrentWorldspace();
    return world ? world->GetTop() : nullptr;
}

// Truncated toward zero through a 64-bit integer, the low 32 bits kept.
uint32_t Truncate(double number) { return static_cast<uint32_t>(static_cast<int64_t>(number)); }

// Reads a formatted text (used as a tile path under the menu's root tile), a menu type and a mode
// that stays -1 when not passed. If extraction fails or no menu of that type exists, the result is
// left as it was; a menu without a root tile passes a null tile on.
void UpdateLocalMap(const CommandArgs& args) {
    int32_t menuType = 0;
    int32_t mode = -1;
    // The formatted text is written into this pre-sized, zero-filled buffer, which c_str then
    // reads as a terminated string.
    std::string text(16384, '\0');
    if (!ExtractFormatStringArgs(args, kCommandInfo_UpdateLocalMap.numParams, text.data(), &menuType, &mode)) return;
    Menu* menu = Menu::GetByType(static_cast<uint32_t>(menuType));
    if (!menu) return;
    Tile* tile = menu->tile ? Utilities::GetTileByPath(menu->tile, text.c_str()) : nullptr;
    *args.result = LocalMap::UpdateInTile(tile, mode) ? 1.0 : 0.0;
}

// Reports the seen state of a local-map position. Called on a reference inside a cell, the
// reference's own position, converted by its cell, replaces the three arguments; the state is also
// echoed while the console is open.
void GetLocalMapSeen(const CommandArgs& args) {
    *args.result = 0.0;
    float position[3] = {};  // a coordinate the script does not pass reads 0
    ExtractArgs(args, &position[0], &position[1], &position[2]);
    auto* ref = static_cast<Reference*>(args.thisObj);
    if (ref && ref->parentCell) ref->parentCell->GetLocalMapPosition(ref->position, position);
    const uint32_t state = ::LocalMap::GetSeenState(position);
    if (HostConsole::IsActive()) HostConsole::Print("GetLocalMapSeen >> %d", static_cast<int>(state));
    *args.result = state;
}

// Builds a string map of a world space's map record; with no world, or a world without map data,
// the array is still made but empty. When the world has no image and the second argument is
// nonzero, the world shown in the open map menu is used instead, and that one is not climbed to
// its top.
void GetWorldMapData(const CommandArgs& args) {
    Worldspace* given = nullptr;
    int32_t mustReturnMap = 0;
    ExtractArgs(args, &given, &mustReturnMap);
    Worldspace* world = ResolveWorldspace(given);
    ArrayElementMap map;
    if (world) {
        const char* image = world->GetMapImagePath();
        if (!image || !*image) {
            MapMenu* menu = mustReturnMap ? OpenMapMenu() : nullptr;
            if (menu && menu->shownWorldspace) {
                world = menu->shownWorldspace;
                image = world->GetMapImagePath();
            }
        }
        WorldMapData* data = world->GetMapData();
        if (data) {
            // Image is left out when the path is empty; the other keys are written whenever there
            // is map data.
            if (image && *image) map["Image"] = ArrayElement(image);
            map["Width"] = ArrayElement(static_cast<double>(data->width));
            map["Height"] = ArrayElement(static_cast<double>(data->height));
            map["NW Cell X"] = ArrayElement(static_cast<double>(data->nwCellX));
            map["NW Cell Y"] = ArrayElement(static_cast<double>(data->nwCellY));
            map["SE Cell X"] = ArrayElement(static_cast<double>(data->seCellX));
            map["SE Cell Y"] = ArrayElement(static_cast<double>(data->seCellY));
            map["Worldspace"] = ArrayElement(static_cast<TESForm*>(world));
        }
    }
    // A failure is only printed on the console, and the assignment is still attempted with what
    // was made.
    OBSEArray* made = PluginCore::Arrays::CreateStringMap(map, static_cast<Script*>(args.script));
    if (!made) HostConsole::Print("GetWorldMapData >> Couldn't create array");
    if (!PluginCore::Arrays::AssignCommandResult(made, args.result))
        HostConsole::Print("GetWorldMapData >> Couldn't assign array to command result.");
}

// Writes the keys GetWorldMapData produces back into the world's map record. The result is 1 only
// when the array exists, is not empty and the world has map data. With no world the result is left
// untouched; otherwise the open map menu is refreshed even when nothing was written.
void SetWorldMapData(const CommandArgs& args) {
    uint32_t arrayID = 0;
    Worldspace* given = nullptr;
    ExtractArgs(args, &arrayID, &given);
    Worldspace* world = ResolveWorldspace(given);
    OBSEArray* array = PluginCore::Arrays::LookupArrayByID(arrayID);
    bool valid = array && PluginCore::Arrays::GetArraySize(array) != 0;
    if (!world) return;
    WorldMapData* data = world->GetMapData();
    if (!data) valid = false;  // nothing is written without map data
    if (valid) {
        const auto number = [array](const char* key) { return PluginCore::Arrays::GetNumber(array, ArrayElement(key)); };
        // Each number is truncated toward zero, then narrowed: a cell X of -2.7 becomes -2 as
        // int64, 0xFFFFFFFE as uint32, and -2 again as int16.
        data->width = Truncate(number("Width"));
        data->height = Truncate(number("Height"));
        data->nwCellX = static_cast<int16_t>(Truncate(number("NW Cell X")));
        data->nwCellY = static_cast<int16_t>(Truncate(number("NW Cell Y")));
        data->seCellX = static_cast<int16_t>(Truncate(number("SE Cell X")));
        data->seCellY = static_cast<int16_t>(Truncate(number("SE Cell Y")));
        world->mapImagePath.Set(PluginCore::Arrays::GetString(array, ArrayElement("Image")).c_str());
    }
    // The shown world space is cleared before the refresh, which GetWorldMapDoor also relies on
    // when it refreshes to get a shown world.
    if (MapMenu* menu = OpenMapMenu()) {
        if (menu->worldMapTile) menu->worldMapTile->SetFloat(TileTrait::Visible, 1.0f);
        menu->shownWorldspace = nullptr;
        MapMenu::RefreshWorldMap();
    }
    *args.result = valid ? 1.0 : 0.0;
}

// The host's three path-search switches, set for one search and put back.
struct PathSwitches {
    // The fields capture the switches at construction, so a const instance made before Set holds
    // the values Restore puts back.
    bool first = Host::PathSearch::GetSwitch1();
    bool second = Host::PathSearch::GetSwitch2();
    bool third = Host::PathSearch::GetSwitch3();
    static void Set(bool first, bool second, bool third) {
        Host::PathSearch::SetSwitch1(first);
        Host::PathSearch::SetSwitch2(second);
        Host::PathSearch::SetSwitch3(third);
    }
    void Restore() const { Set(first, second, third); }
};

// The player stands where the world map's door is the door itself.
bool InMarkedSpace(Player* player) {
    // The cell test below is used only when the player has no world space.
    if (Worldspace* world = player->GetWorldspace()) return world->worldFlags & 0x04;
    Cell* cell = player->GetCurrentCell();
    return cell && cell->AllowsWorldMap() && (cell->flags & Cell::kFlag08);
}

// Finds a door toward a world space and returns its form id. Flag bit 1 goes to the search, and
// bits 2, 4 and 8 set the three switches: flags 6 sets them to false, true, true, with bit 1
// clear. With no world argument, the world shown in the open map menu is used, refreshing the menu
// first if it shows none.
void GetWorldMapDoor(const CommandArgs& args) {
    uint32_t flags = 0;
    Worldspace* world = nullptr;
    ExtractArgs(args, &flags, &world);
    std::memset(args.result, 0, 4);  // a form result carries the form id in its low 32 bits
    if (!world) {
        if (MapMenu* menu = OpenMapMenu()) {
            if (!menu->shownWorldspace) MapMenu::RefreshWorldMap();
            world = menu->shownWorldspace;  // not climbed to its parent
        }
    }
    const PathSwitches before;
    PathSwitches::Set(flags & 2, flags & 4, flags & 8);
    Player* player = Player::GetSingleton();
    Reference* door = nullptr;
    {
        PathLow path;
        // The largest finite float in every coordinate, the start position when no reference gives
        // one.
        static const float kFar[3] = {3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
        auto* ref = static_cast<Reference*>(args.thisObj);
        // Called on a reference, the search starts at its path position and cell with true, then
        // falls back to the far start with false.
        if (ref) {
            path.SetUp(player, ref->GetPathPosition(), ref->parentCell, ref->GetWorldspace());
            door = path.FindDoorTo(world, true);
            if (!door) {
                path.SetUp(player, kFar, nullptr, world);
                door = path.FindDoorTo(world, false);
            }
        } else {
            path.SetUp(player, kFar, nullptr, world);
            door = path.FindDoorTo(world, flags & 1);
            // From a marked space, or from a world-map cell while bit 1 is clear, the found door
            // is swapped for the door its teleport links to; a door without teleport data then
            // yields 0.
            if (door && player) {
                Cell* cell = player->GetCurrentCell();
                const bool openCell = cell && cell->AllowsWorldMap() && !(flags & 1);
                if (InMarkedSpace(player) || openCell) {
                    DoorTeleport* teleport = door->GetDoorTeleport();
                    door = teleport ? teleport->linkedDoor : nullptr;
                }
            }
        }
        // Every path through the search reaches this, so the switches are always put back before
        // the result is written.
        before.Restore();
        const uint32_t id = door ? door->formID : 0;
        std::memcpy(args.result, &id, 4);
    }
}

// Not registered: the arguments are read and nothing else happens.
void ResetLocalMapSeen(const CommandArgs& args) {
    void* cell = nullptr;
    Worldspace* world = nullptr;
    ExtractArgs(args, &cell, &world);
}

}  // namespace

// The array is static, so the span stays valid after the call.
std::span<const CommandBinding> Bindings() {
    static constexpr CommandBinding bindings[] = {
        Bind<UpdateLocalMap>(kCommandInfo_UpdateLocalMap),
        Bind<GetLocalMapSeen>(kCommandInfo_GetLocalMapSeen),
        Bind<GetWorldMapData>(kCommandInfo_GetWorldMapData),
        Bind<SetWorldMapData>(kCommandInfo_SetWorldMapData),
        Bind<GetWorldMapDoor>(kCommandInfo_GetWorldMapDoor),
        Bind<ResetLocalMapSeen>(kCommandInfo_ResetLocalMapSeen),
    };
    return bindings;
}

}  // namespace ZEL::Menus::WorldMap
