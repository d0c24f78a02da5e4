// Another plugin that hooked a site of one of the program's patch tables first,
// through the real DLLs in the game simulator, one start per table: Game.log's
// E line names the site, that table is left unwritten (the other plugin's jump
// stays, the table's other sites keep the host's bytes) and the other tables go
// in. Without its table the extra-skill component stays out as without the
// other actor-value plugin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";
const char kPlugins[] = "Data\\OBSE\\Plugins\\";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The host's bytes at a site of each table, and the first byte of one written.
const char kLines[] =
    "@bytes 0x58C85F 5\n"   // a site of the tile engine's (another group than the hooked one)
    "@bytes 0x585330 5\n"   // of the menus' open and close tracking
    "@bytes 0x57CEE0 5\n"   // of the tracking too
    "@bytes 0x58DC7C 6\n"   // of the menus' null guard
    "@bytes 0x449339 7\n";  // of the extra skills'

const char kTilesIn[] = "[host] 0058C85F: E9";
const char kTilesOut[] = "[host] 0058C85F: 8D 4C 24 34 53\n";
const char kTrackingIn[] = "[host] 0057CEE0: E9";
const char kTrackingOut[] = "[host] 0057CEE0: 53 56 8B D9 57\n";
const char kNullGuardIn[] = "[host] 0058DC7C: E9";
const char kSkillsIn[] = "[host] 00449339: E9";
const char kSkillsOut[] = "[host] 00449339: 8D AC 26 04 01 00 00\n";
const char kTilesDone[] = "Super-Awesome-Tile-System is locked and loaded!";
const char kSkillsStart[] = "Initializing X-Skills...";

struct Start {
    const char* what;
    const char* site;      // the other plugin's hook, as Game.log names it
    const char* expected;  // the bytes the table's row expects there
    std::vector<std::string> output;  // the simulator's lines
    std::vector<std::string> logged, notLogged;
};

const Start kStarts[] = {
    {"a site of the tile engine", "0058E89F", "8B 4E 2C 33 ED 32 C0",
     {"[host] 0058E89F: E9", kTilesOut, kTrackingIn, kNullGuardIn, kSkillsIn,
      "extra-skill sites changed by start-up: 50 of 52"},
     {"Prepare to launch our Super-Awesome-Tile-System...", "Tracking the Big-Four-Giants (tm)", kSkillsStart},
     {kTilesDone, "\tTile Parser........Done!", "\tTile Values........Done!"}},
    {"a site of the menus' tracking", "00585330", "51 53 56 8B F1",
     {"[host] 00585330: E9", kTrackingOut, kNullGuardIn, kTilesIn, kSkillsIn,
      "extra-skill sites changed by start-up: 50 of 52"},
     {kTilesDone, "GenericMenu Good-To-Go!", kSkillsStart},
     {}},
    {"a site of the extra skills", "0052E880", "3D 45 4E 41 4D",
     {"[host] 0052E880: E9", kSkillsOut, kTilesIn, kTrackingIn, "extra-skill sites changed by start-up: 1 of 52",
      "Ovarix.dll sites changed by start-up: 0 of 3", "own commands taken over by plugins: 0",
      "co-save callbacks: none"},
     {"Checking Ovarix...", kTilesDone},
     {kSkillsStart, "\tOverriding command"}},
};

TEST(ForeignPatch, AHookedSiteKeepsItsTableOutAndTheOthersIn) {
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.what);
        GameFolder game;
        game.InstallBrevint();
        game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
        game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", std::string(kPlugins) + "Ovarix.dll");
        game.Install(std::string(BUILD_DIR) + "/tests/ForeignPatcher.dll", std::string(kPlugins) + "ForeignPatcher.dll");
        game.WriteFile(std::string(kPlugins) + "ForeignPatcher.txt", std::string(start.site) + "\n");
        game.WriteFile("lines.txt", kLines + std::string("@bytes 0x") + start.site + " 1\n");
        TestProcess::Result run = game.RunGame("--script=lines.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const std::string& line : start.output) EXPECT_TRUE(Contains(run.output, line)) << line << "\n" << run.output;

        const std::vector<std::string> log = TestFiles::ReadLines(game.File(kGameLog));
        const std::string head = std::string("Patch at ") + start.site + " refused: the site holds E9 ";
        const std::string tail = std::string(", not ") + start.expected + " as the row expects; nothing of its table written";
        std::vector<std::string> refusals;
        for (const std::string& line : log)
            if (Contains(line, " refused: ")) refusals.push_back(line);
        ASSERT_EQ(refusals.size(), 1u) << ::testing::PrintToString(log);
        EXPECT_TRUE(Contains(refusals[0], head) && Contains(refusals[0], tail)) << refusals[0];
        auto logged = [&](const std::string& wanted) {
            for (const std::string& line : log)
                if (Contains(line, wanted)) return true;
            return false;
        };
        for (const std::string& line : start.logged) EXPECT_TRUE(logged(line)) << line << "\n" << ::testing::PrintToString(log);
        for (const std::string& line : start.notLogged) EXPECT_FALSE(logged(line)) << line;
        EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    }
}

}  // namespace
