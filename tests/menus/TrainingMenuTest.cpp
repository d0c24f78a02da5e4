// ShowTrainingMenu through the console over the simulator's training-menu file,
// player, settings, labels and NPCs: what the menu's fields and tiles receive,
// the refusal states, the calling NPC's training, and what opens nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

#include "MenuCommandFixture.h"
#include "Ovarix.h"
#include "console/HostLines.h"
#include "fakes/GameData.h"
#include "fakes/RTTICast.h"
#include "fakes/Tiles.h"
#include "fakes/TrainingMenus.h"
#include "fakes/UI.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "support/Files.h"

// The fake's lookup of user trait ids by name; the fixture uses it to store the label strings,
// such as "_cost", on the strings tile.
extern "C" uint32_t __cdecl HostFake_Tile_GetOrAddUserTraitID(const char* name, int);

namespace {

namespace Sim = HostSim::GameData;
using HostSim::UI::Layout::TrainingMenu;
using MenuCommandTest::Lines;

// The menu file is written in SetUp, rewritten or deleted by some cases, and deleted in TearDown.
constexpr const char* kFile = "Data\\Menus\\Training_Menu.xml";
// The trait set to 1 on the action tile when the player's gold is below the cost.
constexpr uint32_t kShortOfGold = TileTrait::User0 + 1;
// The actor value of Blade; the skill handler's array starts at 12, so Blade's entry is
// skills[kBlade - 12], that is skills[2].
constexpr uint32_t kBlade = 14;

// The components the menu file holds, by the simulator's names.
std::string MenuFile(const std::vector<std::string>& components, uint32_t type = 1028) {
    // The class element carries the menu type; the default, 1028, is the type Open() looks for, so
    // any other type makes a file of another menu.
    std::string xml = "<menu name=\"TrainingMenu\"><class>" + std::to_string(type) + "</class>";
    for (const std::string& name : components) xml += "<text name=\"" + name + "\"><visible>1</visible></text>";
    return xml + "</menu>";
}
const std::vector<std::string> kAll = {"skill_name", "skill_icon",   "skill_description", "train_button", "cost",
                                       "trainer_skill", "refusal", "player_skill", "times_trained"};

class TrainingMenuCommand : public MenuCommandTest::Fixture {
protected:
    void SetUp() override {
        // The other plugin's check, made once at the component's start in the game,
        // logs; made here before the fixture starts watching the log.
        ZEL::Ovarix::IsInstalled();
        MenuCommandTest::Fixture::SetUp();
        // Both folders are made so the file write succeeds; if they already exist the calls fail
        // and nothing changes.
        CreateDirectoryA("Data", nullptr);
        CreateDirectoryA("Data\\Menus", nullptr);
        TestFiles::Write(kFile, MenuFile(kAll));
        auto& ui = HostSim::UI::Manager();
        ui.menuRoot = HostSim::Tiles::MakeTile(nullptr, TileType::First, "MenuRoot");
        ui.stringsTile = strings_ = HostSim::Tiles::MakeTile(nullptr, TileType::First, "Strings");
        for (const auto& [name, text] : {std::pair{"_trainerskill", "Trainer:"}, std::pair{"_timestrained", "Trained:"},
                                         std::pair{"_playerskill", "You:"}, std::pair{"_cost", "Cost:"}})
            HostSim::Tiles::SetValue(strings_, HostFake_Tile_GetOrAddUserTraitID(name, -1), text);
        // These are the base values the cases trace: Blade 43 gives the default cost 43 x 10 =
        // 430, which is more than the 120 gold, with 2 trainings so far.
        Sim::SetActorValue(&Sim::Player(), kBlade, 43);
        Sim::Answer().gold = 120;
        Sim::Player().trainings = 2;
    }
    void TearDown() override {
        // An open training menu is disposed of through its first vtable entry, called with 1,
        // before the root and strings tiles it uses are destroyed.
        if (void* open = HostSim::UI::OpenMenuOf(1028))
            reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(static_cast<HostSim::UI::Layout::Menu*>(open)->vtable[0])(
                open, 1);
        auto& ui = HostSim::UI::Manager();
        HostSim::Tiles::DestroyTile(ui.menuRoot);
        if (strings_) HostSim::Tiles::DestroyTile(strings_);
        ui.menuRoot = ui.stringsTile = nullptr;
        // Clears the calling reference that "@ref" lines set, so the next test runs without one.
        HostSim::HostLines::Run({"@ref", "-"});
        DeleteFileA(kFile);
        Sim::Reset();
        MenuCommandTest::Fixture::TearDown();
    }
    // The open menu of type 1028, or null when none is open.
    static TrainingMenu* Open() { return static_cast<TrainingMenu*>(HostSim::UI::OpenMenuOf(1028)); }
    // A component's text (its file name for the icon), "<none>" when unset, "-" when not in the file.
    static std::string Text(const char* component) {
        // The index into the simulator's component table is also the menu's tile slot; null names
        // are skipped, slot 1 (the icon) is read for its file name, and "?" means the name is not
        // in the table.
        for (size_t i = 0; i < std::size(HostSim::TrainingMenus::kComponents); ++i) {
            const char* name = HostSim::TrainingMenus::kComponents[i];
            if (!name || std::string(name) != component) continue;
            void* tile = Open()->tiles[i];
            return tile ? HostSim::Tiles::TextOf(tile, i == 1 ? TileTrait::FileName : TileTrait::String) : "-";
        }
        return "?";
    }
    static void* Tile(size_t slot) { return Open()->tiles[slot]; }
    // The gold line is the User0 trait of the menu's own tile, not of a component tile.
    static std::string GoldLine() {
        return HostSim::Tiles::TextOf(reinterpret_cast<HostSim::UI::Layout::Menu*>(Open())->tile, TileTrait::User0);
    }
    void* strings_ = nullptr;
};

// The tile slots of the train button and of the refusal message.
constexpr size_t kAction = 3, kRefusal = 7;

// The refusal state as the action and refusal tiles show it.
struct Refusal {
    float actionVisible;  // 1 hidden, 2 shown (as the file has it when nothing refuses)
    // Whether the short-of-gold trait exists on the action tile at all.
    bool shortOfGold;
    std::string message;  // "<none>" when none was set
    // The refusal tile's Visible value: 1 when no message is shown, 2 when one is.
    float messageVisible;
};

// Refusals are checked in order: the player's skill reaching the given level (43 against 43 or 40)
// refuses first; otherwise 5 trainings out of 5 refuse. With level -1 only the training count can
// refuse, and a cost of -5 is stored as 2^32 - 5 = 4294967291 but shown signed.
TEST_F(TrainingMenuCommand, FillsTheMenuAndRefusesByTheRulesInOrder) {
    const std::string higher = "Your trainer cannot teach you any more of this skill.";
    const std::string anymore = "You cannot train again until you reach the next level.";
    struct Case {
        const char* name;
        const char* line;
        uint32_t trainings;
        uint32_t cost, level;
        std::string trainerLine, costLine, timesLine;
        Refusal refusal;
    } cases[] = {
        {"cost from the skill: 43 x 10", "ShowTrainingMenu 14 50", 2, 430, 50, "Trainer: Journeyman", "Cost: 430",
         "Trained: 2/5", {2, true, "<none>", 1}},
        {"cost -1 as given", "ShowTrainingMenu 14 50 -1", 2, 430, 50, "Trainer: Journeyman", "Cost: 430",
         "Trained: 2/5", {2, true, "<none>", 1}},
        {"gold suffices", "ShowTrainingMenu 14 50 120", 2, 120, 50, "Trainer: Journeyman", "Cost: 120",
         "Trained: 2/5", {1, false, "<none>", 1}},
        {"a negative cost is unsigned", "ShowTrainingMenu 14 50 -5", 2, 4294967291u, 50, "Trainer: Journeyman",
         "Cost: -5", "Trained: 2/5", {2, true, "<none>", 1}},
        {"skill equal to the level", "ShowTrainingMenu 14 43 0", 2, 0, 43, "Trainer: Apprentice", "Cost: 0",
         "Trained: 2/5", {1, false, higher, 2}},
        {"trained enough", "ShowTrainingMenu 14 90 10", 5, 10, 90, "Trainer: Expert", "Cost: 10", "Trained: 5/5",
         {1, false, anymore, 2}},
        {"both: the skill goes first", "ShowTrainingMenu 14 40 10", 5, 10, 40, "Trainer: Apprentice", "Cost: 10",
         "Trained: 5/5", {1, false, higher, 2}},
        {"level -1 never refuses on the skill", "ShowTrainingMenu 14 -1 10", 2, 10, 0xFFFFFFFF, "Trainer: Novice",
         "Cost: 10", "Trained: 2/5", {1, false, "<none>", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The training count is set per case, because the cases differ in whether it has reached
        // the maximum of 5.
        Sim::Player().trainings = c.trainings;
        const Ran ran = Run(c.line);
        EXPECT_EQ(ran.result, 1.0);
        EXPECT_EQ(ran.echo, Lines{});
        TrainingMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->skill, &Sim::Handler().skills[kBlade - 12]);
        EXPECT_EQ(menu->cost, c.cost);
        EXPECT_EQ(menu->level, c.level);
        // No calling reference is set in this test, so no trainer is stored.
        EXPECT_EQ(menu->trainer, nullptr);
        EXPECT_EQ(Text("skill_name"), "Blade");
        EXPECT_EQ(Text("skill_description"), "The skill of Blade.");
        EXPECT_EQ(Text("skill_icon"), "Menus\\Icons\\Skills\\Blade.dds");
        EXPECT_EQ(Text("trainer_skill"), c.trainerLine);
        EXPECT_EQ(Text("player_skill"), "You: Apprentice");
        EXPECT_EQ(Text("cost"), c.costLine);
        EXPECT_EQ(Text("times_trained"), c.timesLine);
        EXPECT_EQ(GoldLine(), "Your Gold: 120");
        EXPECT_EQ(HostSim::Tiles::FloatOf(Tile(kAction), TileTrait::Visible), c.refusal.actionVisible);
        EXPECT_EQ(HostSim::Tiles::FindValue(Tile(kAction), kShortOfGold) != nullptr, c.refusal.shortOfGold);
        if (c.refusal.shortOfGold) {
            EXPECT_EQ(HostSim::Tiles::FloatOf(Tile(kAction), kShortOfGold), 1.0f);
        }
        EXPECT_EQ(Text("refusal"), c.refusal.message);
        EXPECT_EQ(HostSim::Tiles::FloatOf(Tile(kRefusal), TileTrait::Visible), c.refusal.messageVisible);
        EXPECT_EQ(Run("GetTrainingMenuCost").shown, std::to_string(c.cost));
        EXPECT_EQ(Run("GetTrainingMenuSkill").result, kBlade);
    }
    // The description is asked with the chunk "DESC".
    const auto asked = Sim::CallsOf("TESDescription::GetText");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().args, (std::vector<uint32_t>{0, 0x43534544}));
}

// A calling NPC that trains Blade raises the level to its own 75 over the script's 10 and keeps
// the given cost (430 when none is given); an NPC that offers no training and the player leave the
// script's level and set no trainer.
TEST_F(TrainingMenuCommand, ACallingNPCThatTrainsGivesSkillAndLevel) {
    struct Case {
        const char* ref;
        const char* line;
        uint32_t level, cost;
        bool trainer;
    } cases[] = {
        {"#00000B12", "ShowTrainingMenu 20 10", 75, 430, true},       // its Blade up to 75, the script's cost kept
        {"#00000B12", "ShowTrainingMenu 20 10 7", 75, 7, true},
        {"#00000B13", "ShowTrainingMenu 14 50", 50, 430, false},      // offers no training
        {"#00000014", "ShowTrainingMenu 14 60", 60, 430, false},      // the player: no NPC
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + c.line);
        // "@ref" sets the calling reference for the next command, and the recorded casts are
        // cleared so each case counts only its own.
        HostSim::HostLines::Run({"@ref", c.ref});
        HostSim::Forms::ClearCasts();
        EXPECT_EQ(Run(c.line).result, 1.0);
        TrainingMenu* menu = Open();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->skill, &Sim::Handler().skills[kBlade - 12]);
        EXPECT_EQ(menu->level, c.level);
        EXPECT_EQ(menu->cost, c.cost);
        EXPECT_EQ(menu->trainer, c.trainer ? HostSim::HostLines::CallingReference() : nullptr);
        const auto& casts = HostSim::Forms::Casts();
        // Exactly one cast, of the calling reference's base form, is made each run, even for the
        // player and for an NPC that does not train.
        ASSERT_EQ(casts.size(), 1u);
        EXPECT_EQ(casts[0].object, static_cast<Sim::Layout::Reference*>(HostSim::HostLines::CallingReference())->base);
        EXPECT_EQ(casts[0].from, 0xB02FB4u);
        EXPECT_EQ(casts[0].to, 0xB05D8Cu);
    }
}

