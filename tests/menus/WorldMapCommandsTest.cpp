// The local map's seen state and the world map's data through the console, over
// the simulator's world: Wilderland (000C01, image and map data) and its child
// 000C03 that the player stands in, with or without the map menu (1023) open.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "MenuCommandFixture.h"
#include "console/HostLines.h"
#include "console/MenuFeatureLines.h"
#include "console/ScriptConsole.h"
#include "extender/ArrayVar.h"
#include "fakes/Console.h"
#include "fakes/GameData.h"
#include "fakes/HostMenus.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"
#include "support/LogCapture.h"

namespace {

namespace Sim = HostSim::GameData;
using HostSim::ScriptConsole::RunLine;

class WorldMapCommands : public MenuCommandTest::Fixture {
protected:
    void TearDown() override {
        Sim::Reset();  // frees the map image paths, the program's among them
        // Clears the calling reference so that a test which set one with @ref leaves none behind
        // for the next.
        HostSim::HostLines::Run({"@ref", "-"});
        MenuCommandTest::Fixture::TearDown();
    }
    // Top is the parent of the current world space; here that is the top world space that holds
    // the map data. It reads current without a null check, so a test that clears current must not
    // call Top afterwards.
    static Sim::Layout::Worldspace* Top() { return Sim::World().current->parent; }
};
using MenuCommandTest::Lines;

// GetLocalMapSeen returns whatever seen state the simulator reports. Without a calling reference
// it takes the position from its arguments. With a reference it uses the reference's own position,
// ignores the arguments and asks the cell for its local map position once.
TEST_F(WorldMapCommands, TheSeenStateOfAPositionOrOfTheCallingReference) {
    // Every case expects this value, so the result checks show that the command passes the
    // simulator's answer through and computes nothing of its own.
    Sim::Answer().seenState = 3;
    struct Case {
        const char* name;
        const char* line;
        bool onReference;
        std::vector<float> position;
        Lines echo;
    } cases[] = {
        {"given", "GetLocalMapSeen 1.5 -2 300", false, {1.5f, -2.0f, 300.0f}, {"GetLocalMapSeen >> 3"}},
        {"missing ones read 0", "GetLocalMapSeen 7", false, {7.0f, 0.0f, 0.0f}, {"GetLocalMapSeen >> 3"}},
        {"a reference in a cell", "GetLocalMapSeen 1 2 3", true, {10.0f, 20.0f, 30.0f}, {"GetLocalMapSeen >> 3"}},
    };
    Sim::Layout::Reference& player = Sim::Player().ref;
    // These values differ from the third case's arguments 1 2 3, so the recorded position shows
    // which source the command read.
    player.position[0] = 10, player.position[1] = 20, player.position[2] = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is set or cleared per case; "-" clears it, so the positional cases run
        // without one.
        HostSim::HostLines::Run({"@ref", c.onReference ? "#00000014" : "-"});
        const Ran ran = Run(c.line);
        EXPECT_EQ(ran.result, 3.0);
        EXPECT_EQ(ran.echo, c.echo);
        EXPECT_EQ(Sim::SeenPosition(), c.position);
        // Only the reference case goes through the cell lookup. The positional cases must record
        // no such call.
        EXPECT_EQ(Sim::CallsOf("Cell::GetLocalMapPosition").size(), c.onReference ? 1u : 0u);
        // Calls build up across iterations, so they are cleared to keep the count per case.
        Sim::ClearCalls();
    }
    // Run outside the console with neither a position nor a reference, the command prints no line
    // at all.
    EXPECT_EQ(Run("GetLocalMapSeen", false).echo, Lines{});
}

