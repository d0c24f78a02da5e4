// The generic menu driven by scripts: ShowGenericMenu opening the host's menu from
// a file with a closing button, the clicks on it as the host's click slot and the
// handlers see them, GetGenericButtonPressed polled by calling references, a
// generic menu the host opens by itself, and what bad input leaves.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GenericMenu.h"
#include "GenericMenuCommands.h"
#include "MenuEventHooks.h"
#include "MenuHooks.h"
#include "console/SimulatorLines.h"
#include "extender/ScriptData.h"
#include "fakes/GenericMenu.h"
#include "menus/MenuEventFixture.h"
#include "model/TESForm.h"
#include "patch/PatchTable.h"
#include "support/LogCapture.h"
#include "support/BoundExecute.h"

// Opens a generic menu the way the host would on its own; the test passes it a path and four ints
// and then expects no closing id to be kept.
extern "C" bool __cdecl HostFake_GenericMenu_Show(const char* path, int, int, int, int);

namespace {

using namespace MenuEvents;
using HostSim::ScriptData::Argument;
namespace Menus = ZEL::Menus;
namespace Generic = ZEL::Menus::GenericMenu;
namespace Cmd = ZEL::Menus::GenericMenu::Commands;

// The menu files are written to the working folder in SetUp and removed in TearDown: kButtons has
// three buttons and a caption, kOther has a menu with another name, and kNoMenu has no menu
// element.
constexpr const char* kButtons = "generic_menu_test_buttons.xml";
constexpr const char* kOther = "generic_menu_test_other.xml";
constexpr const char* kNoMenu = "generic_menu_test_no_menu.xml";

// An ASSERT here returns only from this helper, so a file that cannot be opened fails the test
// without stopping SetUp.
void WriteFile(const char* path, const char* text) {
    FILE* file = std::fopen(path, "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(text, file);
    std::fclose(file);
}

// The generic menu's events hooked and the open and close tracking written, as
// start-up leaves them; once, they stay for the process.
void InstallOnce() {
    // The patches and hooks stay for the process, so the flag keeps a later test from installing
    // them again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Of the patch steps, only the one named "Tracking" is installed.
    for (const Menus::Hooks::PatchStep& step : Menus::Hooks::PatchSteps())
        if (std::string(step.name) == "Tracking") ZEL::Patch::Install(step.rows.data(), step.rows.size());
    // Each of these six event hooks is installed for the generic menu's type, as start-up installs
    // them.
    for (Menus::MenuEventType event : {Menus::OnClick, Menus::OnMouseover, Menus::OnScroll, Menus::OnDrag,
                                       Menus::OnInput, Menus::Update})
        Menus::Hooks::InstallEventHook(event, Generic::kMenuType);
}

class GenericMenu : public Fixture {
protected:
    // The host image is prepared before the one-time install and before the base fixture's SetUp,
    // and the menu root is created afterward.
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        InstallOnce();
        Fixture::SetUp();
        HostSim::UI::Manager().menuRoot = Make(nullptr, "MenuRoot");
        WriteFile(kButtons,
                  "<menu name=\"GenericMenu\">\n"
                  "  <rect name=\"button\"><clicks>1</clicks></rect>\n"
                  "  <rect name=\"button\"><clicks>2</clicks></rect>\n"
                  "  <rect name=\"button\"><clicks>3</clicks></rect>\n"
                  "  <text name=\"caption\"><string>Pick one</string></text>\n"
                  "</menu>\n");
        WriteFile(kOther, "<menu name=\"Other\"><rect name=\"button\"><clicks>1</clicks></rect></menu>\n");
        WriteFile(kNoMenu, "<rect name=\"lonely\"><clicks>1</clicks></rect>\n");
        // The state lives for the process: each test starts with none of it, the set
        // of callers emptied by a consumed click.
        Generic::State() = {};
        // With a click marked as new, a poll with no reference consumes it, which empties the set
        // of callers that a test before this one left behind.
        Generic::State().newClick = true;
        Poll(nullptr);
        // The second reset clears whatever that poll left in the other fields of the state.
        Generic::State() = {};
    }
    // The host fake and the process-wide state are reset, so the next test's SetUp starts with no
    // open menu.
    void TearDown() override {
        HostSim::GenericMenu::Reset();
        Generic::State() = {};
        HostSim::UI::Manager().menuRoot = nullptr;
        for (const char* path : {kButtons, kOther, kNoMenu}) std::remove(path);
        Fixture::TearDown();
    }

    // The calling reference goes in as thisObj, and the containing object, script and event list
    // are null; execute must return true even when the command writes no result.
    double Run(CommandExecuteFn execute, const CommandInfo& info, const std::vector<Argument>& args, void* reference,
               double preset) {
        std::vector<uint8_t> data(4);
        std::vector<uint8_t> encoded = HostSim::ScriptData::Encode(args);
        data.insert(data.end(), encoded.begin(), encoded.end());
        uint32_t offset = 4;
        double result = preset;
        EXPECT_TRUE(execute(info.params, data.data(), reference, nullptr, nullptr, nullptr, &result, &offset));
        return result;
    }
    // The closing id is passed only when it is nonzero, so 0 stands for calling ShowGenericMenu
    // without one; the preset shows when the command writes no result.
    double ShowMenu(const std::string& path, int closingID = 0, double preset = 7) {
        std::vector<Argument> args = {{Argument::Text, 0, path}};
        if (closingID) args.push_back({Argument::Number, static_cast<double>(closingID)});
        return Run(BoundExecute::Of(Cmd::Bindings(), PluginCore::Commands::kCommandInfo_ShowGenericMenu), PluginCore::Commands::kCommandInfo_ShowGenericMenu, args, nullptr,
                   preset);
    }
    double Poll(TESForm* reference) {
        return Run(BoundExecute::Of(Cmd::Bindings(), PluginCore::Commands::kCommandInfo_GetGenericButtonPressed), PluginCore::Commands::kCommandInfo_GetGenericButtonPressed,
                   {}, reference, 7);
    }
    static Menu* Current() { return static_cast<Menu*>(HostSim::GenericMenu::Current()); }
    // The nth button (1..3) of the open generic menu.
    static Tile* Button(int n) {
        // The buttons are resolved by the names button#1 to button#3 under the open menu's tile.
        return static_cast<Tile*>(
            HostSim::SimulatorLines::ResolveTile(Current()->tile, "button#" + std::to_string(n)));
    }
    // Clicks a button with its id through the host's caller of the click slot; the
    // id the class's own click got, or "none" when it was not reached.
    static std::string ClickButton(int n) {
        // The recorded slot calls are cleared before the click, so the first slot 3 call found is
        // the one this click made; its first argument is read as signed, so a hidden click shows
        // as "-1".
        Slots::ClearCalls();
        Click(Current(), static_cast<uint32_t>(n), Button(n));
        for (const Slots::Reached& r : Slots::Calls())
            if (r.slot == 3) return std::to_string(static_cast<int32_t>(r.args[0]));
        return "none";
    }

    // Two forms with different ids serve as two calling references, each of which reads a click on
    // its own.
    TESForm chest_{nullptr, 0x31, {}, 0, 0x0100A001};
    TESForm guard_{nullptr, 0x31, {}, 0, 0x0100A002};
};

TEST_F(GenericMenu, ShowOpensTheHostsMenuFromTheFileAsTheGenericMenu) {
    // The command's result is 1.0 when the menu opens.
    EXPECT_EQ(ShowMenu(kButtons, 3), 1.0);
    Menu* menu = Current();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuType, 1011u);
    EXPECT_EQ(reinterpret_cast<uint32_t>(menu->vtable), 0xA6BD9Cu);
    EXPECT_EQ(menu->tile->GetTypeID(), TileType::Menu);
    EXPECT_EQ(Menu::GetByType(1011), menu);
    EXPECT_EQ(Menus::FindMenuInfoByType(1011)->lastOpened, menu);  // activated through 0x585190
    EXPECT_EQ(Generic::State().shownMenu, menu);
    EXPECT_EQ(Generic::State().closingID, 3);
    // A freshly shown menu has no new click yet.
    EXPECT_FALSE(Generic::State().newClick);
    EXPECT_EQ(HostSim::Tiles::TextOf(HostSim::SimulatorLines::ResolveTile(menu->tile, "caption"), TileTrait::String),
              "Pick one");
}

