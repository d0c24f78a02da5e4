// The skill commands as scripts meet them, through the real DLLs in the game
// simulator: each command on a built-in skill, an extra skill and what is no
// skill, by code, by form and by token; with the component in, without the other
// plugin, with the overrides off, and between a data clear and the next linking.
// Every line starts from the preset 7, so that a result left unwritten shows, and
// what a setter changed is read back where the host keeps it, by the simulator's
// own lines: `@skill` the progress as the host's code reads it (a built-in skill's
// advances from the player's array), `@cosave` an extra skill's experience and
// advances as the co-save holds them, `@form` a skill form's fields, a book's skill
// byte and an NPC's training byte. A setter and its getter wrong the same way fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConsoleCases.h"
#include "support/GameFolder.h"

namespace {

using ConsoleCases::Case;

// Smithing (token 01000800, form 02000900, code 60) with its book and trainer;
// Cooking (01000801) is a token no skill links. Every requirement is 100, so that
// the experience below stays below it; the host's own requirement of a skill not
// yet updated is 1. Blade (14, form 00000102) gains use values.
const char kDataSet[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800 4\n"
    "skilluse SmithingSkill 1 2.5 4\n"
    "skilluse 0E 0 1.5 3\n"
    "class 0 0E 60\n"
    "book Skills.esp 000A01 FF\n"
    "npc Skills.esp 000B01 FF 32\n"
    "xrid Skills.esp 000900 02000A01\n"
    "xrid Skills.esp 000900 02000B01\n";
const char kSetUp[] = "loaddata Skills.txt\n@requirement 100 0 1 1\n@preset 7\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct Start {
    bool peer = true;
    std::string ini;
    std::string before;  // lines before the cases
    std::string options;
};

// The cases' lines after the set-up; each case's result and check must show, in
// order: each line's state follows from those before it.
std::string RunCases(const std::vector<Case>& cases, const Start& how = {}) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    if (how.peer) game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", "Data\\OBSE\\Plugins\\Ovarix.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", "[UI:Fonts]\nbAllowExtraFonts=0\n[XSkills]\n" + how.ini);
    game.WriteFile("Skills.txt", kDataSet);
    game.WriteFile("lines.txt", std::string(kSetUp) + how.before + ConsoleCases::Script(cases));
    TestProcess::Result run = game.RunGame("--script=lines.txt " + how.options);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Contains(run.output, "[console error]")) << run.output;
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    size_t at = 0;
    for (const Case& c : cases) {
        if (!*c.result) continue;
        const size_t found = ConsoleCases::Find(run.output, c, at);
        EXPECT_NE(found, std::string::npos) << ConsoleCases::Printed(c) << (c.check ? c.check : "") << "\n  showing "
                                            << (c.shows ? c.shows : "") << "\n" << run.output;
        if (found != std::string::npos) at = found;
    }
    return run.output;
}

