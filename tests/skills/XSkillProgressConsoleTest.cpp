// An extra skill's progress end to end through the real DLLs in the game
// simulator: uses level it, a save keeps it, a new game clears it, a load brings
// it back (an odd record logged and skipped), and after its file moved in the
// load order a load finds it under its new id; with bUseSerialization=0 a save
// holds no record of the program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";

const char kDataSet[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skilluse SmithingSkill 0 2.5 4\n"
    "class 0 0E 60\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Each expected line in `lines`, in this order.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& expected,
                   const std::string& all) {
    size_t at = 0;
    for (const std::string& line : expected) {
        while (at < lines.size() && lines[at] != line) ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << line << "\n" << all;
        ++at;
    }
}

// Smithing's record names a book and a trainer of its own file.
const char kTeachers[] =
    "book Skills.esp 000A01 03\n"
    "npc Skills.esp 000B01 02 32\n"
    "xrid Skills.esp 000900 02000A01\n"
    "xrid Skills.esp 000900 02000B01\n";

GameFolder& Prepared(GameFolder& game, const std::string& xskills) {
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", "Data\\OBSE\\Plugins\\Ovarix.dll");
    if (!xskills.empty()) game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[XSkills]\n" + xskills);
    game.WriteFile("Skills.txt", kDataSet);
    return game;
}

TEST(ExtraSkillProgressAtTheConsole, UsesLevelASkillThatSavesLoadsAndMoves) {
    GameFolder game;
    Prepared(game, "");
    game.WriteFile("lines.txt",
                   "loaddata Skills.txt\n"
                   "@requirement 10 1 1 1\n"
                   "@useskill 0x60 0 4\n"
                   "@useskill 0x60 1 1\n"
                   "@skill 0x60\n"
                   "save one\n"
                   "@cosave one\n"
                   "newgame\n"
                   "@skill 0x60\n"
                   "load one\n"
                   "@skill 0x60\n"
                   "@readbook #00000A01\n"
                   "@skill 15\n"
                   "@addrecord one \"ODD \" 2 0102\n"
                   "load one\n"
                   "loadorder Oblivion.esm New.esp \"Extra Values.esp\" Skills.esp\n"
                   "cleardata\n"
                   "loaddata Skills.txt\n"
                   "load one\n"
                   "@skill 0x60\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(Lines(run.output),
                  {
                      "[host] the requirement of a level: 10 + 1 x level, x 1 for a major skill, x 1 for a matching "
                      "specialization",
                      // 10 gained against the 1.0 of a new skill, then 4 against the 11 of level 1.
                      "[host] the player used skill 60 (use 0) 4 times",
                      "[host] skill 60: level 2, current 2, required 12, progress 0.166667; the player's major advances 2",
                      "[extender]   record EXP  version 2 length 12",
                      "[host] saved game 'one': 3 records",
                      "[host]   XSKL version 2:",
                      "[host]   EXP  version 2: 00 08 00 01 00 00 00 40 02 00 00 00",
                      "[host]   XEND version 2:",
                      "[host] skill 60: level 2, current 0, required 1, progress 0; the player's major advances 2",
                      "[extender]   form id 01000800 resolved to 01000800",
                      "[host] skill 60: level 2, current 2, required 12, progress 0.166667; the player's major advances 2",
                      "[host] book read 00000A01: skill F raised a level",
                      "[host] skill F: level 1, current 0, required 11, progress 0, advances 0; the player's major advances 2",
                      "[host] saved game 'one' gained a record ODD  version 2 of 2 bytes",
                      "[extender]   record ODD  version 2 length 2",
                      "[host] load order: Oblivion.esm, New.esp, Extra Values.esp, Skills.esp",
                      "[extender]   form id 01000800 resolved to 02000800",
                      "[host] skill 60: level 0, current 2, required 10, progress 0.2; the player's major advances 2",
                  },
                  run.output);
    const std::vector<std::string> log = TestFiles::ReadLines(game.File(kGameLog));
    std::string all;
    for (const std::string& line : log) all += line + "\n";
    ExpectInOrder(log,
                  {"XSkills::Serialization::SaveCallback", "\tSerializing experience for 'Smithing' (01000800) to cosave",
                   "\t\tCurrent exp = 2.00, Required exp = 12.00, Advances = 2",
                   "XSkills::Serialization::NewGameCallback", "XSkills::Serialization::LoadCallback",
                   "\t\tResolved actor value to 01000800", "XSkills::Serialization::LoadCallback",
                   "\trecord 2044444F (ODD ) 00000002 00000002", "\t\tUnknown chunk type",
                   "XSkills::Serialization::LoadCallback", "\t\tResolved actor value to 02000800"},
                  all);
}

// The book and the trainer take Smithing's code at linking; reading the book and
// training raise it a level each through the host's code, uses level it, and a
// load after a new game brings its progress back with its requirement computed
// again by the formula then in force.
TEST(ExtraSkillProgressAtTheConsole, ABookAndATrainerTeachASkillUsesLevelItALoadRecomputesItsRequirement) {
    GameFolder game;
    Prepared(game, "");
    game.WriteFile("Skills.txt", std::string(kDataSet) + kTeachers);
    game.WriteFile("lines.txt",
                   "loaddata Skills.txt\n"
                   "teachers\n"
                   "@requirement 10 1 1 1\n"
                   "@readbook #02000A01\n"
                   "@train #02000B01\n"
                   "@skill 0x60\n"
                   "@useskill 0x60 0 4\n"
                   "@useskill 0x60 1 1\n"
                   "@skill 0x60\n"
                   "save one\n"
                   "newgame\n"
                   "@skill 0x60\n"
                   "@requirement 20 2 1 1\n"
                   "load one\n"
                   "@skill 0x60\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(Lines(run.output),
                  {
                      "[host] book 02000A01: skill code 60",
                      "[host] NPC 02000B01: skill code 60 up to 50",
                      "[host] book read 02000A01: skill 1000800 raised a level",
                      "[host] trained by 02000B01: skill 1000800 raised a level",
                      "[host] skill 60: level 2, current 0, required 12, progress 0; the player's major advances 0",
                      // 10 against 12, then 4 more: one advance, a level, a major advance
                      "[host] skill 60: level 3, current 2, required 13, progress 0.153846; the player's major "
                      "advances 1",
                      "[host] skill 60: level 3, current 0, required 1, progress 0; the player's major advances 1",
                      "[host] skill 60: level 3, current 2, required 26, progress 0.0769231; the player's major "
                      "advances 1",
                  },
                  run.output);
    EXPECT_EQ(run.output.find("[console error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("heap error"), std::string::npos) << run.output;
}

TEST(ExtraSkillProgressAtTheConsole, WithSerializationOffASaveHoldsNoRecordOfTheProgram) {
    GameFolder game;
    Prepared(game, "bUseSerialization=0\n");
    game.WriteFile("lines.txt",
                   "loaddata Skills.txt\n"
                   "@useskill 0x60 0 4\n"
                   "save one\n"
                   "@cosave one\n"
                   "newgame\n"
                   "@skill 0x60\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectInOrder(Lines(run.output),
                  {"[host] saved game 'one': 0 records",
                   // kept in memory by a new game
                   "[host] skill 60: level 1, current 9, required 2, progress 4.5; the player's major advances 1"},
                  run.output);
    for (const std::string& line : TestFiles::ReadLines(game.File(kGameLog)))
        EXPECT_EQ(line.find("XSkills::Serialization"), std::string::npos) << line;
}

}  // namespace
