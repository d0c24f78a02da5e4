// The nine tile commands, typed at the simulator's console (or run as a plugin
// script's line), over a small UI: an open HUD menu, the strings tile, the active
// tile, and the tile the manager keeps for a closed menu 1006.
#include <gtest/gtest.h>

#include <string>

#include "TileIdRegistry.h"
#include "commands/Registration.h"
#include "console/ScriptConsole.h"
#include "extender/FakeExtender.h"
#include "fakes/Console.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "host/HostConstants.h"
#include "model/Menu.h"
#include "support/ExtenderMap.h"

namespace {

using HostSim::ScriptConsole::RunLine;

constexpr uint32_t kUser0 = TileTrait::User0, kString = TileTrait::String, kWidth = TileTrait::Width;

class TileCommands : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        TileTest::InstallTileEngine();
        TileTest::RegisterGameCommands();

        hudRoot = Make(nullptr, "HUDMainMenu", TileType::Menu);
        hud = HostSim::UI::MakeMenu<Menu>(1004, hudRoot);
        HostSim::UI::OpenMenu(hud);
        x = Make(hudRoot, "x");
        HostSim::Tiles::SetValue(x, kUser0, 2.0f);
        HostSim::Tiles::SetValue(x, kString, "hello");
        list = Make(hudRoot, "list");
        items[0] = Make(list, "item");
        items[1] = Make(list, "item");
        items[2] = Make(list, "item");
        other = Make(list, "other");
        strings = Make(nullptr, "Strings");
        HostSim::Tiles::SetValue(strings, kUser0, 1.0f);
        closedMenuTile = Make(nullptr, "Closed1006");
        HostSim::Tiles::SetValue(closedMenuTile, kWidth, 6.0f);
        HostSim::UI::Layout::Manager& ui = HostSim::UI::Manager();
        ui.stringsTile = strings;
        ui.activeTile = items[1];
        ui.hudReticleTile = closedMenuTile;
    }
    void TearDown() override {
        HostSim::UI::Manager() = {};
        HeapCheckedFree();
        HostTreeTest::TearDown();
    }
    // The menu object is the host's: it goes with the test.
    void HeapCheckedFree() {
        HostSim::UI::CloseMenu(hud);
        HostSim::Tiles::SetMenu(hudRoot, nullptr);
        HostFree(hud);
    }
    static void HostFree(void* block) { HostHeap::Free(block); }

    double Number(const std::string& line, bool console = true) { return RunLine(line, console).result; }
    std::string Text(const std::string& line) { return RunLine(line).text; }

    ExtenderMap extender_;
    OBSEInterfaceMap& map_ = extender_.map;
    Menu* hud = nullptr;
    Tile *hudRoot, *x, *list, *items[3], *other, *strings, *closedMenuTile;
};

TEST_F(TileCommands, NumbersByPathFromEachKindOfRoot) {
    EXPECT_EQ(Number(R"(tile_SetFloat "x\user0" 1004 5)"), 1.0);
    EXPECT_EQ(HostSim::Tiles::FloatOf(x, kUser0), 5.0f);
    EXPECT_EQ(Number(R"(tile_GetFloat "x/user0" 1004)"), 5.0);
    EXPECT_EQ(Number(R"(tile_SetFloat "user0" 1 7)"), 1.0);  // one name: a trait of the strings tile itself
    EXPECT_EQ(HostSim::Tiles::FloatOf(strings, kUser0), 7.0f);
    EXPECT_EQ(Number(R"(tile_GetFloat "width" 1006)"), 6.0);  // closed 1006: the manager's tile
    EXPECT_EQ(Number(R"(tile_GetFloat "x\user0" 1002)"), 0.0);  // a closed menu
    EXPECT_EQ(Number(R"(tile_GetFloat "x\user0" 1060)"), 0.0);  // between the menus and the ids
    EXPECT_EQ(Number(R"(tile_GetFloat "x\user0" 0)"), 0.0);
    EXPECT_EQ(Number(R"(tile_SetFloat "x\user0" 1004)"), 1.0);  // an omitted value sets 0
    EXPECT_EQ(HostSim::Tiles::FloatOf(x, kUser0), 0.0f);
    EXPECT_EQ(Number(R"(tile_GetFloat "x\user%g" 1004 0)"), 0.0);  // the variables go into the text
    EXPECT_EQ(Number(R"(tile_SetFloat "x\user%g" 0 1004 9)"), 1.0);
    EXPECT_EQ(HostSim::Tiles::FloatOf(x, kUser0), 9.0f);
}