// In order: each line's state follows from those before it.
const std::vector<Case> kComponentCases = {
    // Progress: a built-in skill by code and form, the extra one by token, code and form.
    {"ModPlayerSkillExpC 14 2.5", "2.5", "@skill 14", "current 2.5, required 1,"},
    {"GetPlayerSkillUseC 14", "2.5"},
    {"GetPlayerSkillUseF #00000102", "2.5"},
    {"ModPlayerSkillExpF #01000800 3", "3", "@skill 0x1000800", "current 3, required 1,"},
    {"GetPlayerSkillUseC 0x60", "3"},
    {"GetPlayerSkillUseC 16779264", "3"},
    {"GetPlayerSkillUseF #02000900", "3"},
    {"ModPlayerSkillExpF #02000900 0.5", "3.5", "@skill 0x1000800", "current 3.5,"},
    {"ModPlayerSkillExpC 0x60 -0.5", "3", "@skill 0x1000800", "current 3,"},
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
    // A just-linked skill's own cells: 1 required, no advances; the co-save holds
    // its experience and advances.
    {"GetRequiredSkillExpC 0x60", "1"},
    {"GetPlayerSkillAdvancesF #01000800", "0"},
    {"SetPlayerSkillAdvancesC 0x60 5", "0", "save five\n@cosave five", "EXP  version 2: 00 08 00 01 00 00 40 40 05 00 00 00\n"},
    {"GetPlayerSkillAdvancesC 0x60", "5"},
    {"SetPlayerSkillAdvancesF #01000800 -3", "0", "save minus\n@cosave minus", "EXP  version 2: 00 08 00 01 00 00 40 40 05 00 00 00\n"},
    {"GetPlayerSkillAdvancesC 0x60", "5"},
    {"SetPlayerSkillAdvancesF #00000102 3", "0", "@skill 14", ", advances 3;"},
    {"GetPlayerSkillAdvancesC 14", "3"},
    {"SetPlayerSkillAdvancesC 33 4", "0"},
    // Uses through the host: use value 4 of index 1, twice, passes the just-linked
    // requirement 1 once; then as many uses taken back. Blade's first use value
    // 1.5 passes its 1 once; its second, 3, half taken back.
    {"IncrementPlayerSkillUseC 0x60 1 2", "10", "@skill 0x1000800", "current 10, required 100,"},
    {"GetRequiredSkillExpF #02000900", "100"},
    {"GetPlayerSkillAdvancesC 0x60", "6"},
    {"TriggerPlayerSkillUseF #01000800 1 -2", "2", "@skill 0x1000800", "current 2, required 100,"},
    {"TriggerPlayerSkillUseC 33 1 1", "0"},
    {"IncrementPlayerSkillUseF #00000102 0 1", "3", "@skill 14", "current 3, required 100, progress 0.03, advances 4;"},
    {"TriggerPlayerSkillUseC 14 1 -0.5", "1.5", "@skill 14", "current 1.5, required 100,"},
    // The other ways in to each: Blade's second use value 3, Smithing's 2.5 and 4.
    {"IncrementPlayerSkillUseC 14 1 1", "4.5", "@skill 14", "current 4.5, required 100,"},
    {"IncrementPlayerSkillUseF #02000900 0 1", "4.5", "@skill 0x1000800", "current 4.5, required 100,"},
    {"IncrementPlayerSkillUseF #01000800 1 0.5", "6.5", "@skill 0x1000800", "current 6.5,"},
    {"IncrementPlayerSkillUseC 33 0 1", "0"},
    {"IncrementPlayerSkillUseF #01000801 0 1", "0"},
    {"TriggerPlayerSkillUseC 0x60 0 1", "9", "@skill 0x1000800", "current 9,"},
    {"TriggerPlayerSkillUseF #00000102 0 2", "7.5", "@skill 14", "current 7.5,"},
    {"TriggerPlayerSkillUseF #02000900 1 -1", "5", "@skill 0x1000800", "current 5,"},
    {"TriggerPlayerSkillUseF #01000801 0 1", "0"},
    {"ModPlayerSkillExpF #00000102 0.5", "8", "@skill 14", "current 8,"},
    {"ModPlayerSkillExpF #01000801 5", "0"},
    {"SetPlayerSkillAdvancesC 14 7", "0", "@skill 14", ", advances 7;"},
    {"GetPlayerSkillAdvancesF #00000102", "7"},
    {"SetPlayerSkillAdvancesC 14 -1", "0", "@skill 14", ", advances 7;"},
    {"SetPlayerSkillAdvancesF #02000900 2", "0", "save two\n@cosave two", "EXP  version 2: 00 08 00 01 00 00 A0 40 02 00 00 00\n"},
    {"SetPlayerSkillAdvancesF #01000801 3", "0"},
    // Skill forms: use values, attribute, specialization, code, form.
    {"GetSkillUseIncrementC 0x60 1", "4"},
    {"GetSkillUseIncrementC 0x60 7", "2.5"},
    {"GetSkillUseIncrementF #01000800", "2.5"},
    {"SetSkillUseIncrementC 1.25 0x60 1", "0", "@form #02000900", "use values 2.5 1.25\n"},
    {"GetSkillUseIncrementF #02000900 1", "1.25"},
    {"SetSkillUseIncrementF 9 #01000801", "0", "@form #02000900", "use values 2.5 1.25\n"},
    {"SetSkillUseIncrementF 0.75 #00000102 7", "0", "@form #00000102", "use values 0.75 3\n"},
    {"GetSkillUseIncrementC 14", "0.75"},
    {"SetSkillUseIncrementC 2.75 14 1", "0", "@form #00000102", "use values 0.75 2.75\n"},
    {"SetSkillUseIncrementF 3.5 #01000800", "0", "@form #02000900", "use values 3.5 1.25\n"},
    {"SetSkillUseIncrementF 2.5 #02000900 0", "0", "@form #02000900", "use values 2.5 1.25\n"},
    {"SetSkillUseIncrementC 9 33", "0"},
    {"GetSkillUseIncrementC 11", "0"},
    {"GetSkillGoverningAttributeC 14", "0"},
    {"GetSkillGoverningAttributeF #02000900", "4"},
    {"GetSkillGoverningAttributeC 33", "-1"},
    {"SetSkillGoverningAttributeC 0x60 7", "1", "@form #02000900", "attribute 7,"},
    {"SetSkillGoverningAttributeC 0x60 8", "0", "@form #02000900", "attribute 7,"},
    {"SetSkillGoverningAttributeF #01000800 -1", "0", "@form #02000900", "attribute 7,"},
    {"GetSkillGoverningAttributeC 0x60", "7"},
    {"SetSkillGoverningAttributeF #00000102 6", "1", "@form #00000102", "attribute 6,"},
    {"GetSkillGoverningAttributeC 14", "6"},
    {"SetSkillGoverningAttributeC 33 2", "0"},
    {"SetSkillGoverningAttributeC 14 3", "1", "@form #00000102", "attribute 3,"},
    {"SetSkillGoverningAttributeF #01000800 5", "1", "@form #02000900", "attribute 5,"},
    {"SetSkillGoverningAttributeF #02000900 7", "1", "@form #02000900", "attribute 7,"},
    {"SetSkillGoverningAttributeF #01000801 2", "0"},
    {"GetSkillSpecializationC 0x60", "1"},
    {"SetSkillSpecializationC 0x60 3", "0", "@form #02000900", "specialization 1,"},
    {"GetSkillSpecializationF #01000800", "1"},
    {"SetSkillSpecializationC 0x60 2", "1", "@form #02000900", "specialization 2,"},
    {"GetSkillSpecializationF #02000900", "2"},
    {"SetSkillSpecializationF #00000102 2", "1", "@form #00000102", "specialization 2,"},
    {"GetSkillSpecializationC 14", "2"},
    {"SetSkillSpecializationC 33 1", "0"},
    {"SetSkillSpecializationC 14 1", "1", "@form #00000102", "specialization 1,"},
    {"SetSkillSpecializationF #00000102 3", "0", "@form #00000102", "specialization 1,"},
    {"SetSkillSpecializationF #01000800 0", "1", "@form #02000900", "specialization 0,"},
    {"SetSkillSpecializationF #02000900 2", "1", "@form #02000900", "specialization 2,"},
    {"SetSkillSpecializationF #01000801 1", "0"},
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
    // Books: by form, by placed reference, by the calling reference; nothing taught
    // is -1. The byte holds the built-in skill's index or the extra skill's code.
    {"GetBookSkillTaught #00000A01", "15"},
    {"GetBookSkillTaught #00000A11", "15"},
    {"GetBookSkillTaught #00000A02", "-1"},
    {"GetBookSkillTaught #02000A01", "96"},
    {"GetBookSkillTaught #00000B02", "0"},
    {"GetBookSkillTaught", "0"},
    {"SetBookSkillTaught 0x60 #00000A02", "7", "@form #00000A02", "skill byte 60\n"},
    {"GetBookSkillTaught #00000A02", "96"},
    {"SetBookSkillTaught 33 #00000A02", "7", "@form #00000A02", "skill byte 60\n"},
    {"GetBookSkillTaught #00000A02", "96"},
    {"SetBookSkillTaught -1 #00000A02", "7", "@form #00000A02", "skill byte FF\n"},
    {"GetBookSkillTaught #00000A02", "-1"},
    {"SetBookSkillTaught 16 #00000A11", "7", "@form #00000A01", "skill byte 04\n"},
    {"GetBookSkillTaught #00000A11", "16"},
    {"SetBookSkillTaught 14 #02000A01", "7", "@form #02000A01", "skill byte 02\n"},
    {"GetBookSkillTaught #02000A01", "14"},
    {"SetBookSkillTaught 16779264 #02000A01", "7", "@form #02000A01", "skill byte 60\n"},
    {"GetBookSkillTaught #02000A01", "96"},
    // Trainers: written only with the service; no skill is 255. The setter writes
    // the AI form's byte whatever the services.
    {"GetTrainerSkill #00000B02", "14"},
    {"GetTrainerSkill #02000B01", "96"},
    {"GetTrainerSkill #00000B04", "255"},
    {"GetTrainerSkill #00000B03", "7"},
    {"GetTrainerSkill #00000A01", "7"},
    {"GetTrainerSkill", "7"},
    {"SetTrainerSkillC 0x60 #00000B03", "7", "@form #00000B03", "training skill byte 60 "},
    {"GetTrainerSkill #00000B03", "7"},
    {"SetTrainerSkillC 0x60 #00000B04", "7", "@form #00000B04", "training skill byte 60 "},
    {"GetTrainerSkill #00000B04", "96"},
    {"SetTrainerSkillC 14 #00000B04", "7", "@form #00000B04", "training skill byte 02 "},
    {"GetTrainerSkill #00000B04", "14"},
    {"SetTrainerSkillC 33 #00000B04", "7", "@form #00000B04", "training skill byte 02 "},
    {"SetTrainerSkillC 0x61 #02000B01", "7", "@form #02000B01", "training skill byte 60 "},
    {"SetTrainerSkillC 16779264 #00000B04", "7", "@form #00000B04", "training skill byte 60 "},
    {"GetTrainerSkill #00000B04", "96"},
    {"SetTrainerSkillC -1 #00000B04", "7", "@form #00000B04", "training skill byte FF "},
    {"GetTrainerSkill #00000B04", "255"},
};

