// The magic pop-up, training-menu getters and level-up menu through the console,
// over the simulator's menus, with a preset result so that a result left
// unwritten shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuCommandFixture.h"
#include "console/MenuFeatureLines.h"
#include "console/ScriptConsole.h"
#include "fakes/Console.h"
#include "fakes/GameData.h"
#include "fakes/HostMenus.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"
#include "support/LogCapture.h"

namespace {

using HostSim::ScriptConsole::RunLine;

class HostMenuCommands : public MenuCommandTest::Fixture {};
using MenuCommandTest::Lines;

// Each row starts from a reset pop-up, opens one first when open is set, runs one line and checks
// the result, the echo, the state byte left behind and whether a pop-up was created. Read
// together, the rows show three rules. Mode 1 moves states 2 and 3 to 1 and keeps 0. Mode 0 moves
// 0 and 1 to 3 and keeps 2. A negative mode closes the pop-up, and on a closed one it writes
// nothing, so the fixture's preset -7 stays.
TEST_F(HostMenuCommands, ThePopupsStateMovesByMode) {
    // Used only in after, where it means PopupState() must return null once the line has run.
    constexpr int kClosed = -1;
    struct Case {
        const char* name;
        int state;  // the open pop-up's, or the one a new pop-up gets when kClosed
        // When true, a pop-up is opened and its state is forced to state before the line under
        // test runs.
        bool open;
        const char* line;
        // Passed to Run. Every row with false expects no echo.
        bool console;
        double result;
        int after;  // kClosed: no pop-up afterwards
        Lines echo;
        // When true, MagicPopupMenu::Create() must be the only UI call the line makes. When false,
        // no UI call may be made.
        bool created;
    } cases[] = {
        {"shown after being made", 2, false, "ShowMagicPopupMenu 1", true, 1, 1, {"ShowMagicPopupMenu >> Show"}, true},
        {"closed: a negative mode does nothing", 2, false, "ShowMagicPopupMenu -1", true, -7, kClosed, {}, false},
        {"closed", 3, true, "ShowMagicPopupMenu -1", true, 1, kClosed, {"ShowMagicPopupMenu >> Close"}, false},
        {"hidden, made first", 0, false, "ShowMagicPopupMenu 0", false, 1, 3, {}, true},
        {"hide keeps 2", 2, true, "ShowMagicPopupMenu 0", true, 1, 2, {"ShowMagicPopupMenu >> Hide"}, false},
        {"hide moves 0", 0, true, "ShowMagicPopupMenu 0", true, 1, 3, {"ShowMagicPopupMenu >> Hide"}, false},
        {"hide moves 1", 1, true, "ShowMagicPopupMenu 0", true, 1, 3, {"ShowMagicPopupMenu >> Hide"}, false},
        {"show keeps 0", 0, true, "ShowMagicPopupMenu 1", true, 1, 0, {"ShowMagicPopupMenu >> Show"}, false},
        {"show moves 2", 2, true, "ShowMagicPopupMenu 1", true, 1, 1, {"ShowMagicPopupMenu >> Show"}, false},
        {"show moves 3", 3, true, "ShowMagicPopupMenu 5", false, 1, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset drops the previous row's pop-up, so each row starts closed.
        HostSim::HostMenus::Reset();
        // A pop-up created by the line starts from this state and then takes the same move as an
        // open one. For example, "hidden, made first" starts at 0, and mode 0 moves it to 3, just
        // as in "hide moves 0".
        HostSim::HostMenus::SetPopupStartState(static_cast<uint8_t>(c.state));
        // The show opens the pop-up without an echo. The write then overrides whatever state the
        // show left, so the row's state holds.
        if (c.open) RunLine("ShowMagicPopupMenu 1", false), *HostSim::HostMenus::PopupState() = c.state;
        // This drops the set-up's own Create call, so only the line under test is counted against
        // created.
        HostSim::UI::ClearCalls();
        // Taken after the set-up, so the check below measures only the line under test.
        const size_t blocks = HostSim::Heap::LiveBlocks();
        const Ran ran = Run(c.line, c.console);
        EXPECT_EQ(ran.result, c.result);
        EXPECT_EQ(ran.echo, c.echo);
        uint8_t* state = HostSim::HostMenus::PopupState();
        if (c.after == kClosed) {
            EXPECT_EQ(state, nullptr);
        } else {
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(*state, c.after);
        }
        EXPECT_EQ(HostSim::UI::Calls(), c.created ? Lines{"MagicPopupMenu::Create()"} : Lines{});
        // Only a line that neither found nor made a pop-up must leave the live heap block count
        // unchanged. The negative mode on a closed pop-up is such a line.
        if (!c.open && !c.created) {
            EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
        }
    }
}

// With creation opening nothing, both show and hide try Create once, then stop. The result keeps
// its -7 preset and nothing is echoed.
TEST_F(HostMenuCommands, APopupThatCannotBeMadeLeavesTheResult) {
    HostSim::HostMenus::SetPopupCreated(false);  // the host's creation opens nothing
    for (const char* line : {"ShowMagicPopupMenu 1", "ShowMagicPopupMenu 0"}) {
        const Ran ran = Run(line);
        EXPECT_EQ(ran.result, -7.0) << line;
        EXPECT_EQ(ran.echo, Lines{}) << line;
    }
    // Two calls, one per line, since no pop-up survives the first line to be reused.
    EXPECT_EQ(HostSim::UI::Calls(), (Lines{"MagicPopupMenu::Create()", "MagicPopupMenu::Create()"}));
}

// With no training menu open, each getter writes 0. With one open, each getter reads the menu's
// skill, cost and level fields.
TEST_F(HostMenuCommands, TrainingGettersReadTheOpenTrainingMenu) {
    // None open: 0, the preset overwritten.
    for (const char* line : {"GetTrainingMenuSkill", "GetTrainingMenuLevel", "GetTrainingMenuCost"})
        EXPECT_EQ(Run(line).result, 0.0) << line;

    // The size argument makes the block large enough for TrainingMenu's fields, which the loop
    // below writes directly.
    auto* menu = static_cast<HostSim::UI::Layout::TrainingMenu*>(HostSim::UI::MakeMenu(
        1028, HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "TrainingMenu"),
        sizeof(HostSim::UI::Layout::TrainingMenu)));
    HostSim::UI::OpenMenu(menu);
    struct Case {
        void* skill;
        uint32_t cost, level;
        // Row two shows that a null skill gives 0, and that cost and level are read as unsigned
        // 32-bit values. So 0xFFFFFFFB gives 4294967291, not -5.
        double skillResult, costResult, levelResult;
    } cases[] = {
        {&HostSim::GameData::Handler().skills[14], 430, 50, 26, 430, 50},  // Marksman, actor value 12 + 14
        {nullptr, 0xFFFFFFFB, 0xFFFFFFFF, 0, 4294967291.0, 4294967295.0},  // unsigned
    };
    for (const Case& c : cases) {
        menu->skill = c.skill;
        menu->cost = c.cost;
        menu->level = c.level;
        EXPECT_EQ(Run("GetTrainingMenuSkill").result, c.skillResult);
        EXPECT_EQ(Run("GetTrainingMenuCost").result, c.costResult);
        // The level is still written as the result when Run is given false.
        EXPECT_EQ(Run("GetTrainingMenuLevel", false).result, c.levelResult);
    }
    // The console's text shows the full unsigned cost as plain digits.
    EXPECT_EQ(HostSim::ScriptConsole::RunLine("GetTrainingMenuCost").text, "4294967291");
    HostSim::UI::CloseMenu(menu);
    auto* plain = reinterpret_cast<HostSim::UI::Layout::Menu*>(menu);
    // After CloseMenu, the menu is passed to its first virtual slot with 1, the same call
    // LocalMapCommand's TearDown makes for each menu it opened.
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(plain->vtable[0])(menu, 1);
}

// The command reaches LevelUpMenu::Show() and a menu with id 1027 is open afterwards. No result is
// written, so the -7 preset remains and nothing echoes.
TEST_F(HostMenuCommands, TheLevelUpMenuOpensAndTheResultIsNotWritten) {
    const Ran ran = Run("ShowLevelUpMenu");
    EXPECT_EQ(ran.result, -7.0);
    EXPECT_EQ(ran.echo, Lines{});
    EXPECT_EQ(HostSim::UI::Calls(), Lines{"LevelUpMenu::Show()"});
    EXPECT_NE(HostSim::UI::OpenMenuOf(1027), nullptr);
}

}  // namespace