TEST_F(TileCommands, TraitPathsThatFail) {
    for (const char* line : {R"(tile_GetFloat "x\user0\" 1004)", R"(tile_GetFloat "x/" 1004)",
                             R"(tile_GetFloat "" 1004)", R"(tile_GetFloat "nowhere\user0" 1004)",
                             R"(tile_SetFloat "x\user0/" 1004 3)"}) {
        EXPECT_EQ(Number(line), 0.0) << line;
    }
    EXPECT_EQ(HostSim::Tiles::FloatOf(x, kUser0), 2.0f);
}

TEST_F(TileCommands, TextsAndTraitKinds) {
    EXPECT_EQ(Text(R"(tile_GetString "x\string" 1004)"), "\"hello\"");
    EXPECT_EQ(Text(R"(tile_GetString "x\user0" 1004)"), "\"\"");  // a number has no text
    EXPECT_EQ(Number(R"(tile_GetFloat "x\string" 1004)"), 0.0);   // a text has no number
    EXPECT_EQ(Text(R"(tile_GetString "x\nothing" 1004)"), "\"\"");  // failures still hand a string over
    EXPECT_EQ(Number(R"(tile_SetString "x\string@new text@more" 1004)"), 1.0);
    EXPECT_EQ(HostSim::Tiles::TextOf(x, kString), "new text");
    EXPECT_EQ(Number(R"(tile_SetString "x\string@" 1004)"), 1.0);  // no new text: the empty one
    EXPECT_EQ(Text(R"(tile_GetString "x\string" 1004)"), "\" \"");  // stored as the host's placeholder
    // A plugin script's separator is "|"; "@" is then part of the text.
    EXPECT_EQ(Number(R"(tile_SetString "x\string|a@b" 1004)", false), 1.0);
    EXPECT_EQ(HostSim::Tiles::TextOf(x, kString), "a@b");
}

TEST_F(TileCommands, HasTraitNeverCreatesAndCanCreateNewDoes) {
    EXPECT_EQ(Number(R"(tile_HasTrait "x\user0" 1004)"), 1.0);
    EXPECT_EQ(Number(R"(tile_HasTrait "x\_mine" 1004)"), 0.0);
    EXPECT_EQ(Number(R"(tile_SetFloat "x\_mine" 1004 3)"), 0.0);  // not there, not to be created
    EXPECT_EQ(Number(R"(tile_HasTrait "x\_mine" 1004)"), 0.0);
    EXPECT_EQ(Number(R"(tile_SetFloat "x\_mine" 1004 3 1)"), 1.0);
    EXPECT_EQ(Number(R"(tile_GetFloat "x\_mine" 1004)"), 3.0);
    EXPECT_EQ(Number(R"(tile_SetString "x\_note@kept" 1004 1)"), 1.0);
    EXPECT_EQ(Text(R"(tile_GetString "x\_note" 1004)"), "\"kept\"");
}