TEST(SkillCommandsInTheGame, EveryCommandOnBuiltInExtraAndNoSkill) {
    const std::string out = RunCases(kComponentCases, {.before = "GetAllSkills\n"});
    // The list of every skill: the 21 built-in ones, then the extra one's code.
    std::string all = "array 1 [";
    for (int i = 0; i < 21; ++i) all += std::to_string(i) + ": " + std::to_string(12 + i) + ", ";
    all += "21: 96]";
    EXPECT_TRUE(Contains(out, "> GetAllSkills\n[result] GetAllSkills >> " + all)) << out;
}

// The calling reference decides for the book, trainer and mastery commands; a
// caller that is neither book nor NPC changes nothing.
TEST(SkillCommandsInTheGame, TheCallingReferenceStandsForTheMissingArgument) {
    RunCases({{"@ref #00000B12", ""},
              {"GetTrainerSkill", "14"},
              {"GetAVSkillMasteryLevelC 14", "2"},
              {"GetAVSkillMasteryLevelF #01000800", "3"},
              {"GetAVSkillMasteryLevelC 33", "0"},
              {"SetTrainerSkillC 0x60", "7", "@form #00000B02", "training skill byte 60 "},
              {"GetTrainerSkill", "96"},
              {"@ref #00000A11", ""},
              {"GetBookSkillTaught", "15"},
              {"GetTrainerSkill", "7"},
              {"SetBookSkillTaught 0x60", "7", "@form #00000A01", "skill byte 60\n"},
              {"GetBookSkillTaught", "96"},
              {"@ref #00000D20", ""},
              {"GetAVSkillMasteryLevelC 14", "0"},
              {"GetTrainerSkill", "7"},
              {"SetTrainerSkillC 14", "7", "@form #00000B02", "training skill byte 60 "},
              {"SetBookSkillTaught 14", "7", "@form #00000A01", "skill byte 60\n"}},
             {.before = "@skillrating 14 40 2\n@skillrating 0x1000800 9 3\n"});
}

