// The editor's extra skills through the real DLLs in the editor simulator, each
// start in a folder of its own: the start-up for the other plugin's editor
// module in each way it can decline and for each setting; then an author's
// session (a skill form given a token in the Skill dialog, books set through
// their combos, the active file saved) whose file the game simulator loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

const char kCSLog[] = "Data\\obse\\plugins\\Brevint\\CS.log";
const char kPlugins[] = "Data\\OBSE\\Plugins\\";

std::string Peer(const char* variant) { return std::string(BUILD_DIR) + "/hostsim/peer/" + variant + ".dll"; }
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// An editor folder with Brevint and Edvorn, and the peer's variant as Ovarix_CS.dll (none: null).
void SetUpEditor(const GameFolder& editor, const char* peer, const char* xskills) {
    editor.InstallBrevint();
    editor.InstallSubmodule(Built::Edvorn(), "Edvorn.dll");
    if (peer) editor.Install(Peer(peer), std::string(kPlugins) + "Ovarix_CS.dll");
    if (*xskills) editor.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", std::string("[XSkills]\n") + xskills);
}

struct Start {
    const char* what;
    const char* peer;
    const char* xskills;
    const char* sites;  // the simulator's report after the start-up
    const char* peerSites;
    const char* takenOver;
    std::vector<std::string> lines;  // in CS.log
    const char* absent;
};

const char kAllSites[] = "[host] extra-skill editor sites changed by start-up: 24 of 24\n";
const char kNoSites[] = "[host] extra-skill editor sites changed by start-up: 0 of 24\n";
const char kPeerChanged[] = "[host] Ovarix_CS.dll sites changed by start-up: 1 of 1\n";
const char kPeerKept[] = "[host] Ovarix_CS.dll sites changed by start-up: 0 of 1\n";
const char kInitializing[] = "Initializing X-Skills...";

const Start kStarts[] = {
        {"the module in its version", "Ovarix_CS", "", kAllSites, kPeerChanged, "taken over by plugins: 19\n",
         {"Checking Ovarix...", "\tModule 'Ovarix_CS.dll' = <", kInitializing, "\tOverriding command 'GetTrainerSkill'"},
         nullptr},
        {"no module", nullptr, "", kNoSites, "[host] no Ovarix_CS.dll loaded\n", "taken over by plugins: 0\n",
         {"Checking Ovarix...", "\tCould not find OvarixProbeF command"}, kInitializing},
        {"no probe command", "Ovarix_CSNoProbe", "", kNoSites, kPeerKept, "taken over by plugins: 0\n",
         {"\tCould not find OvarixProbeF command"}, kInitializing},
        {"the probe command of no plugin", "Ovarix_CSNoPlugin", "", kNoSites, kPeerKept, "taken over by plugins: 0\n",
         {"\tCould not find plugin info for OvarixProbeF"}, kInitializing},
        {"another version", "Ovarix_CSOldVersion", "", kNoSites, kPeerKept, "taken over by plugins: 0\n",
         {"\tIncorrect Ovarix version (got 0100FE00 need 0100FF00)"}, kInitializing},
        {"bEnabled=0", "Ovarix_CS", "bEnabled=0\n", kNoSites, kPeerKept, "taken over by plugins: 0\n",
         {"\tModule 'Ovarix_CS.dll' = <"}, kInitializing},
        {"bOverrideCommands=0", "Ovarix_CS", "bOverrideCommands=0\n", kAllSites, kPeerChanged,
         "taken over by plugins: 0\n", {kInitializing}, "\tOverriding command"},
        // The game's other settings change nothing in the editor.
        {"bUseSerialization=0 bTryPatchUI=0 bUseEditorIDs=1", "Ovarix_CS",
         "bUseSerialization=0\nbTryPatchUI=0\nbUseEditorIDs=1\n", kAllSites, kPeerChanged,
         "taken over by plugins: 19\n", {kInitializing, "\tOverriding command 'GetAVSkillMasteryLevelC'"}, nullptr},
};

