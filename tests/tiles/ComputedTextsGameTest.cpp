// Computed texts and tile behaviours as a modder meets them: a menu file on disk
// read by the simulated host through the real Brevint.dll and Plavik.dll, its
// values read back with the tile commands and its systems driven by the
// simulator's input and event lines.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "support/ConsoleCases.h"
#include "support/Files.h"
#include "support/GameFolder.h"
#include "support/MenuFileRun.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr const char* kMenu =
    "<menu name=\"Texts\"><class>1030</class>\n"
    " <text name=\"label\"><user0>Iron</user0>"
    "<string><copy src=\"me()\" trait=\"user0\"/><append>&nbsp;Sword</append></string></text>\n"
    " <text name=\"price\"><user0>3.14159</user0>"
    "<string><copy src=\"me()\" trait=\"user0\"/><tostring>%.2f</tostring></string></text>\n"
    " <text name=\"hex\"><string><copy>255</copy><tostring>%05x</tostring></string></text>\n"
    " <text name=\"unusable\"><string><copy>1</copy><tostring>%n%d</tostring></string></text>\n"
    " <rect name=\"checks\"><user0>Iron Sword</user0>\n"
    "  <user1><copy src=\"me()\" trait=\"user0\"/><incl>sword</incl></user1>\n"
    "  <user2><copy src=\"me()\" trait=\"user0\"/><cmp>IRON SWORD</cmp></user2>\n"
    "  <user3><length><copy src=\"me()\" trait=\"user0\"/></length></user3>\n"
    "  <user4><copy>4</copy><add>abc</add></user4>\n"
    "  <user5><copy>7</copy><tostring>5</tostring></user5>\n"
    "  <user6><copy src=\"parent()\" trait=\"user8\"/><prepend></prepend></user6>\n"
    " </rect>\n"
    "</menu>\n";

using ConsoleCases::Case;
const Case kCases[] = {
    {"tile_GetString \"label\\string\" 1030", "\"Iron Sword\""},
    {"tile_GetString \"price\\string\" 1030", "\"3.14\""},
    {"tile_GetString \"hex\\string\" 1030", "\"000ff\""},
    {"tile_GetString \"unusable\\string\" 1030", "\" \""},  // the empty text's placeholder
    {"tile_GetFloat \"checks\\user1\" 1030", "2"},
    {"tile_GetFloat \"checks\\user2\" 1030", "2"},
    {"tile_GetFloat \"checks\\user3\" 1030", "10"},
    {"tile_GetFloat \"checks\\user4\" 1030", "4"},         // a text operand counts 0 for add
    {"tile_GetFloat \"checks\\user5\" 1030", "7"},         // a numeric format leaves the value
    {"tile_GetString \"checks\\user6\" 1030", "\" \""},
};

TEST(ComputedTextsInTheGame, AMenuFileComputesItsTexts) {
    GameFolder game;
    TestProcess::Result run = MenuFileRun::Run(game, 1030, "Data\\Menus\\Texts_Menu.xml", kMenu, kCases);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    for (const Case& c : kCases)
        EXPECT_TRUE(Contains(out, ConsoleCases::Printed(c))) << ConsoleCases::Printed(c) << "\n" << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
    // The operators log nothing: after the tile engine's last start line and the
    // host's set-up of its strings (no strings folder here) only the detach at the end.
    const auto log = TestFiles::ReadLines(game.File("Data\\obse\\plugins\\Brevint\\Game.log"));
    size_t engine = 0;
    for (size_t i = 0; i < log.size(); ++i)
        if (Contains(log[i], "Code >> locusrotation") || Contains(log[i], "Finished loading Strings.")) engine = i;
    ASSERT_NE(engine, 0u);
    for (size_t i = engine + 1; i < log.size(); ++i) EXPECT_TRUE(log[i].find_first_not_of(" \t\r") == std::string::npos || Contains(log[i], "Detaching Submodule"))
            << log[i];
}

