// The cursor and text-input commands through the console, over the simulator's
// manager, its text-edit menu (1051, whose box the host activates) and a plain
// open menu; in and out of console mode, with a preset result so that a result
// left unwritten shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuCommandFixture.h"
#include "MenuCommandRecords.h"
#include "console/MenuFeatureLines.h"
#include "console/ScriptConsole.h"
#include "extender/StringVar.h"
#include "fakes/Console.h"
#include "fakes/HostMenus.h"
#include "fakes/TextEditBoxes.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "model/TextEditMenu.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"
#include "support/LogCapture.h"

namespace {

using HostSim::ScriptConsole::RunLine;

class TextInputCommands : public MenuCommandTest::Fixture {
protected:
    // The simulator's text-edit boxes start afresh after the base fixture's setup, so no box from
    // an earlier test is current or remembered.
    void SetUp() override {
        MenuCommandTest::Fixture::SetUp();
        HostSim::TextEditBoxes::Reset();
    }
    void TearDown() override {
        HostSim::HostMenus::Reset();  // before the plain menu goes
        // Only when a test opened a plain menu: it is disposed of through its first vtable entry,
        // called as thiscall with the argument 1, after the host menus have been reset.
        if (plain_)
            reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(
                static_cast<HostSim::UI::Layout::Menu*>(plain_)->vtable[0])(plain_, 1);
        // A cursor tile made by an "@cursor" line is destroyed and its pointer cleared, so the
        // next test again has no cursor tile and reads an empty image.
        if (void* cursor = HostSim::UI::Manager().cursor) HostSim::Tiles::DestroyTile(cursor);
        HostSim::UI::Manager().cursor = nullptr;
        // A result string the text-edit menu still points at is emptied and then forgotten, so no
        // later test writes into a string left over from this one.
        if (BSStringT* result = TextEditMenu::GetResultString()) result->Clear();
        TextEditMenu::ForgetResultString();
        MenuCommandTest::Fixture::TearDown();
    }
    // Makes a menu of the given type over a new menu tile named "plain" and opens it; the pointer
    // is kept in plain_ for TearDown.
    void OpenPlainMenu(uint32_t type) {
        plain_ = HostSim::UI::MakeMenu(type, HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "plain"));
        HostSim::UI::OpenMenu(plain_);
    }
    void* plain_ = nullptr;
};
using MenuCommandTest::Lines;