// GetWorldMapData returns a string map of the top world space's map data. Its elements print in
// key order, and the Worldspace value is the top space's form id.
TEST_F(WorldMapCommands, TheDataOfTheTopWorldSpace) {
    char top[16];
    // The id is printed as '#' plus eight upper-case hex digits, the same form the elements string
    // uses.
    std::snprintf(top, sizeof top, "#%08X", Top()->form.id);
    const std::string full = std::string("{\"Height\": 768, \"Image\": \"Data\\Textures\\Menus\\Wilderland.dds\", ") +
                             "\"NW Cell X\": -16, \"NW Cell Y\": 12, \"SE Cell X\": 16, \"SE Cell Y\": -12, " +
                             "\"Width\": 1024, \"Worldspace\": " + top + "}";
    // Called from the child world space with no argument, the command walks up to the top parent
    // and reports that space's data.
    EXPECT_EQ(Run("GetWorldMapData").elements, full) << "the child's top parent";
    EXPECT_EQ(Run("GetWorldMapData #00000C03").elements, full);

    // Without an image: absent, unless asked for and the map menu shows a world space.
    Sim::Layout::Worldspace* other = Sim::AddWorldspace("Oblivion.esm", 0x000C10);
    // The fields are set in the order width, height, NW X, NW Y, SE X, SE Y. They read back below
    // as width 10, height 20, NW -64/0 and SE 1/2.
    other->map = {10, 20, -64, 0, 1, 2};
    char otherId[16];
    std::snprintf(otherId, sizeof otherId, "#%08X", other->form.id);
    const std::string noImage = std::string("{\"Height\": 20, \"NW Cell X\": -64, \"NW Cell Y\": 0, ") +
                                "\"SE Cell X\": 1, \"SE Cell Y\": 2, \"Width\": 10, \"Worldspace\": " + otherId + "}";
    // The second argument 1 asks for the map menu's world space. With the menu closed, the named
    // space's own data comes back, with no Image key.
    EXPECT_EQ(Run("GetWorldMapData #00000C10 1").elements, noImage) << "the map menu is closed";
    HostSim::HostMenus::OpenMapMenu();
    RunLine("SetWorldMapData 0", false);  // refreshes the map menu: it shows Wilderland
    // Without the 1, the menu's world space is ignored even while the menu is open.
    EXPECT_EQ(Run("GetWorldMapData #00000C10").elements, noImage);
    // With the 1 and the menu showing the top world space, the named space's data is replaced by
    // the top space's full data.
    EXPECT_EQ(Run("GetWorldMapData #00000C10 1").elements, full);

    // No world space at all: an empty map.
    Sim::World().current = nullptr;
    // With no current world space and no argument there is nothing to read, so the map is empty
    // instead of a failure.
    EXPECT_EQ(Run("GetWorldMapData").elements, "{}");
    *reinterpret_cast<void**>(Host::GameWorld::Instance.address) = nullptr;
    // With the game world instance pointer also cleared, the result is still an empty map.
    EXPECT_EQ(Run("GetWorldMapData").elements, "{}");
    // The -7 differs from the 0 returned for an unknown or empty array, so the two refusals can be
    // told apart.
    EXPECT_EQ(Run("SetWorldMapData 1").result, -7.0) << "no world space: not written";
}

// SetWorldMapData takes the id of a string map and writes it into the top world space. Keys that
// are present overwrite fields, a missing Image clears the path, and the map menu's world map is
// refreshed.
TEST_F(WorldMapCommands, NewDataFromAStringMap) {
    // A map made by GetWorldMapData, then changed by the simulator's own array store.
    const Ran got = Run("GetWorldMapData");
    // The command's numeric result is the id of the array it created, which the simulator's array
    // store can then edit.
    const uint32_t id = static_cast<uint32_t>(got.result);
    // The width 3.9 is written back as 3 (see below): the fraction is dropped, not rounded.
    ASSERT_TRUE(HostSim::ArrayVar::SetNumber(id, "Width", 3.9));
    // -64 is stored in a 16-bit field, which read unsigned is 0xFFC0, the two's-complement form of
    // -64.
    ASSERT_TRUE(HostSim::ArrayVar::SetNumber(id, "NW Cell X", -64));
    ASSERT_TRUE(HostSim::ArrayVar::Remove(id, "Image"));
    // The map menu must be open for the refresh call and the tile check below.
    HostSim::HostMenus::OpenMapMenu();
    const Ran set = Run("SetWorldMapData " + std::to_string(id));
    EXPECT_EQ(set.result, 1.0);
    EXPECT_EQ(Top()->map.width, 3u);
    EXPECT_EQ(static_cast<uint16_t>(Top()->map.nwCellX), 0xFFC0);
    // Height still carried its 768 in the array, so it reads back unchanged.
    EXPECT_EQ(Top()->map.height, 768u);
    EXPECT_EQ(Top()->imagePath.data, nullptr) << "a missing image clears the path";
    EXPECT_EQ(HostSim::UI::Calls().back(), "MapMenu::RefreshWorldMap()");
    // Reading the menu at the world map tile's offset gives the tile whose Visible trait the
    // refresh set to 1.
    auto* menu = static_cast<uint8_t*>(HostSim::HostMenus::OpenMapMenu());
    void* worldMapTile = *reinterpret_cast<void**>(menu + HostSim::HostMenus::kWorldMapTileOffset);
    EXPECT_EQ(HostSim::Tiles::FloatOf(worldMapTile, TileTrait::Visible), 1.0f);
    // Read back through GetWorldMapData, the stored 16-bit value comes out signed again as -64.
    EXPECT_NE(Run("GetWorldMapData").elements.find("\"NW Cell X\": -64,"), std::string::npos);

    // An unknown or empty array: 0, the map menu refreshed all the same.
    HostSim::UI::ClearCalls();
    // 999 names no array, so the result is 0, yet the refresh still runs, and exactly once.
    EXPECT_EQ(Run("SetWorldMapData 999").result, 0.0);
    EXPECT_EQ(HostSim::UI::Calls(), Lines{"MapMenu::RefreshWorldMap()"});
    const uint32_t empty = HostSim::ArrayVar::MakeMap();
    // An empty map also yields 0 and leaves the width at the 3 written earlier.
    EXPECT_EQ(Run("SetWorldMapData " + std::to_string(empty)).result, 0.0);
    EXPECT_EQ(Top()->map.width, 3u);
}

