// The active tile as a root (the manager keeps two, one preferred), and a fade
// that a script restarts while it still runs, typed at the simulator's console.
#include <gtest/gtest.h>

#include <string>

#include "commands/Registration.h"
#include "console/ScriptConsole.h"
#include "fakes/Console.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "host/HostHeap.h"
#include "model/Menu.h"
#include "model/TileAction.h"
#include "support/ConsoleCommands.h"
#include "support/BoundExecute.h"
#include "support/ExtenderMap.h"
#include "TileCommands.h"

namespace {

using namespace PluginCore::Commands;
using namespace ZEL::Tiles::Commands;
using HostSim::ScriptConsole::RunLine;

constexpr uint32_t kUser0 = 4014, kUser1 = 4015;

// The commands these cases type, registered with the fake extender so that the
// console finds them; a HUD menu with one tile "x" that holds two numbers.
class TileRoots : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        // The fade's mode word lies in the record's extra bytes, which the engine's rows give it.
        TileTest::InstallTileEngine();
        HostSim::Console::SetEcho(false);
        ConsoleCommands::Register({{&kCommandInfo_tile_GetFloat, BoundExecute::Of(ZEL::Tiles::Commands::Bindings(), kCommandInfo_tile_GetFloat), 0},
                                   {&kCommandInfo_tile_GetName, BoundExecute::Of(ZEL::Tiles::Commands::Bindings(), kCommandInfo_tile_GetName), 2},
                                   {&kCommandInfo_tile_FadeFloat, BoundExecute::Of(ZEL::Tiles::Commands::Bindings(), kCommandInfo_tile_FadeFloat), 0}});
        hudRoot = Make(nullptr, "HUDMainMenu", 905);
        hud = HostSim::UI::MakeMenu<Menu>(1004, hudRoot);
        HostSim::UI::OpenMenu(hud);
        x = Make(hudRoot, "x");
        HostSim::Tiles::SetValue(x, kUser0, 2.0f);
        HostSim::Tiles::SetValue(x, kUser1, 5.0f);
    }
    void TearDown() override {
        HostSim::UI::CloseMenu(hud);
        HostSim::Tiles::SetMenu(hudRoot, nullptr);
        HostHeap::Free(hud);
        // The tiles first: a fade still running gives its record back to the manager.
        for (Tile* root : roots_) HostSim::Tiles::DestroyTile(root);
        roots_.clear();
        HostSim::UI::Manager() = HostSim::UI::Layout::Manager{};
        HostTreeTest::TearDown();
    }

    double Number(const std::string& line) { return RunLine(line).result; }
    std::string Text(const std::string& line) { return RunLine(line).text; }

    static size_t ActionCount(Tile* tile) {
        size_t count = 0;
        for (TileAction* action = tile->actions; action; action = action->next) ++count;
        return count;
    }
    using HostRecord = HostSim::UI::Layout::ActionRecord;
    static size_t RecordCount() {
        size_t count = 0;
        for (HostRecord* record = HostSim::UI::Manager().actions; record; record = record->next) ++count;
        return count;
    }
    // The manager's record of a running action, as the host keeps it.
    static HostRecord* RecordOf(const TileAction* action) {
        for (HostRecord* record = HostSim::UI::Manager().actions; record; record = record->next)
            if (record->action == action) return record;
        return nullptr;
    }

    ExtenderMap extender_;
    Menu* hud = nullptr;
    Tile *hudRoot = nullptr, *x = nullptr;
};

TEST_F(TileRoots, ActiveTilePrefersTheManagersSecondField) {
    Tile* list = Make(hudRoot, "list");
    Tile* first = Make(list, "first");   // kept at +0x88
    Tile* second = Make(list, "second");  // kept at +0x98
    HostSim::Tiles::SetValue(first, kUser0, 88.0f);
    HostSim::Tiles::SetValue(second, kUser0, 98.0f);
    struct Case {
        const char* name;
        Tile* at88;
        Tile* at98;
        double user0;      // what "user0" of root 2 reads
        const char* path;  // the root's path below its menu, as tile_GetName gives it
    } cases[] = {
        {"both set: +0x98 wins", first, second, 98.0, "\"list\\second\""},
        {"only +0x88", first, nullptr, 88.0, "\"list\\first\""},
        {"only +0x98", nullptr, second, 98.0, "\"list\\second\""},
        {"neither: no root", nullptr, nullptr, 0.0, "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ui = HostSim::UI::Manager();
        ui.activeTile = c.at88;
        ui.activeTileAlt = c.at98;
        EXPECT_EQ(Number(R"(tile_GetFloat "user0" 2)"), c.user0);
        EXPECT_EQ(Text(R"(tile_GetName "\" 2 1)"), c.path);
    }
}

TEST_F(TileRoots, FadeRestartedWhileOneRunsReplacesItAndLeavesOtherTraitsAlone) {
    ASSERT_EQ(Number(R"(tile_FadeFloat "x\user1" 1004 0 1 3 0)"), 1.0);  // another trait's fade
    ASSERT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 0 10 2 0)"), 1.0);
    ASSERT_EQ(ActionCount(x), 2u);
    TileAction* otherFade = Tile::FindAction(x, kUser1);
    ASSERT_NE(otherFade, nullptr);

    // A negative speed restarts: the running fade goes, the number starts over at
    // end - 1 and the new fade runs at the positive speed, with the flags as its mode.
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 3 8 -4 1)"), 1.0);
    EXPECT_EQ(HostSim::Tiles::FloatOf(x, kUser0), 7.0f);
    const HostSim::Tiles::Call& fade = HostSim::Tiles::Calls().back();
    EXPECT_EQ(fade.function, "FadeFloat");
    EXPECT_EQ(fade.trait, kUser0);
    EXPECT_EQ(fade.args[0], 3.0f);
    EXPECT_EQ(fade.args[1], 8.0f);
    EXPECT_EQ(fade.args[2], 4.0f);
    EXPECT_EQ(ActionCount(x), 2u) << "the restarted fade was not stopped";
    EXPECT_EQ(RecordCount(), 2u);
    TileAction* restarted = Tile::FindAction(x, kUser0);
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(Tile::FindAction(x, kUser1), otherFade);
    HostRecord* record = RecordOf(restarted);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(TileTest::At(record, 0x14), 1u);  // the whole word at +0x14
    HostRecord* otherRecord = RecordOf(otherFade);
    ASSERT_NE(otherRecord, nullptr);
    EXPECT_EQ(TileTest::At(otherRecord, 0x14), 0u);

    // Stopping it now leaves the other trait's fade running.
    EXPECT_EQ(Number(R"(tile_FadeFloat "x\user0" 1004 0 1 0 0)"), 1.0);
    EXPECT_EQ(Tile::FindAction(x, kUser0), nullptr);
    EXPECT_EQ(Tile::FindAction(x, kUser1), otherFade);
    EXPECT_EQ(RecordCount(), 1u);
}

}  // namespace
