// The training menu and the local map as a modder meets them: the real
// Brevint.dll and Plavik.dll in the game simulator, the training menu's file in
// Data\Menus, its labels from a strings file, the simulator's HUD minimap and map menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr const char* kTrainingMenu =
    "<menu name=\"TrainingMenu\"><class>1028</class>\n"
    "  <text name=\"skill_name\"/><image name=\"skill_icon\"/><text name=\"skill_description\"/>\n"
    "  <text name=\"trainer_skill\"/><text name=\"player_skill\"/><text name=\"times_trained\"/>\n"
    "  <text name=\"cost\"/><text name=\"refusal\"><visible>1</visible></text><image name=\"train_button\"/>\n"
    "</menu>\n";

// The labels as a strings file of Data\Menus\Strings, which the user interface's set-up reads.
constexpr const char* kLabels =
    "<rect name=\"Strings\">\n"
    "  <_trainerskill>Trainer Skill:</_trainerskill><_timestrained>Times Trained:</_timestrained>\n"
    "  <_playerskill>Your Skill:</_playerskill><_cost>Cost:</_cost>\n"
    "</rect>\n";

TEST(HostMenusInTheGame, ATrainingMenuWithLabelsFromAStringsFileAndTheMinimap) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("Data\\Menus\\Training_Menu.xml", kTrainingMenu);
    game.MakeFolder("Data\\Menus\\Strings");
    game.WriteFile("Data\\Menus\\Strings\\training_labels.xml", kLabels);
    game.WriteFile("lines.txt",
                   "@playerskill 14 43\n@gold 120\n@trainings 2\n"
                   "ShowTrainingMenu 14 50\n@trainingmenu\nGetTrainingMenuCost\n"
                   "@ref #00000B12\nShowTrainingMenu 20 10\nGetTrainingMenuLevel\n@ref -\n"
                   "@preset 5\nShowTrainingMenu 0 50\n@preset 0\n"
                   "UpdateLocalMap \"minimap\" 1004\n@mapmenu\nUpdateLocalMap \"minimap\" 1004\n@redraws\n"
                   "@bytes 0x5B7882 5\n@bytes 0x5B85EC 5\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    const std::vector<std::string> expected = {
        "[result] ShowTrainingMenu >> 1\n",
        "[host] training menu: skill form 00000102, cost 430, level 50, trainer 00000000\n",
        "[host]   gold line: Your Gold: 120\n",
        "[host]   skill_name: Blade\n",
        "[host]   skill_icon: Menus\\Icons\\Skills\\Blade.dds\n",
        "[host]   skill_description: The skill of Blade.\n",
        "[host]   train_button: <none> (shown) (short of gold)\n",
        "[host]   cost: Cost: 430\n",
        "[host]   trainer_skill: Trainer Skill: Journeyman\n",
        "[host]   refusal: <none> (hidden)\n",
        "[host]   player_skill: Your Skill: Apprentice\n",
        "[host]   times_trained: Times Trained: 2/5\n",
        "[result] GetTrainingMenuCost >> 430\n",
        "[result] ShowTrainingMenu >> 1\n",
        "[result] GetTrainingMenuLevel >> 75\n",
        "> ShowTrainingMenu 0 50\n[result] ShowTrainingMenu >> 5\n",
        "[result] UpdateLocalMap >> 0\n",  // no map menu yet
        "[result] UpdateLocalMap >> 1\n",
        "[host] local map drawn into minimap: grid side 3, switch 0, sites E9/E9, 18 entries: 6 7 8 11 12 13 16 17 18 "
        "6 7 8 11 12 13 16 17 18; scale 1.5\n",
        "[host] 005B7882: E8",
        "[host] 005B85EC: E8",
    };
    size_t at = 0;
    for (const std::string& line : expected) {
        const size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << out;
        if (found != std::string::npos) at = found + 1;
    }
    EXPECT_FALSE(Contains(out, "heap error")) << out;
    EXPECT_FALSE(Contains(out, "[console error]")) << out;
}

// The text-edit menu destroyed as the host destroys it: its box's destructor
// runs, with the program's hook in it, so no command finds the box afterwards.
TEST(HostMenusInTheGame, AClosedTextEditMenusBoxIsForgotten) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("lines.txt",
                   "ShowTextEditMenu \"Name@Enter your name\"\nSetTextEditString \"Bob\"\n"
                   "@closemenu 1051\n@preset 7\nSetTextEditString \"X\"\nGetTextEditString\n@preset 0\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    for (const char* expected :
         {"[host] TextEditMenu::Show(Name, Enter your name)\n",
          "> SetTextEditString \"Bob\"\n[console] SetTextEditString >> Bob\n[result] SetTextEditString >> 1\n",
          "> @closemenu 1051\n[host] menu 1051 closed and destroyed\n",
          // No box: the result stays at its preset, nothing is written or echoed.
          "> SetTextEditString \"X\"\n[result] SetTextEditString >> 7\n",
          // The last text shown outlives the box.
          "> GetTextEditString\n[console] GetTextEditString >> Bob\n[result] GetTextEditString >> \"Bob\"\n"})
        EXPECT_TRUE(Contains(out, expected)) << expected << "\n" << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
}

}  // namespace