// A world space the host has no map data for: an empty map, and new data is
// refused with 0 and writes nothing (the map menu still refreshed).
TEST_F(WorldMapCommands, AWorldSpaceWithoutMapData) {
    // A valid map is taken while the data still exists, so a well-formed array can be offered
    // after the data is removed.
    const Ran got = Run("GetWorldMapData");
    const uint32_t id = static_cast<uint32_t>(got.result);
    ASSERT_NE(got.elements, "{}");
    Sim::RemoveMapData(Top());
    EXPECT_EQ(Run("GetWorldMapData").elements, "{}");
    // Even naming the child and asking for the menu's space returns an empty map once the data is
    // gone.
    EXPECT_EQ(Run("GetWorldMapData #00000C03 1").elements, "{}");
    // The map and image path are snapshotted so the refused write can be checked byte for byte.
    const Sim::Layout::MapData before = Top()->map;
    const std::string image = Top()->imagePath.data;
    ASSERT_TRUE(HostSim::ArrayVar::SetNumber(id, "Width", 5));
    HostSim::HostMenus::OpenMapMenu();
    HostSim::UI::ClearCalls();
    // The array now carries width 5, yet the write is refused with 0.
    EXPECT_EQ(Run("SetWorldMapData " + std::to_string(id)).result, 0.0);
    // Comparing the whole struct with memcmp shows that no field was touched, including any
    // padding.
    EXPECT_EQ(std::memcmp(&Top()->map, &before, sizeof before), 0);
    ASSERT_NE(Top()->imagePath.data, nullptr);
    EXPECT_EQ(Top()->imagePath.data, image);
    EXPECT_EQ(HostSim::UI::Calls(), Lines{"MapMenu::RefreshWorldMap()"});
}

// A failed array creation from the console prints its own line followed by the assignment line.
// Outside the console, a failed assignment still prints its line.
TEST_F(WorldMapCommands, AFailingMapPrintsItsLinesInAndOutOfTheConsole) {
    struct Case {
        bool console;
        int failCreations, failAssignments;
        Lines lines;
    } cases[] = {
        {true, 1, 0, {"GetWorldMapData >> Couldn't create array", "GetWorldMapData >> Couldn't assign array to command result."}},
        {false, 0, 1, {"GetWorldMapData >> Couldn't assign array to command result."}},
    };
    for (const Case& c : cases) {
        HostSim::ArrayVar::FailNextCreations(c.failCreations);
        HostSim::ArrayVar::FailNextAssignments(c.failAssignments);
        // Live heap blocks are counted before and after each run, so neither failing path may leak
        // a block.
        const size_t blocks = HostSim::Heap::LiveBlocks();
        EXPECT_EQ(Run("GetWorldMapData", c.console).echo, c.lines);
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
    }
}