// Without the other plugin the component is out: the "C" names reach the
// extender's own commands (the preset), the progress commands give their presets
// and change nothing, and the skill-form commands serve the built-in skills
// through the host's lookup.
TEST(SkillCommandsInTheGame, WithoutTheOtherPluginOnlyTheBuiltInSkillFormsAnswer) {
    RunCases({{"GetPlayerSkillUseC 14", "7"},
              {"GetPlayerSkillUseF #00000102", "0"},
              {"ModPlayerSkillExpF #00000102 2", "0", "@skill 14", "current 0,"},
              {"IncrementPlayerSkillUseF #00000102 0 1", "0", "@skill 14", "current 0,"},
              {"SetPlayerSkillAdvancesF #00000102 4", "0", "@skill 14", ", advances 0;"},
              {"GetPlayerSkillUseF #00000102", "0"},
              {"GetRequiredSkillExpF #00000102", "-1"},
              {"GetSkillSpecializationF #00000102", "0"},
              {"GetSkillGoverningAttributeF #00000102", "0"},
              {"GetSkillSpecializationC 14", "7"},
              {"SetSkillSpecializationF #00000102 2", "1", "@form #00000102", "specialization 2,"},
              {"GetSkillSpecializationF #00000102", "2"},
              {"SetSkillGoverningAttributeF #00000102 5", "1", "@form #00000102", "attribute 5,"},
              {"SetSkillUseIncrementF 2 #00000102 1", "0", "@form #00000102", "use values 1.5 2\n"},
              {"GetSkillUseIncrementF #00000102 1", "2"},
              {"GetSkillCode #00000102", "14"},
              {"GetSkillForm 14", "00000102"},
              {"GetSkillForm 0x60", "00000000"},
              {"GetTrainerSkill #00000B02", "7"},
              {"SetTrainerSkillC 15 #00000B02", "7", "@form #00000B02", "training skill byte 02 "}},
             {.peer = false});
}