TEST_F(GenericMenu, OnlyTheClosingButtonReachesTheHostAndClosesTheMenu) {
    struct Case {
        int closingID;
        std::vector<int> clicks;     // the buttons clicked, in order
        std::vector<std::string> host;  // what the host's click got of each
        bool openAfter;
    } cases[] = {
        {3, {1}, {"-1"}, true},
        {3, {1, 2, 1}, {"-1", "-1", "-1"}, true},
        {3, {1, 3}, {"-1", "3"}, false},
        {3, {3}, {"3"}, false},
        {2, {3, 1, 2}, {"-1", "-1", "2"}, false},
        {0, {1}, {"1"}, false},  // no closing id: any button goes to the host
    };
    // Each case opens the menu again with its own closing id.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "closing " << c.closingID << ", " << c.clicks.size() << " clicks");
        ASSERT_EQ(ShowMenu(kButtons, c.closingID), 1.0);
        std::vector<std::string> host;
        for (int button : c.clicks) {
            host.push_back(ClickButton(button));
            // Even when the host gets -1, the state records the button that was really clicked.
            EXPECT_EQ(Generic::State().lastButtonID, button);  // the scripts see the button itself
        }
        EXPECT_EQ(host, c.host);
        // The menu is still open only when no click reached the host.
        EXPECT_EQ(HostSim::GenericMenu::IsOpen(), c.openAfter);
        EXPECT_EQ(Menu::GetByType(1011) != nullptr, c.openAfter);
    }
}

