// A long run that must lose nothing: the real Brevint.dll and Plavik.dll with the
// simulator's Ovarix.dll in one start of the game simulator, cycle after cycle of
// menus opened and closed, menu-event handlers set and removed, XML inserted, fades
// and rotations over frames, an extra skill used and levelled, saves, new games and
// loads, the log filtered by a rules file. After the first cycle the host heap must
// hold the same blocks at each cycle's end and the process's memory stay flat; the
// last load must give what the last save held.
//
// The suite runs a short form; BREVINT_LONG_RUN_FRAMES (and BREVINT_LONG_RUN_CYCLES)
// make it as long as wanted, by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"
#include "support/TrainingMenuFile.h"

namespace {

const char kPlugins[] = "Data\\OBSE\\Plugins\\";

// A menu for XML insertion, with a template the insertion builds a tile from, and
// an item to click.
constexpr const char* kInsertMenu =
    "<template name=\"Badge\"><rect name=\"badge\"><width>64</width>"
    "<text name=\"label\"><string>&lt;Badge&gt; &amp; more</string></text></rect></template>\n"
    "<menu name=\"LongRunMenu\"><class>1030</class><user1>7</user1>\n"
    "  <rect name=\"list\"><user0>0</user0></rect>\n"
    "  <rect name=\"item\"><clicks>5</clicks></rect>\n"
    "  <text name=\"total\"><string>total</string><x><copy src=\"parent(1)\" trait=\"user1\"/><add>3</add></x></text>\n"
    "</menu>\n";
// A panel that turns, with an image whose rotation the frames draw.
constexpr const char* kMotionMenu =
    "<menu name=\"MotionMenu\"><class>1031</class>\n"
    "  <rect name=\"panel\"><locus>&true;</locus><x>100</x><y>50</y><rotation>0</rotation><user0>0</user0>\n"
    "    <image name=\"pic\"><locus>&true;</locus><x>10</x><width>200</width><height>100</height>"
    "<rotp>1</rotp><rotx>4</rotx><rotation>0</rotation></image>\n"
    "  </rect>\n"
    "</menu>\n";
constexpr const char* kButtons =
    "<menu name=\"GenericMenu\">\n"
    "  <rect name=\"button\"><clicks>1</clicks></rect>\n"
    "  <rect name=\"button\"><clicks>3</clicks></rect>\n"
    "</menu>\n";
// Smithing on the other plugin's token, taught by a book and a trainer of its file.
constexpr const char* kSkills =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "marked 60\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "book Skills.esp 000A01 03\n"
    "npc Skills.esp 000B01 02 32\n"
    "xrid Skills.esp 000900 02000A01\n"
    "xrid Skills.esp 000900 02000B01\n"
    "skilluse SmithingSkill 0 2.5 4\n";
// Only errors, and every level of the co-save's callbacks: each save and load logs.
constexpr const char* kRules =
    "[Game.Log]\n"
    "Block A \"\"\n"
    "Print FE \"\"\n"
    "Print A \"^ZEL::XSkills::Serialization::\"\n";

// What runs before the cycles: the handlers' scripts and the data set.
std::string Prologue() {
    return "@script #01001000 int string int\nGetMenuEventType\n@end\n"
           "@script #01001001 int\nGetMenuEventType\n@end\n"
           "loaddata Skills.txt\n";
}

// One cycle: every menu it opens it closes, every handler it sets it removes, so
// that what the host heap holds at its end is what it held at the last one's.
std::string Cycle(int index, int frames) {
    const int quarter = frames / 4;
    const std::string save = index % 2 ? "odd" : "even";
    std::ostringstream out;
    out << "; cycle " << index << "\n"
        << "@openmenu 1030 Data\\Menus\\LongRun_Menu.xml\n"
        << "InsertXML \"<rect name='added'><user0>4</user0></rect>@list\" 1030\n"
        << "InsertXMLTemplate \"list@Badge@fromBadge\" 1030\n"
        << "tile_FadeFloat \"list\\added\\user0\" 1030 0 10 0.5 0\n"
        << "@openmenu 1031 Data\\Menus\\LongRun_Motion.xml\n"
        << "tile_SetFloat \"panel\\rotation\" 1031 " << (index % 7) * 5 << "\n"
        << "tile_SetFloat \"panel\\pic\\rotation\" 1031 " << 10 + index % 350 << "\n"
        << "tile_FadeFloat \"panel\\user0\" 1031 0 10 1 1\n"
        << "@frames " << quarter << " 0.02\n"
        << "tile_GetFloat \"list\\added\\user0\" 1030\n"
        << "SetMenuEventHandler \"OnClick\" #01001000 1030\n"
        << "@click 1030 item\n"
        << "RemoveMenuEventHandler \"OnClick\" #01001000 1030\n"
        << "@click 1030 item\n"
        << "SetMenuEventHandler \"OnOpen\" #01001001 1002\n"
        << "SetMenuEventHandler \"OnClose\" #01001001 1002\n"
        << "@show 1002\n@tab 11\n@closetop\n"
        << "RemoveMenuEventHandler \"OnOpen\" #01001001 1002\n"
        << "RemoveMenuEventHandler \"OnClose\" #01001001 1002\n"
        << "ShowGenericMenu \"Data\\Menus\\LongRun_Buttons.xml\" 3\n"
        << "@click 1011 button#1\n"
        << "@frames " << quarter << " 0.02\n"
        << "@click 1011 button#2\n"
        << "ShowTrainingMenu 14 50\n"
        << "@frames " << quarter << " 0.02\n"
        << "@closemenu 1028\n"
        << "ShowLevelUpMenu\n@closemenu 1027\n"
        << "@mapmenu\nUpdateLocalMap \"minimap\" 1004\n@closemenu 1023\n"
        << "@closemenu 1031\n@closemenu 1030\n"
        << "@useskill 0x61 0 " << 1 + index % 3 << "\n"
        << "@readbook #02000A01\n@train #02000B01\n"
        << "save " << save << "\n"
        << "@skill 0x61\n"
        << "newgame\n@skill 0x61\n"
        << "load " << save << "\n@skill 0x61\n"
        << "@cosave " << save << "\n"
        << "@frames " << frames - 3 * quarter << " 0.02\n"
        << "@memory\n";
    return out.str();
}

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    const int number = value ? std::atoi(value) : 0;
    return number > 0 ? number : fallback;
}