TEST_F(WorldMapCommands, TheDoorTowardsTheWorldMap) {
    // 0xD60 and 0xD61 are a pair of doors, with the near door linked to the far one, as the assert
    // checks.
    auto* nearDoor = reinterpret_cast<Sim::Layout::Reference*>(Host::TESForm::LookupByID(0x00000D60));
    auto* farDoor = reinterpret_cast<Sim::Layout::Reference*>(Host::TESForm::LookupByID(0x00000D61));
    ASSERT_TRUE(nearDoor && farDoor && nearDoor->teleport.linkedDoor == farDoor);
    Sim::Layout::Worldspace* top = Top();
    Sim::Layout::Worldspace* vale = Sim::World().current;
    // The simulator's path search answers with nearDoor when searched with false and with farDoor
    // when searched with true.
    Sim::SetPathDoor(top, false, nearDoor);
    Sim::SetPathDoor(top, true, farDoor);
    // The command's result carries a form id in the first four bytes of the double, not as a
    // numeric value. Copying those bytes recovers the id.
    const auto idOf = [](double result) {
        uint32_t id = 0;
        std::memcpy(&id, &result, 4);
        return id;
    };
    // Before the map menu has been opened there is no target world space, so no search runs and
    // the id is 0.
    EXPECT_EQ(idOf(Run("GetWorldMapDoor").result), 0u) << "no map menu: no world space, no door";

    HostSim::HostMenus::OpenMapMenu();  // shows the top world space once refreshed
    struct Case {
        const char* name;
        const char* line;
        uint8_t valeFlags;
        uint32_t door;
    } cases[] = {
        {"the door found", "GetWorldMapDoor", 0, 0x00000D60},
        {"bit 0: searched with true, kept", "GetWorldMapDoor 1", 0, 0x00000D61},
        {"a marked space: the linked door", "GetWorldMapDoor", 0x04, 0x00000D61},
        {"a marked space with bit 0", "GetWorldMapDoor 1", 0x04, 0x00000D60},
        {"a given world space without a door", "GetWorldMapDoor 0 #00000C03", 0, 0},
    };
    // Bit 0 of the argument searches with true and returns farDoor. Flag 0x04 on the current space
    // swaps the found door for the other one of the pair: 0 gives 0xD60, bit 0 gives 0xD61, 0x04
    // gives 0xD61, and 0x04 with bit 0 gives 0xD60.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vale->flags = c.valeFlags;
        EXPECT_EQ(idOf(Run(c.line).result), c.door);
    }
    // The flags are restored so the switch cases below search without the swap.
    vale->flags = 0;

    // The switches from bits 1 to 3 for the search only.
    struct Switches {
        std::array<bool, 3> before;
        const char* line;
        std::array<bool, 3> during;
    } switches[] = {
        {{false, false, false}, "GetWorldMapDoor 14", {true, true, true}},
        {{true, false, true}, "GetWorldMapDoor 2", {true, false, false}},
        {{false, true, false}, "GetWorldMapDoor 8", {false, false, true}},
    };
    // Bits 1 to 3 of the argument set the three switches during the search, replacing rather than
    // adding to their previous values. 14 (2+4+8) sets all three, 2 sets only the first even
    // though the third was on, and 8 sets only the third.
    for (const Switches& c : switches) {
        SCOPED_TRACE(c.line);
        Sim::PathSwitches() = c.before;
        Run(c.line);
        EXPECT_EQ(Sim::SwitchesAtLastSearch(), c.during);
        // After the search the switches are back to their earlier values.
        EXPECT_EQ(Sim::PathSwitches(), c.before);
    }

    // On a reference: its own start, the door searched with true, never replaced.
    HostSim::HostLines::Run({"@ref", "#00000D20"});
    vale->flags = 0x04;
    Sim::ClearCalls();
    EXPECT_EQ(idOf(Run("GetWorldMapDoor").result), 0x00000D61u);
    // Exactly one SetUp runs. Its first argument is the player and its fourth is the current world
    // space.
    const auto setUps = Sim::CallsOf("PathLow::SetUp");
    ASSERT_EQ(setUps.size(), 1u);
    EXPECT_EQ(setUps[0].args[0], reinterpret_cast<uint32_t>(&Sim::Player()));
    EXPECT_EQ(setUps[0].args[3], reinterpret_cast<uint32_t>(vale));
    // None found that way: again from farDoor away, searched with false.
    Sim::SetPathDoor(top, true, nullptr);
    Sim::ClearCalls();
    EXPECT_EQ(idOf(Run("GetWorldMapDoor").result), 0x00000D60u);
    // Two SetUp calls are made: the first search and the second one starting from farDoor.
    EXPECT_EQ(Sim::CallsOf("PathLow::SetUp").size(), 2u);
    // The simulator recorded no misuse of its fakes during any of these searches.
    EXPECT_TRUE(Sim::Problems().empty()) << ::testing::PrintToString(Sim::Problems());
}

}  // namespace