TEST_F(GenericMenu, HandlersSeeTheButtonBeforeItIsHiddenFromTheHost) {
    std::vector<std::string> seen;
    Script* script = DefineScript(0x01002000, {kInt, kText, kInt});
    // A handler added for menu type 1011 with script arguments int, text, int receives 1011, the
    // tile's name and the button's id.
    ASSERT_TRUE(Menus::EventHandlers::AddHandler("OnClick", Handler(script, 1011, 0, 0)));
    ASSERT_EQ(ShowMenu(kButtons, 3), 1.0);
    EXPECT_EQ(ClickButton(1), "-1");
    // The handler got id 1 while the host, in the same click, got -1.
    EXPECT_EQ(ScriptCalls(), (std::vector<std::string>{"#01002000 (1011, \"button\", 1)"}));
}

TEST_F(GenericMenu, EachCallingReferenceReadsEachClickOnce) {
    ASSERT_EQ(ShowMenu(kButtons, 3), 1.0);
    struct Step {
        const char* what;  // "chest", "guard", "none": a poll by that reference; "click N"
        double read;
    } steps[] = {
        {"chest", 0},  {"chest", -1}, {"guard", 0},   {"guard", -1},  // before any click: the last id, 0, once
        {"click 1", 0}, {"chest", 1}, {"guard", 1},   {"chest", -1},  {"guard", -1},
        {"click 2", 0}, {"none", -1}, {"chest", 2},   {"none", -1},   {"chest", -1}, {"guard", 2},
        {"click 1", 0}, {"guard", 1}, {"click 2", 0}, {"chest", 2},   {"guard", 2},  {"guard", -1},
    };
    // "click N" steps take N from the text after the first six characters and expect the host to
    // get -1; the other steps poll and compare the value read.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::string what = step.what;
        if (what.rfind("click ", 0) == 0) {
            EXPECT_EQ(ClickButton(std::stoi(what.substr(6))), "-1");
            continue;
        }
        // "none" polls with a null reference, which always reads -1 and does not use up the click
        // for the named references.
        TESForm* reference = what == "chest" ? &chest_ : what == "guard" ? &guard_ : nullptr;
        EXPECT_EQ(Poll(reference), step.read);
    }
    EXPECT_TRUE(HostSim::GenericMenu::IsOpen());
}

// The inventory menu's click and the generic menu's mouse-over and key slot calls must not mark a
// click, so the first poll reads the last id, 0, and the next reads -1.
TEST_F(GenericMenu, ClicksOfOtherEventsAndMenusLeaveTheStateAlone) {
    ASSERT_EQ(ShowMenu(kButtons, 3), 1.0);
    Menu* inventory = OpenMenu(1002);
    Tile* item = Item(inventory->tile, "item");
    Menus::Hooks::InstallEventHook(Menus::OnClick, 1002);
    Click(inventory, 5, item);
    Slots::CallSlot(Current(), 4, 2, reinterpret_cast<uint32_t>(Button(2)));  // a mouse-over
    Slots::CallSlot(Current(), 12, 2);                                        // a key
    EXPECT_FALSE(Generic::State().newClick);
    EXPECT_EQ(Generic::State().lastButtonID, 0);
    EXPECT_EQ(Generic::State().closingID, 3);
    EXPECT_EQ(Poll(&chest_), 0);
    EXPECT_EQ(Poll(&chest_), -1);
}