TEST(EditorSkillStart, EachWayTheComponentStartsOrStaysOut) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.what);
        GameFolder editor;
        SetUpEditor(editor, start.peer, start.xskills);
        editor.WriteFile("lines.txt", "opendialog\nshowdialog\n");
        TestProcess::Result run = editor.RunEditor("--script=lines.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const char* report : {start.sites, start.peerSites, start.takenOver})
            EXPECT_TRUE(Contains(run.output, report)) << report << "\n" << run.output;
        const bool installed = start.sites == kAllSites;
        EXPECT_TRUE(Contains(run.output, installed ? "[host] Skill dialog from Edvorn.dll:\n"
                                                   : "[host] Skill dialog from hostsim-editor.exe:\n"))
                << run.output;
        const std::string log = TestFiles::Read(editor.File(kCSLog));
        for (const std::string& line : start.lines) EXPECT_TRUE(Contains(log, "\n" + line)) << line << "\n" << log;
        if (start.absent) EXPECT_FALSE(Contains(log, start.absent)) << start.absent;
        EXPECT_FALSE(Contains(log, "UpdateExtraSkills")) << "nothing is linked at start";
    }
}

// The README's story: a skill form without a token given Cooking in the Skill
// dialog, a book set to it through its combo; two forms on Smithing, each record
// naming a book; the active file saved, then loaded by the game.
const char kDataSet[] =
        "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
        "skill Skills.esp 000900 NewSkill FFFFFFFF\n"
        "skill Skills.esp 000901 First 01000800\n"
        "skill Skills.esp 000902 Second 01000800\n"
        "book Skills.esp 000A01 03\n"
        "book Skills.esp 000A02 03\n"
        "book Skills.esp 000A03 03\n"
        "xrid Skills.esp 000901 02000A02\n"
        "xrid Skills.esp 000902 02000A03\n";
const char kEditorLines[] =
        "activefile \"Skills.esp\"\n"
        "loaddata \"Skills.txt\"\n"
        "teachers\n"
        "opendialog\n"
        "selectskill \"NewSkill\"\n"
        "chooseav \"Cooking\"\n"
        "dialogok\n"
        "bookskill #02000A01 \"Cooking\"\n"
        "savefile \"Saved.txt\"\n";

TEST(EditorSkillSession, ASkillGivenATokenAndItsBookSavedTeachItInTheGame) {
    GameFolder editor;
    SetUpEditor(editor, "Ovarix_CS", "");
    editor.WriteFile("Skills.txt", kDataSet);
    editor.WriteFile("lines.txt", kEditorLines);
    TestProcess::Result edit = editor.RunEditor("--script=lines.txt");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    for (const char* line : {
                 "[host] book 02000A02: skill code 60, flags 00000002\n[host] book 02000A03: skill code 60",
                 "[host] actor value Cooking chosen\n",
                 "[host] book 02000A01 set to Cooking (1000801): its byte 62\n",
                 "[host] saved book 02000A01 : EDID \"\" DATA 00\n",
         })
        EXPECT_TRUE(Contains(edit.output, line)) << line << "\n" << edit.output;
    const std::string log = TestFiles::Read(editor.File(kCSLog));
    EXPECT_TRUE(Contains(log, "Switching skill from FFFFFFFF to 01000801 for 'NewSkill' (02000900)")) << log;
    const std::string saved = TestFiles::Read(editor.File("Saved.txt"));
    for (const char* line : {"skill \"Skills.esp\" 000900 \"NewSkill\" 1000801\n", "xrid \"Skills.esp\" 000900 2000A01\n",
                             "book \"Skills.esp\" 000A01 0\n"})
        EXPECT_TRUE(Contains(saved, line)) << line << "\n" << saved;
    // Each form on Smithing names both books.
    for (const char* skill : {"000901", "000902"})
        for (const char* book : {"2000A02", "2000A03"})
            EXPECT_TRUE(Contains(saved, std::string("xrid \"Skills.esp\" ") + skill + " " + book + "\n"))
                    << skill << " " << book << "\n" << saved;

    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.Install(Peer("Ovarix"), std::string(kPlugins) + "Ovarix.dll");
    game.WriteFile("Saved.txt", saved);
    game.WriteFile("lines.txt", "loaddata \"Saved.txt\"\nteachers\n@readbook #02000A01\n@readbook #02000A03\n");
    TestProcess::Result play = game.RunGame("--script=lines.txt");
    ASSERT_EQ(play.exitCode, 0) << play.output;
    for (const char* line : {
                 // NewSkill (Cooking) links first; First takes Smithing, Second is refused in the game
                 "[host] book 02000A01: skill code 60\n[host] book 02000A02: skill code 61\n"
                 "[host] book 02000A03: skill code 61\n",
                 "[host] book read 02000A01: skill 1000801 raised a level\n",
                 "[host] book read 02000A03: skill 1000800 raised a level\n",
         })
        EXPECT_TRUE(Contains(play.output, line)) << line << "\n" << play.output;
}

}  // namespace
