// The menu-value commands typed at the simulator's console over one small UI:
// an open HUD whose list holds three "item" children (one named ITEM), one
// "other" and one without a name; the strings tile; the active tile; the tile the
// manager keeps for a closed menu 1006. Nothing is ever logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/Registration.h"
#include "console/ScriptConsole.h"
#include "extender/FakeExtender.h"
#include "extender/ScriptData.h"
#include "fakes/Console.h"
#include "fakes/Heap.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "host/HostConstants.h"
#include "host/HostHeap.h"
#include "model/Menu.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/LogCapture.h"

namespace {

using HostSim::ScriptConsole::RunLine;
namespace Sim = HostSim::Tiles;

constexpr uint32_t kUser0 = TileTrait::User0, kUser1 = TileTrait::User0 + 1, kString = TileTrait::String,
                   kWidth = TileTrait::Width;

// A line and what it answers: a number, or (text non-null) the string result.
struct Case {
    const char* line;
    double number;
    const char* text = nullptr;
};

class MenuValues : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        HostSim::Console::SetEcho(false);
        ConsoleCommands::RegisterGameCommands();

        hudRoot = Make(nullptr, "HUDMainMenu", TileType::Menu);
        hud = HostSim::UI::MakeMenu<Menu>(1004, hudRoot);
        HostSim::UI::OpenMenu(hud);
        list = Make(hudRoot, "list");
        const char* names[] = {"item", "item", "other", nullptr, "ITEM"};  // head to tail
        for (int i = 0; i < 5; ++i) {
            children[i] = Make(list, names[i]);
            Sim::SetValue(children[i], kUser0, static_cast<float>(i + 1));
        }
        Sim::SetValue(children[0], kString, "first");
        Sim::SetValue(children[1], kString, "second");
        label = Make(children[1], "label");
        Sim::SetValue(label, kUser1, 22.0f);
        strings = Make(nullptr, "Strings");
        Sim::SetValue(strings, kUser0, 1.0f);
        Sim::SetValue(strings, kString, "global");
        closed = Make(nullptr, "Closed1006");
        Sim::SetValue(closed, kWidth, 6.0f);
        Sim::SetValue(Make(Make(closed, "box"), "row"), kWidth, 16.0f);
        HostSim::UI::Layout::Manager& ui = HostSim::UI::Manager();
        ui.stringsTile = strings;
        ui.activeTile = children[1];
        ui.hudReticleTile = closed;
        log_.Clear();
    }
    void TearDown() override {
        EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
        HostSim::UI::Manager() = {};
        HostSim::UI::CloseMenu(hud);
        Sim::SetMenu(hudRoot, nullptr);
        HostHeap::Free(hud);
        HostTreeTest::TearDown();
    }
    void Check(const std::vector<Case>& cases, bool console = true) {
        for (const Case& c : cases) {
            HostSim::ScriptConsole::Outcome out = RunLine(c.line, console);
            EXPECT_TRUE(out.ran && out.returned) << c.line;
            if (c.text)
                EXPECT_EQ(out.text, "\"" + std::string(c.text) + "\"") << c.line;
            else
                EXPECT_EQ(out.result, c.number) << c.line;
        }
    }
    // The command run as the script engine would, the result preset.
    double RunPreset(CommandInfo& info, const std::vector<HostSim::ScriptData::Argument>& args, double preset) {
        std::vector<uint8_t> data(4);
        std::vector<uint8_t> encoded = HostSim::ScriptData::Encode(args);
        data.insert(data.end(), encoded.begin(), encoded.end());
        uint32_t offset = 4;
        uint8_t eventList[0x20] = {};
        double result = preset;
        HostSim::Console::SetMode(true);
        info.execute(info.params, data.data(), nullptr, nullptr, HostSim::ScriptConsole::ConsoleScript(), eventList,
                     &result, &offset);
        HostSim::Console::SetMode(false);
        return result;
    }
    static HostSim::ScriptData::Argument Text(const char* text) {
        return {HostSim::ScriptData::Argument::Text, 0, text};
    }
    static HostSim::ScriptData::Argument Num(double number) { return {HostSim::ScriptData::Argument::Number, number}; }

    ExtenderMap extender_;
    LogCapture log_;
    Menu* hud = nullptr;
    Tile *hudRoot, *list, *children[5], *label, *strings, *closed;
};

