// Books, trainers and skill editor IDs as a modder meets them: the real
// Brevint.dll and Plavik.dll with the simulator's Ovarix.dll in the game
// simulator, a data set of skills loaded at its console, each start in a game
// folder of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";
const char kPlugins[] = "Data\\OBSE\\Plugins\\";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

constexpr const char* kTrainingMenu =
    "<menu name=\"TrainingMenu\"><class>1028</class>\n"
    "  <text name=\"skill_name\"/><image name=\"skill_icon\"/><text name=\"skill_description\"/>\n"
    "  <text name=\"trainer_skill\"/><text name=\"player_skill\"/><text name=\"times_trained\"/>\n"
    "  <text name=\"cost\"/><text name=\"refusal\"><visible>1</visible></text><image name=\"train_button\"/>\n"
    "</menu>\n";

// Smithing on the other plugin's token; its record names a book of its own file.
constexpr const char* kSkills =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "book Skills.esp 000A01 03\n"
    "xrid Skills.esp 000900 02000A01\n";
// And the simulator's trainer 00000B02 (placed as 00000B12), who trains Blade.
constexpr const char* kTrainer = "xrid Skills.esp 000900 00000B02\n";

void Prepare(const GameFolder& game) {
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", std::string(kPlugins) + "Ovarix.dll");
    game.WriteFile("Skills.txt", kSkills);
    game.WriteFile("Trainer.txt", std::string(kSkills) + kTrainer);
}

// In this order in the output.
void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n" << out;
        if (found != std::string::npos) at = found + 1;
    }
}

TEST(TeachingInTheGame, ATrainerAndABookTakeTheExtraSkillsCodeAtLinking) {
    GameFolder game;
    Prepare(game);
    game.WriteFile("Data\\Menus\\Training_Menu.xml", kTrainingMenu);
    // Nothing is linked before the data loads: no skill form, no menu.
    game.WriteFile("lines.txt",
                   "@ref #00000B12\nShowTrainingMenu 20 10\n"
                   "loaddata Skills.txt\nteachers\nShowTrainingMenu 20 10\n@trainingmenu\n"
                   "cleardata\nloaddata Trainer.txt\nShowTrainingMenu 20 10\n@trainingmenu\n@ref -\n"
                   "saveskill SmithingSkill\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(run.output, {
                                  "[result] ShowTrainingMenu >> 0\n",
                                  "[host] book 02000A01: skill code 60\n",
                                  "[result] ShowTrainingMenu >> 1\n",
                                  "[host] training menu: skill form 00000102, cost 0, level 75, trainer 00000B12\n",
                                  "[result] ShowTrainingMenu >> 1\n",
                                  "[host] training menu: skill form 02000900, cost 0, level 75, trainer 00000B12\n",
                                  "[host] skill record of 02000900 SmithingSkill written: INDX 00000060, "
                                  "XRID 02000A01, XRID 00000B02\n",
                              });
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    EXPECT_FALSE(Contains(run.output, "[console error]")) << run.output;
}

// With bUseEditorIDs=1 the linking lines name each skill form's editor ID: from
// the component's own table, or from another plugin's answer.
TEST(TeachingInTheGame, LinkingLinesNameTheEditorIDsTheirWayGives) {
    struct Start {
        const char* what;
        bool foreign;          // another plugin keeps editor IDs
        const char* answers;   // how it answers (ForeignEditorIDs.txt)
        const char* options;
        std::string smithing;  // Smithing's editor ID in its linking line
        std::string builtin;   // the first built-in form's
    } starts[] = {
        {"the own table", false, "", "", "SmithingSkill", ""},
        {"another plugin that answers", true, "answer", "", "SmithingSkill", "<NONE>"},
        {"another plugin that stays silent", true, "silent", "", "<NONE>", "<NONE>"},
        {"an answer without its end", true, "unterminated", "", std::string(514, 'X'), std::string(514, 'X')},
        {"no messaging interface", true, "answer", "--missing=4 ", "<NONE>", "<NONE>"},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        GameFolder game;
        Prepare(game);
        game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[XSkills]\nbUseEditorIDs=1\n");
        if (start.foreign) {
            game.Install(std::string(BUILD_DIR) + "/tests/ForeignEditorIDSetter.dll",
                         std::string(kPlugins) + "ForeignEditorIDSetter.dll");
            game.WriteFile("ForeignEditorIDs.txt", start.answers);
        }
        game.WriteFile("lines.txt", "loaddata Skills.txt\n");
        TestProcess::Result run = game.RunGame(std::string(start.options) + "--script=lines.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> log = TestFiles::ReadLines(game.File(kGameLog));
        auto logged = [&](const std::string& line) {
            for (const std::string& entry : log)
                if (entry == line) return true;
            return false;
        };
        EXPECT_TRUE(logged("\tFormID=02000900, EditorID=" + start.smithing)) << ::testing::PrintToString(log);
        EXPECT_TRUE(logged("\tFormID=00000100, EditorID=" + start.builtin));
    }
}

}  // namespace