// With the cursor set at 318, 97 the cases show what each mode yields: mode 0 gives the fraction
// of the screen (0.75 and 0.4), while modes 1 and 2 both give 960 across but 288 and 384 down,
// which fits a width of 1280 for both modes and heights of 720 and 960.
TEST_F(TextInputCommands, MousePositionByAxisAndMode) {
    // Outside menu mode: -1, nothing read, nothing printed.
    EXPECT_EQ(Run("GetMousePos X 1").result, -1.0);
    EXPECT_EQ(Run("GetMousePos Z").echo, Lines{});

    // The cursor position is read only in menu mode; outside it the command answers -1 and prints
    // nothing, as checked above.
    HostSim::UI::SetMenuMode(true);
    HostSim::MenuFeatureLines::Run({"@cursor", "318", "97"});  // 3/4 across, 2/5 down
    struct Case {
        const char* line;
        bool console;
        double result;
        Lines echo;
    } cases[] = {
        {"GetMousePos X", true, 960, {"GetMousePos X >> 960.0000 (mode = 1)"}},  // mode 1 when omitted
        {"GetMousePos X 0", true, 0.75, {"GetMousePos X >> 0.7500 (mode = 0)"}},
        {"GetMousePos X 2", true, 960, {"GetMousePos X >> 960.0000 (mode = 2)"}},
        {"GetMousePos Y 0", true, 0.4f, {"GetMousePos Y >> 0.4000 (mode = 0)"}},
        {"GetMousePos Y 1", true, 288, {"GetMousePos Y >> 288.0000 (mode = 1)"}},
        {"GetMousePos Y 2", false, 384, {}},
        {"GetMousePos Y 7", true, -1, {"GetMousePos Y >> -1.0000 (mode = 7)"}},
        {"GetMousePos Z", true, -1, {"GetMousePos Z >> Unknown axis"}},
        {"GetMousePos Z", false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Ran ran = Run(c.line, c.console);
        // A float comparison, because the mode 0 answer for Y is the single-precision 0.4f and not
        // the double 0.4.
        EXPECT_FLOAT_EQ(ran.result, c.result);
        EXPECT_EQ(ran.echo, c.echo);
    }
    // Menu mode is switched back off so that later tests start outside it.
    HostSim::UI::SetMenuMode(false);
}

TEST_F(TextInputCommands, TheCursorImageIsTheCursorTilesFile) {
    const Ran none = Run("GetMouseImage");
    EXPECT_EQ(none.shown, "\"\"");
    EXPECT_EQ(none.echo, Lines{"GetMouseImage >> "});
    // Without a cursor tile the host has nowhere to put it.
    EXPECT_EQ(Run("SetMouseImage \"Cursors\\hand.dds\"").echo, Lines{"SetMouseImage >> Cursors\\hand.dds"});
    EXPECT_EQ(Run("GetMouseImage").shown, "\"\"");

    HostSim::MenuFeatureLines::Run({"@cursor", "0", "0"});  // a tile with no image value yet
    EXPECT_EQ(Run("GetMouseImage").shown, "\"\"");
    const Ran set = Run("SetMouseImage \"Cursors\\hand.dds\"");
    EXPECT_EQ(set.result, -7.0) << "not written";
    EXPECT_EQ(HostSim::Tiles::TextOf(HostSim::UI::Manager().cursor, TileTrait::FileName), "Cursors\\hand.dds");
    // The image is handed to the manager's SetCursorImage, which is the last UI call recorded.
    EXPECT_EQ(HostSim::UI::Calls().back(), "UIManager::SetCursorImage(Cursors\\hand.dds)");
    const Ran got = Run("GetMouseImage");
    EXPECT_EQ(got.shown, "\"Cursors\\hand.dds\"");
    EXPECT_EQ(got.echo, Lines{"GetMouseImage >> Cursors\\hand.dds"});
    EXPECT_EQ(Run("GetMouseImage", false).echo, Lines{});
}

// The title is split from the text at '|' in both modes and at '@' only in console mode; empty
// pieces are skipped, so "||a||b|c" gives the title "a" and the text "b" and drops "c", and
// "|Enter" gives the title "Enter" with an empty text.
TEST_F(TextInputCommands, TheTextEditMenuSplitsTitleAndText) {
    struct Case {
        const char* line;
        bool console;
        const char* shown;  // what the host's menu was handed
    } cases[] = {
        {"ShowTextEditMenu \"Name|Enter your name\"", false, "TextEditMenu::Show(Name, Enter your name)"},
        {"ShowTextEditMenu \"Name@Enter your name\"", true, "TextEditMenu::Show(Name, Enter your name)"},
        {"ShowTextEditMenu \"Name@Enter your name\"", false, "TextEditMenu::Show(Name@Enter your name, )"},
        {"ShowTextEditMenu \"|Enter\"", false, "TextEditMenu::Show(Enter, )"},
        {"ShowTextEditMenu \"||a||b|c\"", false, "TextEditMenu::Show(a, b)"},
        {"ShowTextEditMenu \"\"", false, "TextEditMenu::Show(, )"},
    };
    // Set after the first case, so every later case expects Close() of the menu still open before
    // its Show.
    bool open = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HostSim::UI::ClearCalls();
        const Ran ran = Run(c.line, c.console);
        EXPECT_EQ(ran.result, 1.0);
        EXPECT_EQ(ran.echo, Lines{});
        // An open menu is closed first.
        Lines calls = {c.shown};
        if (open) calls.insert(calls.begin(), "TextEditMenu::Close()");
        EXPECT_EQ(HostSim::UI::Calls(), calls);
        open = true;
    }
    // The menu's box holds the text and takes typed text.
    Run("ShowTextEditMenu \"Name|Enter your name\"", false);
    EXPECT_STREQ(HostSim::HostMenus::TextEditTitle(), "Name");
    EXPECT_EQ(Run("GetTextEditString").echo, Lines{"GetTextEditString >> Enter your name"});
    EXPECT_EQ(Run("GetTextEditBox").shown, "\"text\"");
}

