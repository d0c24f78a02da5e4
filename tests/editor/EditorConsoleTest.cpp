// The simulated editor at its console, in a folder of its own with the other
// plugin's editor module beside it: a data set loaded over the editor's files,
// the active file's flag, the token map as the program reads it, a token's group
// changed and one dropped (the module's routine run after each), the editor's
// Skill dialog opened and shown, the data cleared; the start-up's report.
#include <gtest/gtest.h>

#include <string>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const char kDataSet[] =
        "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
        "token Skills.esp 000850 Fishing 1.0\n"
        "marked 60\n"
        "skill Skills.esp 000900 SmithingSkill 01000800\n"
        "skill Skills.esp 000901 FishingSkill 02000850\n"
        "bogus line\n";

const char kLines[] =
        "tokens\n"
        "loaddata \"Skills.txt\"\n"
        "activefile \"Skills.esp\"\n"
        "skills\n"
        "tokens\n"
        "regroup #02000850 2\n"
        "droptoken #01000801\n"
        "tokens\n"
        "opendialog\n"
        "showdialog\n"
        "cleardata\n"
        "skills\n"
        "tokens\n";

TEST(EditorConsole, ADataSetTheTokenMapAndTheEditorsOwnSkillDialog) {
    GameFolder editor;
    editor.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix_CS.dll", "Data\\OBSE\\Plugins\\Ovarix_CS.dll");
    editor.WriteFile("Skills.txt", kDataSet);
    editor.WriteFile("lines.txt", kLines);
    TestProcess::Result run = editor.RunEditor("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    for (const char* line : {
                 "[host] extra-skill editor sites changed by start-up: 0 of 24\n",
                 "[host] Ovarix_CS.dll sites changed by start-up: 0 of 1\n",
                 "[peer] token map: 2 entries\n[peer]   01000800 Smithing, group 2\n[peer]   01000801 Cooking, group 2\n",
                 "[host] Skills.txt(6): not a directive of a data set\n",
                 "[host] data set Skills.txt: 3 forms added, the forms linked\n",
                 "[host] skill form 02000900 SmithingSkill: actor-value field 01000800, flags 00000002\n"
                 "[host] skill form 02000901 FishingSkill: actor-value field 02000850, flags 00000002\n",
                 "[peer] token map: 3 entries\n[peer]   01000800 Smithing, group 2\n[peer]   01000801 Cooking, group 2\n"
                 "[peer]   02000850 Fishing, group 1\n",
                 "[host] token 02000850 now of group 2\n[peer] its routine ran after the change: every register kept\n",
                 "[peer]   01000801 no token\n[peer]   02000850 Fishing, group 2\n",
                 "[host] Skill dialog open\n",
                 "[host] Skill dialog from hostsim-editor.exe:\n",
                 "[host]   1045 Edit \"Successful Repair\"\n[host]   1047 Edit \"1.0000\"\n",
                 "[host] data cleared\n> skills\n[host] no skill forms of a data set\n",
         })
        EXPECT_TRUE(Contains(out, line)) << line << "\n" << out;
    EXPECT_FALSE(Contains(out, "1018 ComboBox")) << "the editor's own dialog has no actor-value choice";
    // Cleared: the data set's token is gone from the map, the dropped one stays without its token.
    EXPECT_TRUE(Contains(out, "[peer] token map: 2 entries\n[peer]   01000800 Smithing, group 2\n"
                              "[peer]   01000801 no token\n"))
            << out;
}

TEST(EditorConsole, WithoutTheOtherPluginsModuleTheLinesSaySo) {
    GameFolder editor;
    editor.WriteFile("lines.txt", "tokens\nregroup #01000800 1\n");
    TestProcess::Result run = editor.RunEditor("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[host] no Ovarix_CS.dll loaded\n[extender]")) << run.output;
    EXPECT_TRUE(Contains(run.output, "> tokens\n[host] no Ovarix_CS.dll loaded\n")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[host] token 01000800 now of group 1\n[host] no Ovarix_CS.dll loaded\n"))
            << run.output;
}

}  // namespace
