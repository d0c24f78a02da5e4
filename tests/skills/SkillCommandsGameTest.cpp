// The skill commands as scripts meet them, through the real DLLs in the game
// simulator: each command on a built-in skill, an extra skill and what is no
// skill, by code, by form and by token; with the component in, without the other
// plugin, with the overrides off, and between a data clear and the next linking.
// Every line starts from the preset 7, so that a result left unwritten shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConsoleCases.h"
#include "support/GameFolder.h"

namespace {

using ConsoleCases::Case;

// Smithing (token 01000800, form 02000900, code 60) with its book and trainer;
// Cooking (01000801) is a token no skill links. Every requirement is 100, so that
// the experience below stays below it.
const char kDataSet[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800 4\n"
    "skilluse SmithingSkill 1 2.5 4\n"
    "class 0 0E 60\n"
    "book Skills.esp 000A01 FF\n"
    "npc Skills.esp 000B01 FF 32\n"
    "xrid Skills.esp 000900 02000A01\n"
    "xrid Skills.esp 000900 02000B01\n";
const char kSetUp[] = "loaddata Skills.txt\n@requirement 100 0 1 1\n@preset 7\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string RunCases(const std::vector<Case>& cases, bool peer, const std::string& ini, const std::string& before,
                     const std::string& options = "") {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    if (peer) game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", "Data\\OBSE\\Plugins\\Ovarix.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nbAllowExtraFonts=0\n[XSkills]\n" + ini);
    game.WriteFile("Skills.txt", kDataSet);
    game.WriteFile("lines.txt", std::string(kSetUp) + before + ConsoleCases::Script(cases));
    TestProcess::Result run = game.RunGame("--script=lines.txt " + options);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Contains(run.output, "[console error]")) << run.output;
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    for (const Case& c : cases) {
        if (*c.result) EXPECT_TRUE(Contains(run.output, ConsoleCases::Printed(c))) << ConsoleCases::Printed(c);
    }
    return run.output;
}