TEST_F(TrainingMenuCommand, WhatOpensNothingAndLeavesTheResult) {
    struct Case {
        const char* name;
        void (*prepare)();
        const char* line;
        bool fileRead;
    } cases[] = {
        {"no skill form for 0", [] {}, "ShowTrainingMenu 0 50", false},
        {"no skill form for an attribute", [] {}, "ShowTrainingMenu 3 50", false},
        {"no menu file", [] { DeleteFileA(kFile); }, "ShowTrainingMenu 14 50", false},
        {"a file of another menu", [] { TestFiles::Write(kFile, MenuFile(kAll, 1002)); }, "ShowTrainingMenu 14 50",
         true},
        {"no player", [] { *Host::Player::Instance = nullptr; }, "ShowTrainingMenu 14 50", false},  // last
    };
    // Each case must leave the preset result, no open menu, no child under the menu root and the
    // same count of live heap blocks, so a refused call allocates nothing that outlives it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prepare steps change state that later cases keep, which is why "no player" runs last
        // and why the file is deleted before the other-menu file is written.
        c.prepare();
        HostSim::Tiles::ClearCalls();
        const size_t blocks = HostSim::Heap::LiveBlocks();
        EXPECT_EQ(Run(c.line).result, MenuCommandTest::kPreset);
        EXPECT_EQ(Open(), nullptr);
        // The file is read only when the skill, the file and the player all pass; in the file of
        // another menu it is read once and then refused for its type.
        EXPECT_EQ(HostSim::Tiles::CountCalls("ReadXML"), c.fileRead ? 1u : 0u);
        EXPECT_TRUE(HostSim::Tiles::ChildNames(HostSim::UI::Manager().menuRoot).empty());
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
    }
}