TEST_F(MenuValues, ChildValuesByIndexFromEitherEnd) {
    Check({
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1004 0)", 5},    // nearest the tail: ITEM
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1004 2)", 1},
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1004 0 1)", 1},  // nearest the head
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1004 2 1)", 5},
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1004 3)", 0},    // past the last
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1004 -1)", 0},
        {R"(bvGetMenuChildFloatValue "list##\user0" 1004 1)", 4},       // any name, the nameless one too
        {R"(bvGetMenuChildFloatValue "list#item\label\user1" 1004 1)", 22},  // a trait of a grandchild
        {R"(bvGetMenuChildFloatValue "list#item\string" 1004 1)", 0},   // a text has no number
        {R"(bvGetMenuChildFloatValue "box#row\width" 1006 0)", 16},     // closed 1006: the manager's tile
        {R"(bvGetMenuChildFloatValue "list#item\user%g" 0 1004 0)", 5},  // the variables go into the text
        {R"(bvGetMenuChildHasTrait "list#item\user0" 1004 1)", 1},
        {R"(bvGetMenuChildHasTrait "list#item\width" 1004 1)", 0},
        {R"(bvGetMenuChildHasTrait "list#item\user0" 1004 5)", 0},
        {R"(bvGetMenuChildStringValue "list#item\string" 1004 1)", 0, "second"},
        {R"(bvGetMenuChildStringValue "list#item\string" 1004 0 1)", 0, "first"},
        {R"(bvGetMenuChildStringValue "list#item\user0" 1004 0)", 0, ""},  // a number has no text
        {R"(bvGetMenuChildStringValue "list#item\string" 1004 9)", 0, ""},  // failures still hand "" over
    });
}

TEST_F(MenuValues, ChildNamesAndCounts) {
    Check({
        {R"(bvGetMenuChildName "list#item" 1004 0)", 0, "ITEM"},
        {R"(bvGetMenuChildName "list#item\" 1004 0 1)", 0, "item"},  // a single backslash may follow
        {R"(bvGetMenuChildName "list##" 1004 2 1)", 0, "other"},
        {R"(bvGetMenuChildName "list##" 1004 1)", 0, ""},             // the tile without a name
        {R"(bvGetMenuChildName "list#item\user0" 1004 0)", 0, ""},    // nothing may follow the name
        {R"(bvGetMenuChildName "list#item" 1004 3)", 0, ""},
        {R"(bvGetMenuChildCount "list#item" 1004)", 3},
        {R"(bvGetMenuChildCount "list#ITEM\" 1004)", 3},
        {R"(bvGetMenuChildCount "list##" 1004)", 5},
        {R"(bvGetMenuChildCount "list#nothing" 1004)", 0},
        {R"(bvGetMenuChildCount "list#item" 1002)", 0},  // no such menu open
        {R"(bvGetMenuChildCount "list" 1004)", 0},        // no child name
    });
}

TEST_F(MenuValues, ChildSettersSetAndAnswerZero) {
    Check({
        {R"(bvSetMenuChildFloatValue "list#item\user0" 1004 0 45)", 0},
        {R"(bvSetMenuChildFloatValue "list#item\user0" 1004 0 46 1)", 0},
        {R"(bvSetMenuChildStringValue "list#item\string@new text" 1004 1)", 0},
        {R"(bvSetMenuChildStringValue "list#item\string@a@b" 1004 0 1)", 0},
    });
    EXPECT_EQ(Sim::FloatOf(children[4], kUser0), 45.0f);
    EXPECT_EQ(Sim::FloatOf(children[0], kUser0), 46.0f);
    EXPECT_EQ(Sim::TextOf(children[1], kString), "new text");
    EXPECT_EQ(Sim::TextOf(children[0], kString), "a");  // the part between the first two separators
    // A plugin's script separates with "|": "@" is then part of the text.
    Check({{R"(bvSetMenuChildStringValue "list#item\string|x@y" 1004 1)", 0}}, false);
    EXPECT_EQ(Sim::TextOf(children[1], kString), "x@y");
    // The tile commands see what was set.
    Check({{R"(tile_GetFloat "list\item#1\user0" 1004)", 45}});
}

TEST_F(MenuValues, TheActiveTileAndTheStringsTile) {
    Check({
        {R"(bvGetMenuActiveFloatValue "user0" 0)", 2},
        {R"(bvGetMenuActiveFloatValue "label\user1" 0)", 22},
        {R"(bvGetMenuActiveStringValue "string" 0)", 0, "second"},
        {R"(bvSetMenuActiveFloatValue "user0" 0 8)", 0},
        {R"(bvSetMenuActiveStringValue "string@changed" 0)", 0},
        {R"(bvGetMenuGlobalFloatValue "user0")", 1},
        {R"(bvGetMenuGlobalFloatValue "user0" 1004)", 1},  // only 1006 picks the other tile
        {R"(bvGetMenuGlobalFloatValue "width" 1006)", 6},
        {R"(bvGetMenuGlobalStringValue "string")", 0, "global"},
        {R"(bvSetMenuGlobalFloatValue "user0" 0 3)", 0},
        {R"(bvSetMenuGlobalStringValue "string@g2")", 0},
        {R"(bvSetMenuGlobalFloatValue "width" 1006 7)", 0},
    });
    EXPECT_EQ(Sim::FloatOf(children[1], kUser0), 8.0f);
    EXPECT_EQ(Sim::TextOf(children[1], kString), "changed");
    EXPECT_EQ(Sim::FloatOf(strings, kUser0), 3.0f);
    EXPECT_EQ(Sim::TextOf(strings, kString), "g2");
    EXPECT_EQ(Sim::FloatOf(closed, kWidth), 7.0f);
    // The manager's other active tile comes first.
    HostSim::UI::Manager().activeTileAlt = children[0];
    Check({{R"(bvGetMenuActiveFloatValue "user0" 0)", 1}});
    HostSim::UI::Manager().activeTileAlt = nullptr;
    HostSim::UI::Manager().activeTile = nullptr;
    Check({{R"(bvGetMenuActiveFloatValue "user0" 0)", 0}, {R"(bvGetMenuActiveStringValue "string" 0)", 0, ""}});
}

TEST_F(MenuValues, TheActiveHasTraitWorkerIsNeverRegistered) {
    auto& registrations = FakeExtender::GetJournal().registrations;
    for (const auto& r : registrations) EXPECT_STRNE(r.info->longName, "bvGetMenuActiveHasTrait");
    // Given to the console by hand, its worker answers as the others' has-trait.
    registrations.push_back({&PluginCore::Commands::kCommandInfo_bvGetMenuActiveHasTrait, 0, 0});
    Check({{R"(bvGetMenuActiveHasTrait "user0" 0)", 1}, {R"(bvGetMenuActiveHasTrait "width" 0)", 0}});
}

TEST_F(MenuValues, AnEmptyTextIsHandedOverAsEmpty) {
    // A text value whose string holds no characters at all, as the host may keep one.
    auto* value = static_cast<HostSim::Tiles::Layout::Value*>(Sim::FindValue(children[0], kString));
    ASSERT_NE(value, nullptr);
    HostSim::Heap::Free(value->text.data);
    value->text = {};
    Check({{R"(bvGetMenuChildStringValue "list#item\string" 1004 0 1)", 0, ""},
           {R"(bvGetMenuActiveStringValue "user0" 0)", 0, ""}});
}

TEST_F(MenuValues, CreatedValuesGetWhatTheScriptGave) {
    using PluginCore::Commands::kCommandInfo_bvCreateMenuFloatValue;
    using PluginCore::Commands::kCommandInfo_bvCreateMenuStringValue;
    struct CreateCase {
        CommandInfo& info;
        std::vector<HostSim::ScriptData::Argument> args;
        double result;  // -7: left unwritten
    } cases[] = {
        {kCommandInfo_bvCreateMenuFloatValue, {Text("list\\other#user3"), Num(1004), Num(7)}, 1},
        {kCommandInfo_bvCreateMenuFloatValue, {Text("list\\other#user3"), Num(1004), Num(9)}, -7},  // exists
        {kCommandInfo_bvCreateMenuFloatValue, {Text("list\\other#user4"), Num(1004)}, 1},  // omitted: 0
        {kCommandInfo_bvCreateMenuFloatValue, {Text("list\\other#nosuchtrait"), Num(1004)}, -7},
        {kCommandInfo_bvCreateMenuFloatValue, {Text("box#user5"), Num(1006)}, -7},  // no fallback for 1006
        {kCommandInfo_bvCreateMenuFloatValue, {Text("list\\nowhere#user5"), Num(1004)}, -7},
        {kCommandInfo_bvCreateMenuFloatValue, {Text("list\\other"), Num(1004)}, -7},
        {kCommandInfo_bvCreateMenuStringValue, {Text("list\\other#string@hi@there"), Num(1004)}, 1},
        {kCommandInfo_bvCreateMenuStringValue, {Text("list\\other#user6"), Num(1004)}, -7},  // no value given
    };
    for (const CreateCase& c : cases)
        EXPECT_EQ(RunPreset(c.info, c.args, -7), c.result) << c.info.longName << " " << c.args[0].text;
    Tile* other = children[2];
    EXPECT_EQ(Sim::FloatOf(other, TileTrait::User0 + 3), 7.0f);
    ASSERT_NE(Sim::FindValue(other, TileTrait::User0 + 4), nullptr);
    EXPECT_EQ(Sim::FloatOf(other, TileTrait::User0 + 4), 0.0f);
    EXPECT_EQ(Sim::TextOf(other, kString), "hi");
    EXPECT_EQ(Sim::FindValue(other, TileTrait::User0 + 5), nullptr);
    EXPECT_EQ(Sim::FindValue(other, TileTrait::User0 + 6), nullptr);
    EXPECT_EQ(Sim::FindValue(closed->children.m_pkHead->data, TileTrait::User0 + 5), nullptr);
}

TEST_F(MenuValues, TheActiveTilesIndexAmongItsSiblings) {
    Check({
        {"bvGetMenuActiveChildIndex", 1},      // from the tail, same name: ITEM before it
        {"bvGetMenuActiveChildIndex 0 1", 1},  // from the head: the first item
        {"bvGetMenuActiveChildIndex 1", 3},    // any name from the tail: ITEM, the nameless one, other
        {"bvGetMenuActiveChildIndex 1 1", 1},
    });
    HostSim::UI::Manager().activeTile = children[3];  // without a name: no sibling shares it
    Check({{"bvGetMenuActiveChildIndex", 0}, {"bvGetMenuActiveChildIndex 1 1", 3}});
    HostSim::UI::Manager().activeTile = hudRoot;  // no parent
    Check({{"bvGetMenuActiveChildIndex 1", 0}});
    HostSim::UI::Manager().activeTile = nullptr;
    Check({{"bvGetMenuActiveChildIndex", 0}});
}

TEST_F(MenuValues, MalformedTextsChangeNothing) {
    Check({
        {R"(bvGetMenuChildFloatValue "list\user0" 1004 0)", 0},       // no "#": no child name
        {R"(bvGetMenuChildFloatValue "#item\user0" 1004 0)", 0},      // leading "#"s are skipped
        {R"(bvGetMenuChildFloatValue "list#\user0" 1004 0)", 0},      // the child name is then "user0"
        {R"(bvGetMenuChildFloatValue "list#item" 1004 0)", 0},        // no trait path
        {R"(bvGetMenuChildFloatValue "list#item\" 1004 0)", 0},
        {R"(bvGetMenuChildFloatValue "" 1004 0)", 0},
        {R"(bvGetMenuChildFloatValue "###" 1004 0)", 0},
        {R"(bvGetMenuChildFloatValue "list#item\nosuch" 1004 0)", 0},
        {R"(bvGetMenuChildFloatValue "nowhere#item\user0" 1004 0)", 0},
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1 0)", 0},     // menu types 1 and 2 are no roots here
        {R"(bvGetMenuChildFloatValue "list#item\user0" 2 0)", 0},
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1100 0)", 0},  // nor tile ids
        {R"(bvGetMenuChildFloatValue "list#item\user0" 1002 0)", 0},
        {R"(bvSetMenuChildFloatValue "list#item\nosuch" 1004 0 9)", 0},
        {R"(bvSetMenuChildStringValue "list#item\string" 1004 0)", 0},   // no separator
        {R"(bvSetMenuChildStringValue "list#item\string@" 1004 0)", 0},  // no new text
        {R"(bvSetMenuChildStringValue "@text" 1004 0)", 0},
        {R"(bvSetMenuActiveStringValue "string" 0)", 0},
        {R"(bvSetMenuGlobalStringValue "string|x")", 0},                 // the console's separator is "@"
        {R"(bvGetMenuActiveFloatValue "" 0)", 0},
        {R"(bvGetMenuGlobalFloatValue "nowhere\user0")", 0},
        {R"(bvGetMenuChildName "list#" 1004 0)", 0, ""},
        {R"(bvGetMenuGlobalStringValue "")", 0, ""},
    });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Sim::FloatOf(children[i], kUser0), static_cast<float>(i + 1)) << i;
    EXPECT_EQ(Sim::TextOf(children[4], kString), "<none>");
    EXPECT_EQ(Sim::TextOf(children[0], kString), "first");
    EXPECT_EQ(Sim::TextOf(strings, kString), "global");
}

}  // namespace