// In order: each line's state follows from those before it.
const std::vector<Case> kComponentCases = {
    // Progress: a built-in skill by code and form, the extra one by token, code and form.
    {"ModPlayerSkillExpC 14 2.5", "2.5"},
    {"GetPlayerSkillUseC 14", "2.5"},
    {"GetPlayerSkillUseF #00000102", "2.5"},
    {"ModPlayerSkillExpF #01000800 3", "3"},
    {"GetPlayerSkillUseC 0x60", "3"},
    {"GetPlayerSkillUseC 16779264", "3"},
    {"GetPlayerSkillUseF #02000900", "3"},
    // No skill: the preset.
    {"GetPlayerSkillUseF #01000801", "0"},
    {"GetPlayerSkillUseF #00000A01", "0"},
    {"GetPlayerSkillUseC 11", "0"},
    {"GetPlayerSkillUseC 33", "0"},
    {"GetPlayerSkillUseC 0x5F", "0"},
    {"GetPlayerSkillUseC 0x61", "0"},
    {"GetPlayerSkillUseC -1", "0"},
    {"ModPlayerSkillExpC 33 5", "0"},
    {"GetRequiredSkillExpC 33", "-1"},
    {"GetRequiredSkillExpF #01000801", "-1"},
    // A just-linked skill's own cells: 1 required, no advances.
    {"GetRequiredSkillExpC 0x60", "1"},
    {"GetPlayerSkillAdvancesF #01000800", "0"},
    {"SetPlayerSkillAdvancesC 0x60 5", "0"},
    {"GetPlayerSkillAdvancesC 0x60", "5"},
    {"SetPlayerSkillAdvancesF #01000800 -3", "0"},
    {"GetPlayerSkillAdvancesC 0x60", "5"},
    // Uses through the host: use value 4 of index 1, twice, passes the just-linked
    // requirement 1 once; then as many uses taken back.
    {"IncrementPlayerSkillUseC 0x60 1 2", "10"},
    {"GetRequiredSkillExpF #02000900", "100"},
    {"GetPlayerSkillAdvancesC 0x60", "6"},
    {"TriggerPlayerSkillUseF #01000800 1 -2", "2"},
    {"TriggerPlayerSkillUseC 33 1 1", "0"},
    // Skill forms: use values, attribute, specialization, code, form.
    {"GetSkillUseIncrementC 0x60 1", "4"},
    {"GetSkillUseIncrementC 0x60 7", "2.5"},
    {"GetSkillUseIncrementF #01000800", "2.5"},
    {"SetSkillUseIncrementC 1.25 0x60 1", "0"},
    {"GetSkillUseIncrementF #02000900 1", "1.25"},
    {"SetSkillUseIncrementF 9 #01000801", "0"},
    {"GetSkillUseIncrementC 11", "0"},
    {"GetSkillGoverningAttributeC 14", "0"},
    {"GetSkillGoverningAttributeF #02000900", "4"},
    {"GetSkillGoverningAttributeC 33", "-1"},
    {"SetSkillGoverningAttributeC 0x60 7", "1"},
    {"SetSkillGoverningAttributeC 0x60 8", "0"},
    {"SetSkillGoverningAttributeF #01000800 -1", "0"},
    {"GetSkillGoverningAttributeC 0x60", "7"},
    {"GetSkillSpecializationC 0x60", "1"},
    {"SetSkillSpecializationC 0x60 3", "0"},
    {"GetSkillSpecializationF #01000800", "1"},
    {"SetSkillSpecializationC 0x60 2", "1"},
    {"GetSkillSpecializationF #02000900", "2"},
    {"SetSkillSpecializationF #00000102 2", "1"},
    {"GetSkillSpecializationC 14", "2"},
    {"GetSkillSpecializationC 0x61", "-1"},
    {"GetSkillCode #01000800", "96"},
    {"GetSkillCode #02000900", "96"},
    {"GetSkillCode #00000102", "14"},
    {"GetSkillCode #01000801", "-1"},
    {"GetSkillCode #00000A01", "-1"},
    {"GetSkillForm 0x60", "02000900"},
    {"GetSkillForm 16779264", "02000900"},
    {"GetSkillForm 14", "00000102"},
    {"GetSkillForm 33", "00000000"},
    // Names: the value as given, a short code untranslated.
    {"ActorValueToStringC 14", "\"Blade\""},
    {"ActorValueToStringC 16779264", "\"Smithing\""},
    {"ActorValueToStringC 0x60", "\"\""},
    // A text where a number belongs: the extraction fails, the empty text all the same.
    {"ActorValueToStringC \"Blade\"", "\"\""},
    {"GetSkillSpecializationC \"Blade\"", "-1"},
    // Mastery needs a calling actor.
    {"GetAVSkillMasteryLevelC 14", "0"},
    // Books: by form, by placed reference, by the calling reference; nothing taught is -1.
    {"GetBookSkillTaught #00000A01", "15"},
    {"GetBookSkillTaught #00000A11", "15"},
    {"GetBookSkillTaught #00000A02", "-1"},
    {"GetBookSkillTaught #02000A01", "96"},
    {"GetBookSkillTaught #00000B02", "0"},
    {"GetBookSkillTaught", "0"},
    {"SetBookSkillTaught 0x60 #00000A02", "7"},
    {"GetBookSkillTaught #00000A02", "96"},
    {"SetBookSkillTaught 33 #00000A02", "7"},
    {"GetBookSkillTaught #00000A02", "96"},
    {"SetBookSkillTaught -1 #00000A02", "7"},
    {"GetBookSkillTaught #00000A02", "-1"},
    // Trainers: written only with the service; no skill is 255.
    {"GetTrainerSkill #00000B02", "14"},
    {"GetTrainerSkill #02000B01", "96"},
    {"GetTrainerSkill #00000B04", "255"},
    {"GetTrainerSkill #00000B03", "7"},
    {"GetTrainerSkill #00000A01", "7"},
    {"GetTrainerSkill", "7"},
    {"SetTrainerSkillC 0x60 #00000B03", "7"},
    {"GetTrainerSkill #00000B03", "7"},
    {"SetTrainerSkillC 0x60 #00000B04", "7"},
    {"GetTrainerSkill #00000B04", "96"},
    {"SetTrainerSkillC 14 #00000B04", "7"},
    {"GetTrainerSkill #00000B04", "14"},
};

TEST(SkillCommandsInTheGame, EveryCommandOnBuiltInExtraAndNoSkill) {
    std::vector<Case> cases = kComponentCases;
    const std::string out = RunCases(cases, true, "", "GetAllSkills\n");
    // The list of every skill: the 21 built-in ones, then the extra one's code.
    std::string all = "array 1 [";
    for (int i = 0; i < 21; ++i) all += std::to_string(i) + ": " + std::to_string(12 + i) + ", ";
    all += "21: 96]";
    EXPECT_TRUE(Contains(out, "> GetAllSkills\n[result] GetAllSkills >> " + all)) << out;
}