TEST_F(TrainingMenuCommand, MissingComponentsSettingsAndLabelsReadAsNothing) {
    // A file without the cost and refusal components: those stay alone, the rest is filled.
    // A strings tile with only the cost's label: the others read "".
    TestFiles::Write(kFile, MenuFile({"skill_name", "train_button", "times_trained", "trainer_skill"}));
    // A fresh strings tile that holds only the cost's label, so the other labels read "" and their
    // lines begin with the separating space.
    HostSim::Tiles::DestroyTile(strings_);
    HostSim::UI::Manager().stringsTile = strings_ = HostSim::Tiles::MakeTile(nullptr, TileType::First, "Strings");
    HostSim::Tiles::SetValue(strings_, HostFake_Tile_GetOrAddUserTraitID("_cost", -1), "Cost:");
    EXPECT_EQ(Run("ShowTrainingMenu 14 43").result, 1.0);
    EXPECT_EQ(Text("skill_name"), "Blade");
    EXPECT_EQ(Text("cost"), "-");
    EXPECT_EQ(Text("refusal"), "-");
    EXPECT_EQ(Text("times_trained"), " 2/5");
    EXPECT_EQ(Text("trainer_skill"), " Apprentice");
    // Skill 43 reaches level 43, so the button is hidden even though the refusal component is
    // missing and gets no message.
    EXPECT_EQ(HostSim::Tiles::FloatOf(Tile(kAction), TileTrait::Visible), 1.0f);  // refused all the same

    // No settings at all and no strings tile: 0, 0.0 and "" everywhere.
    Sim::ClearSettings();
    HostSim::Tiles::DestroyTile(strings_);
    HostSim::UI::Manager().stringsTile = strings_ = nullptr;
    TestFiles::Write(kFile, MenuFile(kAll));
    EXPECT_EQ(Run("ShowTrainingMenu 14 50").result, 1.0);
    EXPECT_EQ(Open()->cost, 0u);
    EXPECT_EQ(Text("trainer_skill"), " Journeyman");
    EXPECT_EQ(Text("cost"), " 0");
    EXPECT_EQ(Text("times_trained"), " 2/0");
    EXPECT_EQ(GoldLine(), " : 120");
    EXPECT_EQ(Text("refusal"), "<none>");  // "": the host keeps an empty text (no tile engine here)
    EXPECT_EQ(HostSim::Tiles::FloatOf(Tile(kRefusal), TileTrait::Visible), 2.0f);  // 2 >= 0 trainings
}

TEST_F(TrainingMenuCommand, LinesAreCutAtTheirBuffers) {
    const std::string longText(700, 'x');
    // A 700-character label and "your" text show where each line is cut: the cost line at 511
    // characters and the gold line at 255.
    HostSim::Tiles::SetValue(strings_, HostFake_Tile_GetOrAddUserTraitID("_cost", -1), longText.c_str());
    Sim::SetSetting("sYour", longText.c_str());
    EXPECT_EQ(Run("ShowTrainingMenu 14 50").result, 1.0);
    EXPECT_EQ(Text("cost"), std::string(511, 'x'));
    EXPECT_EQ(GoldLine(), std::string(255, 'x'));
    // A gold word that the "your" text holds first: that occurrence gets the capital.
    Sim::SetSetting("sYour", "gold of yours,");
    EXPECT_EQ(Run("ShowTrainingMenu 14 50").result, 1.0);
    // The gold line is the "your" text, the gold word and ": 120"; only the first "gold" in it,
    // here inside the "your" text, is capitalised.
    EXPECT_EQ(GoldLine(), "Gold of yours, gold: 120");
}

}  // namespace