std::vector<std::string> Lines(const std::string& text, const std::string& start) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind(start, 0) == 0) lines.push_back(line);
    }
    return lines;
}

struct Memory {
    unsigned long long privateBytes, cHeapBytes, programBytes, programTaken, heapBlocks;
};
std::vector<Memory> MemoryLines(const std::string& output) {
    std::vector<Memory> memory;
    for (const std::string& line : Lines(output, "[host] memory: ")) {
        Memory m{};
        EXPECT_EQ(std::sscanf(line.c_str(),
                              "[host] memory: private %llu bytes, C heap %llu bytes, the program's %llu bytes in %*u "
                              "blocks (%llu taken), host heap %llu blocks",
                              &m.privateBytes, &m.cHeapBytes, &m.programBytes, &m.programTaken, &m.heapBlocks),
                  5)
            << line;
        memory.push_back(m);
    }
    return memory;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The current experience an "EXP " record holds (actor value, f32, s32), from @cosave's bytes.
float SavedExperience(const std::string& recordLine) {
    std::istringstream in(recordLine.substr(recordLine.find(':') + 1));
    uint8_t bytes[12] = {};
    for (uint8_t& byte : bytes) {
        unsigned value = 0;
        in >> std::hex >> value;
        byte = static_cast<uint8_t>(value);
    }
    float current = 0;
    std::memcpy(&current, bytes + 4, 4);
    return current;
}

// The output around the first place that holds `part`.
std::string Around(const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    if (at == std::string::npos) return "";
    const size_t from = at > 2000 ? at - 2000 : 0;
    return text.substr(from, 4000);
}

TEST(LongRun, CyclesOfMenusSkillsAndSavesLoseNothing) {
    const int frames = Setting("BREVINT_LONG_RUN_FRAMES", 2000);
    const int cycles = Setting("BREVINT_LONG_RUN_CYCLES", std::clamp(frames / 250, 4, 1000));
    const int perCycle = std::max(4, frames / cycles);

    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.Install(std::string(BUILD_DIR) + "/hostsim/peer/Ovarix.dll", std::string(kPlugins) + "Ovarix.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint\\Settings.ini", kRules);
    game.WriteFile("Data\\Menus\\LongRun_Menu.xml", kInsertMenu);
    game.WriteFile("Data\\Menus\\LongRun_Motion.xml", kMotionMenu);
    game.WriteFile("Data\\Menus\\LongRun_Buttons.xml", kButtons);
    game.WriteFile("Data\\Menus\\Training_Menu.xml", TrainingMenuFile::kText);
    game.WriteFile("Skills.txt", kSkills);

    // The first cycle may make what the host then keeps (the generic menu it holds
    // on to, a menu class's hooks): the mark after it is what every later one ends at.
    std::string lines = Prologue() + "@longrun begin\n@heapmark\n" + Cycle(0, perCycle) + "@heapsince\n@heapmark\n";
    for (int i = 1; i < cycles; ++i) lines += Cycle(i, perCycle);
    lines += "@heapsince\n@longrun summary\n";
    game.WriteFile("lines.txt", lines);

    const unsigned limit = std::max(TestProcess::kDefaultLimitSeconds, static_cast<unsigned>(frames / 20));
    TestProcess::Result run = game.RunGame("--script=lines.txt", "", limit);
    const std::string& out = run.output;
    // The whole run beside the test, to read after a failure or a long run by hand.
    TestFiles::Write("long-run.txt", out);
    TestFiles::Write("long-run-lines.txt", lines);
    ASSERT_EQ(run.exitCode, 0) << out.substr(out.size() > 20000 ? out.size() - 20000 : 0);
    EXPECT_EQ(Count(out, "[console error]"), 0u) << Around(out, "[console error]");
    EXPECT_EQ(Count(out, "heap error"), 0u);
    EXPECT_EQ(Count(out, "[extender] refused"), 0u);

    // Every cycle ran whole: its fade ended, each menu it opened was destroyed.
    EXPECT_EQ(Count(out, "[result] tile_GetFloat >> 10\n"), static_cast<size_t>(cycles));
    EXPECT_EQ(Count(out, "[host] menu 1030 closed and destroyed"), static_cast<size_t>(cycles));
    EXPECT_EQ(Count(out, "[host] menu 1028 closed and destroyed"), static_cast<size_t>(cycles));
    // Each cycle's work done: the image turned, the inventory's opening and closing
    // handled, the generic menu closed by its button, the local map drawn, the skill
    // raised by the book and the trainer.
    const size_t n = static_cast<size_t>(cycles);
    EXPECT_EQ(Count(out, "[host] pic drawn turned by "), n);
    EXPECT_EQ(Count(out, "[script] #01001001 (1002)"), 2 * n);
    EXPECT_EQ(Count(out, "[host] GenericMenu closed by button 3"), n);
    EXPECT_EQ(Count(out, "[result] UpdateLocalMap >> 1"), n);
    EXPECT_EQ(Count(out, "skill 1000800 raised a level"), 2 * n);
    // The click handler ran while it was set, and only then.
    EXPECT_EQ(Count(out, "[script] #01001000 (1030, \"item\", 5)"), static_cast<size_t>(cycles));
    EXPECT_EQ(Count(out, "got (5, item)"), 2u * cycles);

    // The host heap: the same live blocks at every cycle's end from the first on,
    // none of them new since the first cycle's end.
    const std::vector<Memory> memory = MemoryLines(out);
    ASSERT_EQ(memory.size(), static_cast<size_t>(cycles));
    for (int i = 1; i < cycles; ++i)
        EXPECT_EQ(memory[i].heapBlocks, memory[0].heapBlocks) << "host heap blocks after cycle " << i;
    const std::vector<std::string> since = Lines(out, "[host] heap since mark: ");
    ASSERT_EQ(since.size(), 2u);
    EXPECT_NE(since[1].find("; by size 0 more, 0 fewer"), std::string::npos) << Around(out, since[1]);

    // The program's own memory, its modules' blocks of the C heap: flat from the
    // second cycle on, but for a container's capacity. (The process's private bytes
    // and its whole C heap are printed, not held to that: the simulator's journals
    // of what the host was asked grow with every line, by design.)
    EXPECT_NE(out.find("the C heap watched for Brevint.dll, Plavik.dll\n"), std::string::npos);
    const unsigned long long kNoise = 1024;
    for (int i = 2; i < cycles; ++i)
        EXPECT_LE(memory[i].programBytes, memory[1].programBytes + kNoise) << "the program's bytes after cycle " << i;
    // Pages the program takes outside the C heap (its stub arenas, say) show only in
    // the private bytes: beyond the journals' few kilobytes a cycle, none may grow.
    const unsigned long long kJournalsPerCycle = 32 * 1024, kPages = 1024 * 1024;
    EXPECT_LE(memory.back().privateBytes, memory[1].privateBytes + kJournalsPerCycle * (cycles - 2) + kPages);
    // The count sees the program at work: every cycle takes blocks and gives them back.
    for (int i = 1; i < cycles; ++i)
        EXPECT_GT(memory[i].programTaken, memory[i - 1].programTaken + 10) << "blocks taken in cycle " << i;

    // The last load gives what the last save held: the skill as saved, the new game's
    // reset undone, and the co-save's record holding that experience.
    const std::vector<std::string> skill = Lines(out, "[host] skill 61:");
    ASSERT_EQ(skill.size(), 3u * cycles);
    const std::string& saved = skill[skill.size() - 3];
    const std::string& fresh = skill[skill.size() - 2];
    const std::string& loaded = skill[skill.size() - 1];
    EXPECT_EQ(loaded, saved);
    EXPECT_NE(fresh, saved);
    EXPECT_NE(saved, skill[skill.size() - 6]) << "the last cycle changed nothing to save";
    const std::vector<std::string> records = Lines(out, "[host]   EXP  version 2:");
    ASSERT_EQ(records.size(), static_cast<size_t>(cycles));
    float current = -1;
    ASSERT_EQ(std::sscanf(loaded.c_str(), "[host] skill 61: level %*d, current %g", &current), 1) << loaded;
    EXPECT_FLOAT_EQ(SavedExperience(records.back()), current) << records.back();

    // The log's rules: the co-save's lines, one pair a save, nothing of the debug
    // lines of the rest (the linking names each skill form as it links).
    const std::string log = TestFiles::Read(game.File("Data\\obse\\plugins\\Brevint\\Game.log"));
    EXPECT_EQ(Count(log, "XSkills::Serialization::SaveCallback"), static_cast<size_t>(cycles));
    EXPECT_EQ(Count(log, "XSkills::Serialization::LoadCallback"), static_cast<size_t>(cycles));
    EXPECT_EQ(Count(log, "LinkFormEx"), 0u);

    const std::vector<std::string> summary = Lines(out, "[host] long run: ");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_NE(summary[0].find("[host] long run: " + std::to_string(perCycle * cycles) + " frames, " +
                              std::to_string(cycles) + " saves, " + std::to_string(cycles) + " loads, "),
              std::string::npos)
        << summary[0];
    std::cout << Lines(out, "[host] memory: ").front() << "\n"
              << Lines(out, "[host] memory: ").back() << "\n"
              << summary[0] << "\n";
}

}  // namespace
