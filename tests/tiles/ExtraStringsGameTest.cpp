// Extra string files as a modder meets them: files dropped into
// Data\Menus\Strings read by the real Brevint.dll and Plavik.dll when the
// simulated host sets its user interface up, and a menu file that reads them
// through the strings reference; the console line that sets the strings up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ConsoleCases.h"
#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr const char* kMenu =
    "<menu name=\"Reader\"><class>1030</class>\n"
    " <text name=\"label\"><string><copy src=\"strings(MyMod)\" trait=\"_label\"/></string></text>\n"
    " <text name=\"price\"><user0><copy src=\"strings(MyMod)\" trait=\"user0\"/></user0></text>\n"
    " <text name=\"greeting\"><string><copy src=\"strings()\" trait=\"_greeting\"/></string></text>\n"
    " <text name=\"host\"><string><copy src=\"strings()\" trait=\"string\"/></string></text>\n"
    " <text name=\"unread\"><string><copy src=\"strings()\" trait=\"_unread\"/></string></text>\n"
    "</menu>\n";

using ConsoleCases::Case;
const Case kCases[] = {
    {"tile_GetString \"label\\string\" 1030", "\"Iron Sword\""},       // the section MyMod
    {"tile_GetFloat \"price\\user0\" 1030", "42"},
    {"tile_GetString \"greeting\\string\" 1030", "\"Hello from a mod\""},  // merged into the strings tile
    {"tile_GetString \"host\\string\" 1030", "\"global text\""},        // the host's own string stays
    {"tile_GetString \"unread\\string\" 1030", "\"\""},                  // the .txt file is not read
    {"tile_GetString \"MyMod\\_label\" 1", "\"Iron Sword\""},
};

// The strings loader's lines in Game.log: from "Loading Strings in" to "Finished
// loading Strings." (each run), with the per-file lines sorted, as the file
// system's order varies.
std::vector<std::vector<std::string>> StringsRuns(const std::vector<std::string>& log) {
    std::vector<std::vector<std::string>> runs;
    bool in = false;
    for (std::string line : log) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Contains(line, "Loading Strings in ")) {
            runs.push_back({});
            in = true;
        }
        if (!in) continue;
        runs.back().push_back(line);
        if (Contains(line, "Finished loading Strings.")) {
            in = false;
            std::sort(runs.back().begin() + 1, runs.back().end() - 1);
        }
    }
    return runs;
}

TEST(ExtraStringsInTheGame, FilesInTheStringsFolderAreReadByAMenu) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.MakeFolder("Data\\Menus\\Strings");
    game.WriteFile("Data\\Menus\\Strings\\base.xml",
                   "<rect name=\"Strings\"><_greeting>Hello from a mod</_greeting></rect>\n");
    game.WriteFile("Data\\Menus\\Strings\\mymod.xml",
                   "<rect name=\"MyMod\"><_label>Iron Sword</_label><user0>42</user0></rect>\n");
    game.WriteFile("Data\\Menus\\Strings\\empty.xml", "");
    game.WriteFile("Data\\Menus\\Strings\\readme.txt", "<rect name=\"Strings\"><_unread>read</_unread></rect>\n");
    game.WriteFile("Data\\Menus\\Reader_Menu.xml", kMenu);
    game.WriteFile("lines.txt", ConsoleCases::Script(kCases) + "@reloadstrings\n");
    TestProcess::Result run = game.RunGame("--menu=1030,Data\\Menus\\Reader_Menu.xml --script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    for (const Case& c : kCases)
        EXPECT_TRUE(Contains(out, ConsoleCases::Printed(c))) << ConsoleCases::Printed(c) << "\n" << out;
    EXPECT_TRUE(Contains(out, "> @reloadstrings\n[host] strings set up again\n")) << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;

    // Once at the set-up (before the menu was read), once more from the console line.
    const auto runs = StringsRuns(TestFiles::ReadLines(game.File("Data\\obse\\plugins\\Brevint\\Game.log")));
    ASSERT_EQ(runs.size(), 2u);
    for (const auto& lines : runs) {
        ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
        EXPECT_TRUE(Contains(lines[0], "Loading Strings in Data\\Menus\\Strings")) << lines[0];
        EXPECT_TRUE(Contains(lines[1], "\tFailed to load the content of empty.xml")) << lines[1];
        EXPECT_TRUE(Contains(lines[2], "\tSuccessfully loaded the content of base.xml")) << lines[2];
        EXPECT_TRUE(Contains(lines[3], "\tSuccessfully loaded the content of mymod.xml under section MyMod"))
            << lines[3];
        EXPECT_TRUE(Contains(lines[4], "Finished loading Strings.")) << lines[4];
    }
}

}  // namespace
