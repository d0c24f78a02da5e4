// The extra-skill component's start-up through the real DLLs in the game
// simulator, each start in a game folder of its own: which of the host's sites
// and the other plugin's changed, which of the extender's commands were taken
// over, which co-save callbacks were set, and the log's lines, for the other
// plugin in each of the ways it can decline and for each setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";
const char kPlugins[] = "Data\\OBSE\\Plugins\\";

std::string Peer(const char* variant) { return std::string(BUILD_DIR) + "/hostsim/peer/" + variant + ".dll"; }

struct Start {
    const char* what;
    const char* peer;      // the variant installed, null for none
    const char* peerFile;  // the name it is installed under
    const char* xskills;   // the [XSkills] keys of Brevint.ini
    bool foreignSetter;    // another plugin took the editor-ID setter slot first
    const char* options;
    // What the simulator reports after the start-up.
    const char* sites;
    const char* peerSites;
    const char* takenOver;
    const char* callbacks;
    const char* editorIDSlots;
    // Lines of Game.log that must be there, and one that must not.
    std::vector<std::string> lines;
    const char* absent;
};

const char kAllSites[] = "extra-skill sites changed by start-up: 50 of 52 (unchanged: 00A54FD0 00A54FD4)";
const char kNoSites[] = "extra-skill sites changed by start-up: 0 of 52";
const char kAllCallbacks[] = "co-save callbacks: save, load, new-game";
const char kHostSlots[] = "skill editor-ID slots: getter in hostsim-game.exe, setter in hostsim-game.exe";
const char kInitializing[] = "Initializing X-Skills...";

const Start kStarts[] = {
    {"the other plugin in its version", "Ovarix", "Ovarix.dll", "", false, "", kAllSites,
     "Ovarix.dll sites changed by start-up: 3 of 3", "taken over by plugins: 19", kAllCallbacks, kHostSlots,
     {"Checking Ovarix...", "\tModule 'Ovarix.dll' = <", kInitializing, "\tOverriding command 'GetTrainerSkill'"},
     nullptr},
    {"bEnabled=0", "Ovarix", "Ovarix.dll", "bEnabled=0\n", false, "", kNoSites,
     "Ovarix.dll sites changed by start-up: 0 of 3", "taken over by plugins: 0", "co-save callbacks: none", kHostSlots,
     {"Checking Ovarix...", "\tModule 'Ovarix.dll' = <"}, kInitializing},
    {"no other plugin", nullptr, nullptr, "", false, "", kNoSites, "no Ovarix.dll loaded", "taken over by plugins: 0",
     "co-save callbacks: none", kHostSlots, {"Checking Ovarix...", "\tCould not find OvarixProbeF command"}, kInitializing},
    {"no probe command", "OvarixNoProbe", "Ovarix.dll", "", false, "", kNoSites,
     "Ovarix.dll sites changed by start-up: 0 of 3", "taken over by plugins: 0", "co-save callbacks: none", kHostSlots,
     {"\tCould not find OvarixProbeF command"}, kInitializing},
    {"the probe command of no plugin", "OvarixNoPlugin", "Ovarix.dll", "", false, "", kNoSites,
     "Ovarix.dll sites changed by start-up: 0 of 3", "taken over by plugins: 0", "co-save callbacks: none", kHostSlots,
     {"\tCould not find plugin info for OvarixProbeF"}, kInitializing},
    {"another version", "OvarixOldVersion", "Ovarix.dll", "", false, "", kNoSites,
     "Ovarix.dll sites changed by start-up: 0 of 3", "taken over by plugins: 0", "co-save callbacks: none", kHostSlots,
     {"\tIncorrect Ovarix version (got 0100FE00 need 0100FF00)"}, kInitializing},
    {"another file name", "Ovarix", "OvarixRenamed.dll", "", false, "", kNoSites, "no Ovarix.dll loaded",
     "taken over by plugins: 0", "co-save callbacks: none", kHostSlots, {"Checking Ovarix..."}, "\tModule 'Ovarix.dll'"},
    {"bOverrideCommands=0", "Ovarix", "Ovarix.dll", "bOverrideCommands=0\n", false, "", kAllSites,
     "Ovarix.dll sites changed by start-up: 3 of 3", "taken over by plugins: 0", kAllCallbacks, kHostSlots, {kInitializing},
     "\tOverriding command"},
    {"bUseSerialization=0", "Ovarix", "Ovarix.dll", "bUseSerialization=0\n", false, "", kAllSites,
     "Ovarix.dll sites changed by start-up: 3 of 3", "taken over by plugins: 19", kAllCallbacks, kHostSlots, {kInitializing},
     nullptr},
    {"bUseEditorIDs=1", "Ovarix", "Ovarix.dll", "bUseEditorIDs=1\n", false, "",
     "extra-skill sites changed by start-up: 52 of 52", "Ovarix.dll sites changed by start-up: 3 of 3",
     "taken over by plugins: 19", kAllCallbacks, "skill editor-ID slots: getter in Plavik.dll, setter in Plavik.dll",
     {kInitializing}, nullptr},
    // The other plugin's setter stays; only the getter slot is the component's.
    {"bUseEditorIDs=1 after another plugin's setter", "Ovarix", "Ovarix.dll", "bUseEditorIDs=1\n", true, "",
     "extra-skill sites changed by start-up: 52 of 52", "Ovarix.dll sites changed by start-up: 3 of 3",
     "taken over by plugins: 19", kAllCallbacks,
     "skill editor-ID slots: getter in Plavik.dll, setter in ForeignEditorIDSetter.dll", {kInitializing}, nullptr},
    {"an override the extender lacks", "Ovarix", "Ovarix.dll", "", false, "--missing-command=GetTrainerSkill",
     kAllSites, "Ovarix.dll sites changed by start-up: 3 of 3", "taken over by plugins: 18", kAllCallbacks, kHostSlots,
     {"Could not find command info for 'GetTrainerSkill'", "\tOverriding command 'SetTrainerSkillC'"}, nullptr},
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool AnyLineBegins(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0 || Contains(line, start)) return true;
    return false;
}

TEST(ExtraSkillStart, EachWayTheComponentStartsOrStaysOut) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.what);
        GameFolder game;
        game.InstallBrevint();
        game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
        if (start.peer) game.Install(Peer(start.peer), std::string(kPlugins) + start.peerFile);
        if (start.foreignSetter)
            game.Install(std::string(BUILD_DIR) + "/tests/ForeignEditorIDSetter.dll",
                         std::string(kPlugins) + "ForeignEditorIDSetter.dll");
        if (*start.xskills) game.WriteFile("Data\\OBSE\\Plugins\\Brevint.ini", std::string("[XSkills]\n") + start.xskills);
        TestProcess::Result run = game.RunGame(start.options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const char* report : {start.sites, start.peerSites, start.takenOver, start.callbacks, start.editorIDSlots})
            EXPECT_TRUE(Contains(run.output, report)) << report << "\n" << run.output;
        const std::vector<std::string> log = TestFiles::ReadLines(game.File(kGameLog));
        for (const std::string& line : start.lines)
            EXPECT_TRUE(AnyLineBegins(log, line)) << line << "\n" << ::testing::PrintToString(log);
        if (start.absent) EXPECT_FALSE(AnyLineBegins(log, start.absent)) << start.absent;
        // The check says why once, whatever follows.
        size_t checks = 0;
        for (const std::string& line : log) checks += line == "Checking Ovarix...";
        EXPECT_EQ(checks, 1u);
    }
}

}  // namespace