// The calling reference decides for the book, trainer and mastery commands.
TEST(SkillCommandsInTheGame, TheCallingReferenceStandsForTheMissingArgument) {
    const std::string before =
        "@skillrating 14 40 2\n@skillrating 0x1000800 9 3\n";
    std::vector<Case> cases = {
        {"@ref #00000B12", ""}, {"GetTrainerSkill", "14"},
        {"GetAVSkillMasteryLevelC 14", "2"},
        {"GetAVSkillMasteryLevelF #01000800", "3"},
        {"GetAVSkillMasteryLevelC 33", "0"},
        {"@ref #00000A11", ""}, {"GetBookSkillTaught", "15"}, {"GetTrainerSkill", "7"},
        {"@ref #00000D20", ""}, {"GetAVSkillMasteryLevelC 14", "0"}, {"GetTrainerSkill", "7"},
    };
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", "Data\\OBSE\\Plugins\\Ovarix.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nbAllowExtraFonts=0\n");
    game.WriteFile("Skills.txt", kDataSet);
    game.WriteFile("lines.txt", std::string(kSetUp) + before + ConsoleCases::Script(cases));
    TestProcess::Result run = game.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Contains(run.output, "[console error]")) << run.output;
    // Each is written after the one before it: check them in order.
    size_t at = 0;
    for (const Case& c : cases) {
        if (!*c.result) continue;
        at = run.output.find(ConsoleCases::Printed(c), at);
        ASSERT_NE(at, std::string::npos) << ConsoleCases::Printed(c) << "\n" << run.output;
    }
}

// Without the other plugin the component is out: the "C" names reach the
// extender's own commands (the preset), the progress commands give their presets,
// and the skill-form commands serve the built-in skills through the host's lookup.
TEST(SkillCommandsInTheGame, WithoutTheOtherPluginOnlyTheBuiltInSkillFormsAnswer) {
    RunCases({{"GetPlayerSkillUseC 14", "7"},
              {"GetPlayerSkillUseF #00000102", "0"},
              {"ModPlayerSkillExpF #00000102 2", "0"},
              {"GetPlayerSkillUseF #00000102", "0"},
              {"GetRequiredSkillExpF #00000102", "-1"},
              {"GetSkillSpecializationF #00000102", "0"},
              {"GetSkillGoverningAttributeF #00000102", "0"},
              {"GetSkillSpecializationC 14", "7"},
              {"SetSkillSpecializationF #00000102 2", "1"},
              {"GetSkillSpecializationF #00000102", "2"},
              {"GetSkillCode #00000102", "14"},
              {"GetSkillForm 14", "00000102"},
              {"GetSkillForm 0x60", "00000000"},
              {"GetTrainerSkill #00000B02", "7"},
              {"SetTrainerSkillC 15 #00000B02", "7"}},
             false, "", "");
}

// With the overrides off the "C" names reach the extender's own commands; the
// five that are registered as well reach the program's when the extender lacks its own.
TEST(SkillCommandsInTheGame, WithTheOverridesOffTheCNamesReachTheExtendersOwn) {
    RunCases({{"ModPlayerSkillExpF #01000800 3", "3"},
              {"GetPlayerSkillUseC 0x60", "7"},
              {"GetRequiredSkillExpC 0x60", "7"},
              {"GetSkillSpecializationC 0x60", "1"},
              {"GetTrainerSkill #00000B02", "7"}},
             true, "bOverrideCommands=0\n", "", "--missing-command=GetSkillSpecializationC");
}

// After the host's data clear, before the next linking, the progress commands
// answer as without the component; once linked again they answer anew.
TEST(SkillCommandsInTheGame, BetweenADataClearAndTheNextLinkingTheProgressCommandsGivePresets) {
    RunCases({{"ModPlayerSkillExpC 14 2.5", "2.5"},
              {"cleardata", ""},
              {"GetPlayerSkillUseC 14", "0"},
              {"ModPlayerSkillExpF #01000800 3", "0"},
              {"GetRequiredSkillExpC 0x60", "-1"},
              {"GetPlayerSkillAdvancesC 14", "0"},
              {"loaddata Skills.txt", ""},
              {"ModPlayerSkillExpF #01000800 3", "3"}},
             true, "", "");
}

// GetAllSkills prints its failures whether or not the console is open, and
// assigns even after a failed creation.
TEST(SkillCommandsInTheGame, GetAllSkillsPrintsWhyItHasNoArray) {
    const std::string out = RunCases({}, true, "", "@failarrays 1 1\nGetAllSkills\n@failarrays 0 1\nGetAllSkills\n");
    EXPECT_TRUE(Contains(out, "> GetAllSkills\n[console] GetAllSkills >> Couldn't create array\n"
                              "[console] GetAllSkills >> Couldn't assign array to command result.\n"))
        << out;
    EXPECT_TRUE(Contains(out, "[console] GetAllSkills >> Couldn't assign array to command result.\n[result] GetAllSkills >> array 7 (no array)"))
        << out;
}

}  // namespace