// With the overrides off the "C" names reach the extender's own commands, which
// change nothing; the five that are registered as well reach the program's when
// the extender lacks its own.
TEST(SkillCommandsInTheGame, WithTheOverridesOffTheCNamesReachTheExtendersOwn) {
    RunCases({{"ModPlayerSkillExpF #01000800 3", "3", "@skill 0x1000800", "current 3,"},
              {"GetPlayerSkillUseC 0x60", "7"},
              {"SetPlayerSkillAdvancesC 0x60 5", "7", "save off\n@cosave off", "EXP  version 2: 00 08 00 01 00 00 40 40 00 00 00 00\n"},
              {"GetRequiredSkillExpC 0x60", "7"},
              {"GetSkillSpecializationC 0x60", "1"},
              {"SetSkillSpecializationC 0x60 2", "7", "@form #02000900", "specialization 1,"},
              {"GetTrainerSkill #00000B02", "7"},
              {"SetTrainerSkillC 0x60 #00000B02", "7", "@form #00000B02", "training skill byte 02 "}},
             {.ini = "bOverrideCommands=0\n", .options = "--missing-command=GetSkillSpecializationC"});
}

// After the host's data clear, before the next linking, the progress commands
// answer as without the component and leave the player's cells; once linked
// again they answer anew.
TEST(SkillCommandsInTheGame, BetweenADataClearAndTheNextLinkingTheProgressCommandsGivePresets) {
    RunCases({{"ModPlayerSkillExpC 14 2.5", "2.5", "@skill 14", "current 2.5,"},
              {"SetPlayerSkillAdvancesC 14 2", "0", "@skill 14", ", advances 2;"},
              {"cleardata", ""},
              {"GetPlayerSkillUseC 14", "0"},
              {"ModPlayerSkillExpF #01000800 3", "0"},
              {"ModPlayerSkillExpC 14 1", "0"},
              {"GetRequiredSkillExpC 0x60", "-1"},
              {"GetPlayerSkillAdvancesC 14", "0"},
              {"SetPlayerSkillAdvancesC 14 4", "0", "@skill 14", ", advances 2;"},
              {"loaddata Skills.txt", ""},
              {"GetPlayerSkillUseC 14", "2.5"},
              {"ModPlayerSkillExpF #01000800 3", "3", "@skill 0x1000800", "current 3,"}});
}

// GetAllSkills prints its failures whether or not the console is open, and
// assigns even after a failed creation. A click handler's script runs with the
// console closed, as GetFontLoaded's silence there shows.
TEST(SkillCommandsInTheGame, GetAllSkillsPrintsWhyItHasNoArray) {
    const std::string out = RunCases({}, {.before = "@failarrays 1 1\nGetAllSkills\n@failarrays 0 1\nGetAllSkills\n"
                                                    "@script #01001000 int string int\n"
                                                    "  GetFontLoaded \"Daedric_Font\"\n"
                                                    "  GetAllSkills\n"
                                                    "@end\n"
                                                    "SetMenuEventHandler \"OnClick\" #01001000 1002\n"
                                                    "@failarrays 1 1\n"
                                                    "@click 1002 list\\item#1 1\n"
                                                    "@failarrays 0 1\n"
                                                    "@click 1002 list\\item#1 1\n"});
    const std::string created = "[console] GetAllSkills >> Couldn't create array\n";
    const std::string assigned = "[console] GetAllSkills >> Couldn't assign array to command result.\n";
    const std::string noArray = "[result] GetAllSkills >> array 7 (no array)\n";
    const std::string script = "[script] #01001000 (1002, \"list\\item\", 1)\n> GetFontLoaded \"Daedric_Font\"\n"
                               "[result] GetFontLoaded >> 4\n> GetAllSkills\n";
    for (const std::string& expected :
         {"> GetAllSkills\n" + created + assigned + noArray, "> GetAllSkills\n" + assigned + noArray,
          "> @click 1002 list\\item#1 1\n" + script + created + assigned + noArray,
          "> @failarrays 0 1\n> @click 1002 list\\item#1 1\n" + script + assigned + noArray})
        EXPECT_TRUE(Contains(out, expected)) << expected << "\n" << out;
}

}  // namespace