// Menu 1030 read from a file on disk, then the lines: the run's output, the heap checked.
std::string RunMenuLines(const char* menuXml, const char* lines) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("Data\\Menus\\Behaviours_Menu.xml", menuXml);
    game.WriteFile("lines.txt", lines);
    TestProcess::Result run = game.RunGame("--menu=1030,Data\\Menus\\Behaviours_Menu.xml --script=lines.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    return run.output;
}

void ExpectAllIn(const std::string& out, std::initializer_list<const char*> parts) {
    for (const char* part : parts) EXPECT_TRUE(Contains(out, part)) << part << "\n" << out;
}

// A scroll list and a drag grid, one of them asked for through a request that a
// tile's trait 4008 reads; each event line shows the program's writes in order.
TEST(TileBehavioursInTheGame, AScrollListAndADragGrid) {
    const std::string out = RunMenuLines(
        "<menu name=\"Grid\"><class>1030</class><user3>&Scroll;</user3>\n"
        " <rect name=\"list\"><clicks><copy src=\"parent()\" trait=\"user3\"/></clicks></rect>\n"
        " <rect name=\"hidden\"><visible>&false;</visible><clicks>&Scroll;</clicks></rect>\n"
        " <rect name=\"grid\"><x>100</x><y>50</y>\n"
        "  <rect name=\"cells\"><clicks>&DragRect;</clicks><user11>25</user11><user12>0</user12></rect>\n"
        "  <rect name=\"bar\"><clicks>&DragHorizontal;</clicks><user8>25</user8></rect>\n"
        " </rect>\n"
        "</menu>\n",
        "@wheel 240\n@scroll 1030 0 0\n@cursor -465 390\n@drag 1030 grid\\cells\n"
        "@drag 1030 grid\\bar\n@drag 1030 grid\n");
    ExpectAllIn(out, {
        "> @scroll 1030 0 0\n[host] list trait 4019 := -2\n[host] list trait 4019 := 0\n[host] ClassMenu scroll",
        // a row step of 0 writes no row
        "> @drag 1030 grid\\cells\n[host] cells trait 4027 := -1e+06\n[host] cells trait 4027 := 3\n"
        "[host] cells trait 4027 := 0\n[host] ClassMenu drag",
        "> @drag 1030 grid\\bar\n[host] bar trait 4023 := -1e+06\n[host] bar trait 4023 := 3\n"
        "[host] bar trait 4023 := 0\n[host] ClassMenu drag",
        "> @drag 1030 grid\n[host] ClassMenu drag"});
    EXPECT_FALSE(Contains(out, "hidden trait")) << out;
}

// A text field typed into and ended with the ending key holds the typed text,
// and its trait 4014 follows it; a second field is left as it was.
TEST(TileBehavioursInTheGame, ATextFieldTypedIntoAndEnded) {
    const std::string out = RunMenuLines(
        "<menu name=\"Fields\"><class>1030</class>\n"
        " <text name=\"name\"><clicks>&TextEdit;</clicks><user0>Iron</user0></text>\n"
        " <text name=\"other\"><clicks>&TextEdit;</clicks><user0>Mace</user0></text>\n"
        " <image name=\"picture\"><clicks>&TextEdit;</clicks></image>\n"
        "</menu>\n",
        "@click 1030 name\n@key 1030 0x80000001\n@key 1030 115\n@key 1030 0x80000002\n@key 1030 33\n"
        "@key 1030 0x80000008\n@key 1030 120\n"
        "tile_GetString \"name\\string\" 1030\ntile_GetString \"name\\user0\" 1030\n"
        "tile_GetString \"other\\user0\" 1030\n");
    ExpectAllIn(out, {
        "> @key 1030 115\n[host] ClassMenu key: the host's slot was not reached",  // the field's key
        "> @key 1030 120\n[host] ClassMenu key got (120)",                       // editing ended: the menu's
        "[result] tile_GetString >> \"Irosn!\"\n> tile_GetString \"name\\user0\" 1030\n"
        "[result] tile_GetString >> \"Irosn!\"\n> tile_GetString \"other\\user0\" 1030\n"
        "[result] tile_GetString >> \"Mace\""});
}

}  // namespace
