// The stats menu with extra skills, as a player meets it: a menu file on disk
// read by the simulated host as menu 1003 through the real DLLs, its list built
// by the program for every linked skill (majors first, one index free), and a
// layout made for the host's 21 skills patched to scroll.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"
#include "support/MenuFileRun.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";
const char kMenuFile[] = "Data\\Menus\\Stats_Menu.xml";

// 21 built-in skills and five extra ones: two named Smithing, one without a name.
// Seven majors: Armorer, Athletics, Blade, Blunt, HandToHand, Smithing (60) and Fishing (62).
const char kDataSet[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "token Skills.esp 000850 Fishing\n"
    "token Skills.esp 000851 Smithing\n"
    "token Skills.esp 000852 \"\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skill Skills.esp 000901 CookingSkill 01000801\n"
    "skill Skills.esp 000902 FishingSkill 02000850\n"
    "skill Skills.esp 000903 SmithingTwo 02000851\n"
    "skill Skills.esp 000904 Nameless 02000852\n"
    "class 0 0C 0D 0E 10 11 60 62\n";

// The layout as the host's file has it for 21 skills: the pane's y, the scroll
// bar's user2, user7 and user8 constants, the template's y 24 times the list index.
const char kFixedLayout[] =
    "<template name=\"stat_skill_template\">\n"
    " <rect name=\"skill\">\n"
    "  <y><copy>24</copy><mul src=\"me()\" trait=\"listindex\"/></y>\n"
    " </rect>\n"
    "</template>\n"
    "<menu name=\"StatsMenu\"><class>1003</class>\n"
    " <rect name=\"stat_p3\">\n"
    "  <rect name=\"stat_p3_window_pane\"><y>0</y><rect name=\"divider\"/>"
    "<rect name=\"spacer\"><user6>0</user6></rect></rect>\n"
    "  <image name=\"stat_p3_scroll_bar\"><user2>0</user2><user7>0</user7><user8>10</user8></image>\n"
    " </rect>\n"
    "</menu>\n";

// The same menu with both values computed already: y follows the scroll bar, user2 the pane.
const char kScrollingLayout[] =
    "<template name=\"stat_skill_template\">\n"
    " <rect name=\"skill\"><y><copy>24</copy><mul src=\"me()\" trait=\"listindex\"/></y></rect>\n"
    "</template>\n"
    "<menu name=\"StatsMenu\"><class>1003</class>\n"
    " <rect name=\"stat_p3\">\n"
    "  <rect name=\"stat_p3_window_pane\"><y><copy>0</copy><sub src=\"stat_p3_scroll_bar\" trait=\"user7\"/>"
    "<mul>30</mul></y></rect>\n"
    "  <image name=\"stat_p3_scroll_bar\"><user2><copy src=\"stat_p3_window_pane\" trait=\"child_count\"/>"
    "<sub>5</sub></user2><user7>0</user7></image>\n"
    " </rect>\n"
    "</menu>\n";

struct Step {
    const char* line;
};

std::string Log(const GameFolder& game) {
    std::string all;
    for (const std::string& line : TestFiles::ReadLines(game.File(kGameLog))) all += line + "\n";
    return all;
}

// The run's output from `from` on, up to the next line that `to` begins.
std::string Between(const std::string& out, const std::string& from, const std::string& to) {
    const size_t start = out.find(from);
    if (start == std::string::npos) return "";
    const size_t end = out.find("\n" + to, start);
    return out.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

// The list as @statslist prints it for the data set: the seven majors first, index 7 free.
std::string ExpectedList(const std::string& paneY) {
    struct Item {
        int index;
        const char* name;
        int code;
        const char* icon;
    };
    const Item items[] = {
        {0, "Armorer", 12, "Armorer"},    {1, "Athletics", 13, "Athletics"},
        {2, "Blade", 14, "Blade"},        {3, "Blunt", 16, "Blunt"},
        {4, "HandToHand", 17, "HandToHand"}, {5, "Smithing", 96, "SmithingSkill"},
        {6, "Fishing", 98, "FishingSkill"}, {8, "Block", 15, "Block"},
        {9, "HeavyArmor", 18, "HeavyArmor"}, {10, "Alchemy", 19, "Alchemy"},
        {11, "Alteration", 20, "Alteration"}, {12, "Conjuration", 21, "Conjuration"},
        {13, "Destruction", 22, "Destruction"}, {14, "Illusion", 23, "Illusion"},
        {15, "Mysticism", 24, "Mysticism"}, {16, "Restoration", 25, "Restoration"},
        {17, "Acrobatics", 26, "Acrobatics"}, {18, "LightArmor", 27, "LightArmor"},
        {19, "Marksman", 28, "Marksman"},  {20, "Mercantile", 29, "Mercantile"},
        {21, "Security", 30, "Security"},  {22, "Sneak", 31, "Sneak"},
        {23, "Speechcraft", 32, "Speechcraft"}, {24, "Cooking", 97, "CookingSkill"},
        {25, "Smithing", 99, "SmithingTwo"}, {26, "(unnamed)", 100, "Nameless"},
    };
    // 26 items, the divider and the spacer, less no free row for the majors, less user8.
    std::string list = "[host] stats page: user3 7, user5 27; pane y " + paneY + "; scroll bar user2 18\n"
                       "[host]   - divider: code -, level -, progress -, rating -, icon <none>\n"
                       "[host]   - spacer: code 0, level -, progress -, rating -, icon <none>\n";
    for (const Item& item : items)
        list += "[host]   " + std::to_string(item.index) + " " + item.name + ": code " + std::to_string(item.code) +
                ", level 0, progress 0, rating 0, icon Menus\\Icons\\Skills\\" + item.icon + "_small.dds\n";
    return list;
}

// A run of tab characters as @readtexts shows them.
std::string Tabs(int n) {
    std::string tabs;
    for (int i = 0; i < n; ++i) tabs += "\\t";
    return tabs;
}

// What the reader was given for each patch, as @readtexts shows it: the placeholder
// tile first, the text, its NUL.
const std::string kPaneText =
    "<rect name=\"_Brevint_Dummy\"> </rect> <y>  <copy> 0 </copy> <sub src=\"stat_p3_scroll_bar\"  trait=\"user7\" /> "
    "<mul> 24 </mul>  </y> \\x00";
const std::string kScrollBarText = "<rect name=\"_Brevint_Dummy\"> </rect>" + Tabs(1) + "<user2>" + Tabs(28) +
                                   "<copy src=\"stat_p3_window_pane\" trait=\"child_count\" />" + Tabs(14) + "<sub>" +
                                   Tabs(28) + "<copy src=\"stat_p3\" trait=\"user3\" />" + Tabs(18) + "<eq> 0 </eq>" +
                                   Tabs(25) + "<sub> 1 </sub>" + Tabs(25) + "</sub>" + Tabs(26) +
                                   "<sub src=\"me()\" trait=\"user8\" />" + Tabs(18) + "</user2>\\x00";

const char kPatchLines[] =
    "Fixed value detected for \"stat_p3_window_pane\\y\" in StatsMenu, try patching it.\n"
    "\tFound y listindex multiplier of 24\n"
    "\tSuccessfully patched.\n"
    "Fixed value detected for \"stat_p3_scroll_bar\\user2\" in StatsMenu, try patching it.\n"
    "\tSuccessfully patched.\n";

TEST(StatsMenuInTheGame, TheListHoldsEverySkillMajorsFirstAndTheLayoutScrolls) {
    GameFolder game;
    game.WriteFile("Skills.txt", kDataSet);
    const std::vector<Step> steps = {
        {"loaddata Skills.txt"}, {"@heap"}, {"@readtexts 1"}, {"@openmenu 1003 Data\\Menus\\Stats_Menu.xml"},
        {"@readtexts 0"}, {"@statslist"},
        // A line refresh, then the list's, then the list built again: the same items.
        {"@statsrefresh 14"}, {"@statsbuild"}, {"@statslist"},
        // The host's question for an item's skill: the code behind it, none for a tile without one.
        {"@statsitem Blade"}, {"@statsitem Smithing"}, {"@statsitem divider"}, {"@statsitem spacer"},
        {"tile_SetFloat \"stat_p3\\stat_p3_scroll_bar\\user7\" 1003 2"}, {"@statslist"},
        {"@closemenu 1003"}, {"@heap"}};
    TestProcess::Result run = MenuFileRun::Run(game, 0, kMenuFile, kFixedLayout, steps, true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    EXPECT_FALSE(Contains(out, "[console error]")) << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
    // Opened, then refreshed and built again: one item per skill, the same list.
    EXPECT_TRUE(Contains(out, "> @statslist\n" + ExpectedList("0") + "> @statsrefresh 14\n")) << out;
    EXPECT_TRUE(Contains(out, "> @statsbuild\n> @statslist\n" + ExpectedList("0") + "> @statsitem")) << out;
    EXPECT_TRUE(Contains(out, "[host] the skill of item Blade: EBP 0000000E\n")) << out;
    EXPECT_TRUE(Contains(out, "[host] the skill of item Smithing: EBP 00000060\n")) << out;
    EXPECT_TRUE(Contains(out, "[host] the skill of item divider: EBP FFFFFFFF\n")) << out;
    EXPECT_TRUE(Contains(out, "[host] the skill of item spacer: EBP FFFFFFFF\n")) << out;
    // The pane follows the scroll bar's user7, one row of 24 a step.
    EXPECT_TRUE(Contains(out, "1003 2\n[result] tile_SetFloat >> 1\n> @statslist\n" + ExpectedList("-48"))) << out;
    // The texts inserted, byte for byte.
    EXPECT_TRUE(Contains(out, "Brevint_Dummy.xml: " + kPaneText + "\n")) << out;
    EXPECT_TRUE(Contains(out, "Brevint_Dummy.xml: " + kScrollBarText + "\n")) << out;
    // Both patches took once, at the opening; closing freed every item.
    const std::string log = Log(game);
    EXPECT_TRUE(Contains(log, kPatchLines)) << log;
    size_t detections = 0;
    for (size_t at = log.find("Fixed value"); at != std::string::npos; at = log.find("Fixed value", at + 1)) ++detections;
    EXPECT_EQ(detections, 2u) << log;
    EXPECT_FALSE(Contains(log, "Error!")) << log;
    const std::string heap = "[host] heap: ";
    const size_t first = out.find(heap), last = out.rfind(heap);
    ASSERT_NE(first, last);
    EXPECT_EQ(out.substr(first, out.find('\n', first) - first), out.substr(last, out.find('\n', last) - last));
}

// A layout that scrolls by itself is left alone; without majors no index stays free.
TEST(StatsMenuInTheGame, AScrollingLayoutIsLeftAloneAndWithoutMajorsNoIndexIsFree) {
    GameFolder game;
    game.WriteFile("Skills.txt", std::string(kDataSet) + "class -\n");
    const std::vector<Step> steps = {{"loaddata Skills.txt"}, {"@openmenu 1003 Data\\Menus\\Stats_Menu.xml"},
                                     {"tile_SetFloat \"stat_p3\\stat_p3_scroll_bar\\user7\" 1003 1"}, {"@statslist"}};
    TestProcess::Result run = MenuFileRun::Run(game, 0, kMenuFile, kScrollingLayout, steps, true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string list = Between(run.output, "> @statslist\n", "ExportManagerMap");
    // 26 items less 5; the file's own row of 30.
    EXPECT_TRUE(Contains(list, "[host] stats page: user3 0, user5 26; pane y -30; scroll bar user2 21\n")) << list;
    EXPECT_TRUE(Contains(list, "[host]   0 Armorer: code 12,")) << list;
    EXPECT_TRUE(Contains(list, "[host]   7 Alchemy: code 19,")) << list;
    EXPECT_TRUE(Contains(list, "[host]   25 (unnamed): code 100,")) << list;
    EXPECT_FALSE(Contains(Log(game), "Fixed value detected")) << Log(game);
}

// With bTryPatchUI=0 the layout stays as the file has it; without the other plugin
// the host builds its own 21 items and the program says nothing.
TEST(StatsMenuInTheGame, WithoutPatchingOrWithoutTheOtherPluginTheLayoutStays) {
    const struct {
        bool peer;
        const char* xskills;
        const char* page;
        const char* lastItem;
    } cases[] = {
        {true, "bTryPatchUI=0\n", "[host] stats page: user3 7, user5 27; pane y 0; scroll bar user2 0\n",
         "[host]   26 (unnamed): code 100,"},
        {false, "", "[host] stats page: user3 0, user5 21; pane y 0; scroll bar user2 0\n",
         "[host]   20 Speechcraft: code 32,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xskills);
        GameFolder game;
        game.WriteFile("Skills.txt", kDataSet);
        const std::vector<Step> steps = {{c.peer ? "loaddata Skills.txt" : "@heap"},
                                         {"@openmenu 1003 Data\\Menus\\Stats_Menu.xml"},
                                         {"tile_SetFloat \"stat_p3\\stat_p3_scroll_bar\\user7\" 1003 2"},
                                         {"@statslist"}};
        TestProcess::Result run = MenuFileRun::Run(game, 0, kMenuFile, kFixedLayout, steps, c.peer, c.xskills);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string list = Between(run.output, "> @statslist\n", "ExportManagerMap");
        EXPECT_TRUE(Contains(list, c.page)) << list;
        EXPECT_TRUE(Contains(list, c.lastItem)) << list;
        const std::string log = Log(game);
        EXPECT_FALSE(Contains(log, "StatsMenu")) << log;
    }
}

// Templates whose y gives no multiplier: the list stays, the pane's patch fails.
TEST(StatsMenuInTheGame, ATemplateWithoutAMultiplierLeavesThePaneUnpatched) {
    const struct {
        const char* y;
        const char* found;  // the multiplier line, or ""
    } cases[] = {
        {"<y><copy>0</copy><mul src=\"me()\" trait=\"listindex\"/></y>", "\tFound y listindex multiplier of 0\n"},
        {"<y><copy>-7.9</copy></y>", "\tFound y listindex multiplier of -7\n"},
        // Outside the 32-bit range: 0.
        {"<y><copy>1e20</copy></y>", "\tFound y listindex multiplier of 0\n"},
        {"<y><add>24</add></y>", ""},
        {"<y>24</y>", ""},
        {"<x><copy>24</copy></x>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        std::string layout = kFixedLayout;
        const std::string y = "<y><copy>24</copy><mul src=\"me()\" trait=\"listindex\"/></y>";
        layout.replace(layout.find(y), y.size(), c.y);
        GameFolder game;
        game.WriteFile("Skills.txt", kDataSet);
        const std::vector<Step> steps = {{"loaddata Skills.txt"}, {"@openmenu 1003 Data\\Menus\\Stats_Menu.xml"},
                                         {"@statslist"}};
        TestProcess::Result run = MenuFileRun::Run(game, 0, kMenuFile, layout, steps, true);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string log = Log(game);
        const bool takes = std::string(c.found).find("of -7") != std::string::npos;
        EXPECT_TRUE(Contains(log, "Fixed value detected for \"stat_p3_window_pane\\y\" in StatsMenu, try patching it.\n" +
                                      std::string(c.found) + (takes ? "\tSuccessfully patched.\n" : "\tFailed to patch.\n")))
            << log;
        EXPECT_TRUE(Contains(run.output, "[host]   26 (unnamed): code 100,")) << run.output;
    }
}

// An item that cannot be made ends the list there, unpatched; a later line refresh
// finds no item. A file without pane or scroll bar calls nothing through them.
TEST(StatsMenuInTheGame, AnItemThatCannotBeMadeEndsTheListUnpatched) {
    const struct {
        const char* what;
        const char* layout;
        const char* failAtOpening;
        const char* failAtRefresh;
        const char* page;
    } cases[] = {
        // Armorer and Athletics made, Blade not; at the refresh Blade again.
        {"the third item fails", kFixedLayout, "@failtemplate 3", "@failtemplate 1",
         "[host] stats page: user3 7, user5 27; pane y 0; scroll bar user2 0\n"},
        {"no pane, scroll bar or page",
         "<template name=\"stat_skill_template\"><rect name=\"skill\"/></template>\n"
         "<menu name=\"StatsMenu\"><class>1003</class><rect name=\"other\"/></menu>\n",
         "@failtemplate 0", "@failtemplate 0", "[host] stats page: user3 -, user5 -; pane y -; scroll bar user2 -\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder game;
        game.WriteFile("Skills.txt", kDataSet);
        const std::vector<Step> steps = {{"loaddata Skills.txt"}, {c.failAtOpening},
                                         {"@openmenu 1003 Data\\Menus\\Stats_Menu.xml"},
                                         {c.failAtRefresh}, {"@statsrefresh 15"}, {"@statslist"}};
        TestProcess::Result run = MenuFileRun::Run(game, 0, kMenuFile, c.layout, steps, true);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Contains(run.output, c.page)) << run.output;
        const std::string log = Log(game);
        EXPECT_TRUE(Contains(log, "Error! Failed to create tile from template\n")) << log;
        EXPECT_TRUE(Contains(log, "Error! StatsMenuEx::UpdateSkillItem could not find tile for actor value 'Block' "
                                  "(0000000F)\n"))
            << log;
        EXPECT_FALSE(Contains(log, "Fixed value detected")) << log;
        EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    }
}

// At the submodule's detach the list of the extra skill forms gives its nodes back
// to the host heap: with the five extra forms loaded, four more blocks than without.
TEST(StatsMenuInTheGame, TheExtraSkillFormsListGoesBackToTheHostHeapAtDetach) {
    auto blocksFreed = [](bool load) {
        GameFolder game;
        game.WriteFile("Skills.txt", kDataSet);
        const std::vector<Step> steps = {{load ? "loaddata Skills.txt" : "@heap"}, {"@heap"},
                                         {"@unload Plavik.dll"}, {"@heap"}};
        TestProcess::Result run = MenuFileRun::Run(game, 0, kMenuFile, kFixedLayout, steps, true);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Contains(run.output, "[host] Plavik.dll unloaded\n")) << run.output;
        const std::string heap = "> @heap\n[host] heap: ";
        const size_t before = run.output.rfind(heap, run.output.find("> @unload")), after = run.output.rfind(heap);
        return std::stol(run.output.substr(before + heap.size())) - std::stol(run.output.substr(after + heap.size()));
    };
    EXPECT_EQ(blocksFreed(true) - blocksFreed(false), 4);
}

}  // namespace