TEST_F(TextInputCommands, TheActiveBoxIsReadAndSet) {
    OpenPlainMenu(1002);
    // No box anywhere: nothing set, nothing printed; the texts are empty.
    struct Case {
        const char* line;
        std::string shown;  // the result as the console shows it
        Lines echo;
    } noBox[] = {
        {"SetTextEditString \"Bob\"", "-7", {}},
        {"GetTextEditString", "\"\"", {"GetTextEditString >> "}},
        {"GetTextEditBox", "\"\"", {"GetTextEditBox >> "}},
        {"IsTextEditInUse 1002", "0", {"IsTextEditInUse >> 0"}},
    };
    // Each line is run in console mode and compared with both its shown result and its echo.
    const auto check = [](const Case& c) {
        SCOPED_TRACE(c.line);
        const Ran ran = Run(c.line);
        EXPECT_EQ(ran.shown, c.shown);
        EXPECT_EQ(ran.echo, c.echo);
    };
    for (const Case& c : noBox) check(c);

    Run("ShowTextEditMenu \"Name|Enter your name\"", false);
    const Case withBox[] = {
        {"SetTextEditString \"Bob\"", "1", {"SetTextEditString >> Bob"}},
        {"SetTextEditString \"Bob %g\" 2 5", "1", {"SetTextEditString >> Bob 2"}},  // the integer is not used
        {"GetTextEditString", "\"Bob 2\"", {"GetTextEditString >> Bob 2"}},
        {"GetTextEditBox", "\"text\"", {"GetTextEditBox >> text"}},
        // any open menu while some box is active
        {"IsTextEditInUse 1002", "1", {"IsTextEditInUse >> 1"}},
        {"IsTextEditInUse 1051", "1", {"IsTextEditInUse >> 1"}},
        {"IsTextEditInUse 1003", "0", {"IsTextEditInUse >> 0"}},
    };
    for (const Case& c : withBox) check(c);
    auto* box = HostSim::TextEditBoxes::BoxOf(HostSim::UI::OpenMenuOf(1051));
    // The box of the open 1051 menu holds the formatted text; its description begins with these 12
    // characters.
    EXPECT_EQ(HostSim::TextEditBoxes::Describe(box).substr(0, 12), "text \"Bob 2\"");
    EXPECT_EQ(Run("IsTextEditInUse 1002", false).echo, Lines{});
}

// A 16000-character text is echoed cut to 1023 characters, while the box keeps it whole and gives
// it back whole.
TEST_F(TextInputCommands, ALongTextIsEchoedCutButKeptWhole) {
    const std::string text(16000, 'w');
    Run("ShowTextEditMenu \"Long|start\"", false);
    const Ran set = Run("SetTextEditString \"" + text + "\"");
    EXPECT_EQ(set.result, 1.0);
    ASSERT_EQ(set.echo.size(), 1u);
    EXPECT_EQ(set.echo[0], ("SetTextEditString >> " + text).substr(0, 1023));
    const Ran got = Run("GetTextEditString");
    EXPECT_EQ(got.shown, "\"" + text + "\"");
    ASSERT_EQ(got.echo.size(), 1u);
    EXPECT_EQ(got.echo[0].size(), 1023u);
}

TEST_F(TextInputCommands, TheUnregisteredPositionInTextAnswersMinusOne) {
    double result = 5;
    const CommandInfo& record = PluginCore::Commands::kCommandInfo_GetMousePosInText;
    ASSERT_NE(record.execute, nullptr);
    // The record's execute is called directly with null arguments: it returns true and writes -1,
    // while the console cannot run the command because it is not registered.
    EXPECT_TRUE(record.execute(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &result,
                                                       nullptr));
    EXPECT_EQ(result, -1.0);
    EXPECT_FALSE(RunLine("GetMousePosInText \"a\" 1").ran) << "not reachable";
}

}  // namespace