TEST_F(TileCommands, FadesStartStopAndRestart) {
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 0 1 0 0)"), -1.0);  // nothing to stop
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 0 1 2 0)"), 1.0);
    ASSERT_EQ(HostSim::Tiles::CountCalls("FadeFloat", x), 1u);
    const auto& fade = HostSim::Tiles::Calls().back();
    EXPECT_EQ(fade.trait, kUser0);
    EXPECT_EQ(fade.args[0], 0.0f);
    EXPECT_EQ(fade.args[1], 1.0f);
    EXPECT_EQ(fade.args[2], 2.0f);
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 0 1 0 0)"), 1.0);  // stops it
    EXPECT_EQ(x->actions, nullptr);
    EXPECT_EQ(HostSim::UI::Manager().actions, nullptr);

    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 3 8 -4 2)"), 1.0);  // restart at the positive speed
    EXPECT_EQ(HostSim::Tiles::FloatOf(x, kUser0), 7.0f);               // end - 1, written directly
    EXPECT_EQ(HostSim::Tiles::Calls().back().args[2], 4.0f);
    ASSERT_NE(HostSim::UI::Manager().actions, nullptr);
    EXPECT_EQ(HostSim::UI::Manager().actions->mode, 2);  // the fade flags as the record's mode
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 0 1 0 0)"), 1.0);
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\nothing" 1004 0 1 2 0)"), 0.0);  // no value: a plain failure
}

TEST_F(TileCommands, InfoCountsAndPositions) {
    EXPECT_EQ(Number(R"(tile_GetInfo "list" 1004 0)"), 4.0);
    EXPECT_EQ(Number(R"(tile_GetInfo "list@ITEM" 1004 0)"), 3.0);
    EXPECT_EQ(Number(R"(tile_GetInfo "list\item#2" 1004 1)"), 2.0);   // second of three from the tail
    EXPECT_EQ(Number(R"(tile_GetInfo "list\item#2" 1004 -1)"), 2.0);
    EXPECT_EQ(Number(R"(tile_GetInfo "list\other" 1004 2)"), 1.0);    // any name, from the tail
    EXPECT_EQ(Number(R"(tile_GetInfo "list\other" 1004 -2)"), 4.0);   // any name, from the head
    EXPECT_EQ(Number(R"(tile_GetInfo "" 1004 1)"), 0.0);              // empty text fails
    EXPECT_EQ(Number(R"(tile_GetInfo "\" 1004 1)"), 0.0);             // the menu's root: no parent, no crash
}

TEST_F(TileCommands, NamesAndPaths) {
    EXPECT_EQ(Text(R"(tile_GetName "list\other" 1004 0)"), "\"other\"");
    EXPECT_EQ(Text(R"(tile_GetName "list\other" 1004 1)"), "\"list\\other\"");
    EXPECT_EQ(Text(R"(tile_GetName "\" 2 1)"), "\"list\\item\"");  // the active tile
    EXPECT_EQ(Text(R"(tile_GetName "" 2 1)"), "\"\"");
    Tile* unnamed = Make(list, nullptr);
    (void)unnamed;
    EXPECT_EQ(Text(R"(tile_GetName "list\#1" 1004 0)"), "\"\"");  // a tile without a name
}

TEST_F(TileCommands, TileIdsServeAsRoots) {
    double id = Number(R"(tile_GetVar "list\other" 1004)");
    EXPECT_GE(id, 1100.0);
    EXPECT_EQ(Number(R"(tile_GetVar "list\other" 1004)"), id);
    HostSim::Tiles::SetValue(other, kWidth, 12.0f);
    EXPECT_EQ(Number("tile_GetFloat \"width\" " + std::to_string(static_cast<int>(id))), 12.0);
    EXPECT_EQ(Number(R"(tile_GetVar "nowhere" 1004)"), 0.0);
}

TEST_F(TileCommands, StringResultsWithoutTheStringInterfaceStayAtThePreset) {
    map_.stringVar = nullptr;
    HostSim::ScriptConsole::Outcome outcome = RunLine(R"(tile_GetName "list\other" 1004 0)");
    EXPECT_TRUE(outcome.returned);
    EXPECT_EQ(outcome.result, 0.0);
    EXPECT_EQ(outcome.text, "(no string)");
}

}  // namespace