TEST_F(GenericMenu, AGenericMenuTheHostOpensItselfTakesNoClosingID) {
    struct Case {
        const char* how;
        bool sameAddress;
    } cases[] = {
        {"another file, while the script's menu is open", false},
        {"the script's menu, closed, activated again by the host", true},
    };
    // In both cases the generic menu is then one the host opened, so no closing id and no shown
    // menu are kept, and the first button reaches the host and closes the menu.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_EQ(ShowMenu(kButtons, 3), 1.0);
        Menu* scripts = Current();
        if (c.sameAddress) {
            EXPECT_EQ(ClickButton(3), "3");  // closed, the host keeps it
            ASSERT_TRUE(HostSim::GenericMenu::Reopen());
            EXPECT_EQ(Current(), scripts);
        } else {
            ASSERT_TRUE(HostFake_GenericMenu_Show(kOther, 0, 0, 0, 3));
            EXPECT_NE(Current(), scripts);
        }
        EXPECT_EQ(Generic::State().closingID, 0);
        EXPECT_EQ(Generic::State().shownMenu, nullptr);
        EXPECT_EQ(ClickButton(1), "1");  // reaches the host, which closes it
        EXPECT_FALSE(HostSim::GenericMenu::IsOpen());
        // The poll still reads the click that closed the menu.
        EXPECT_EQ(Poll(&chest_), 1);
    }
}

TEST_F(GenericMenu, AFileTheHostCannotOpenWritesNothing) {
    ASSERT_EQ(ShowMenu(kButtons, 3), 1.0);
    Menu* shown = Current();
    EXPECT_EQ(ClickButton(1), "-1");
    // A snapshot of the state after one hidden click, which every failed call must leave as it
    // was.
    const Menus::GenericMenuState before = Generic::State();
    LogCapture log;
    const size_t blocks = HostSim::Heap::LiveBlocks();
    // A missing file, an empty path and a path through a missing folder each fail to open.
    for (const std::string path : {"generic_menu_test_missing.xml", "", "no\\such\\folder\\menu.xml"}) {
        SCOPED_TRACE(path);
        // A failed open writes no result, so the preset 7 comes back.
        EXPECT_EQ(ShowMenu(path, 5, 7), 7.0);
        EXPECT_EQ(Generic::State().closingID, before.closingID);
        EXPECT_EQ(Generic::State().shownMenu, before.shownMenu);
        EXPECT_EQ(Generic::State().newClick, before.newClick);
        EXPECT_EQ(Generic::State().lastButtonID, before.lastButtonID);
        EXPECT_EQ(Current(), shown);
        EXPECT_TRUE(HostSim::GenericMenu::IsOpen());
    }
    // The failed opens leave no heap block behind and log nothing.
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(ClickButton(2), "-1");  // still the script's menu with its closing id
}

// A file with no menu element opens nothing, writes no result, keeps no closing id and adds no
// child under the menu root.
TEST_F(GenericMenu, AFileWithoutAMenuOpensNone) {
    EXPECT_EQ(ShowMenu(kNoMenu, 3, 7), 7.0);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_EQ(Generic::State().closingID, 0);
    EXPECT_TRUE(HostSim::Tiles::ChildNames(HostSim::UI::Manager().menuRoot).empty());
}

TEST_F(GenericMenu, APathLongerThanItsBufferIsCut) {
    struct Case {
        size_t length;
        size_t passed;
    } cases[] = {{100, 100}, {16383, 16383}, {16384, 16383}, {20000, 16383}, {65535, 16383}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string path(c.length, 'a');
        // No file has such a name, so the command writes no result.
        EXPECT_EQ(ShowMenu(path, 3, 7), 7.0);  // no such file
        const std::string& passed = HostSim::GenericMenu::LastPath();
        EXPECT_EQ(passed.size(), c.passed);
        EXPECT_TRUE(passed == path.substr(0, c.passed));
    }
    // Cutting an overlong path must not cause any heap error.
    EXPECT_TRUE(HostSim::Heap::Errors().empty());
}

}  // namespace
