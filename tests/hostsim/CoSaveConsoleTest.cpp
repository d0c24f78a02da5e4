// The co-save as a user meets it at the simulator's console, with a submodule
// that keeps records through the program's callback registry: a save, a changed
// load order and a load give back every record in order with its ids resolved;
// a shortened load order loses the id whose file went; a save never made says
// so and runs nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/GameFolder.h"

namespace {

// The lines about saving and loading, from the first console line on.
std::vector<std::string> CoSaveLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    bool console = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        console = console || line.rfind("> ", 0) == 0;
        const bool start = line.rfind("[cosave-fixture] registered", 0) == 0 ||
                           line.rfind("[cosave-fixture] kind 4", 0) == 0 || line.find(" refused: ") != std::string::npos;
        if (!console && !start) continue;
        if (line.rfind("[", 0) != 0 && line.rfind("> ", 0) != 0) continue;  // the log's own lines
        lines.push_back(line);
    }
    return lines;
}

TEST(CoSaveAtTheConsole, SaveReorderLoadShortenLoad) {
    GameFolder folder;
    folder.InstallBrevint();
    folder.InstallSubmodule(Built::CoSaveSubmodule(), "Plavik.dll");
    folder.WriteFile("lines.txt",
                     "save first\n"
                     "loadorder Oblivion.esm New.esp \"Extra Values.esp\"\n"
                     "load first\n"
                     "loadorder Oblivion.esm New.esp\n"
                     "load first\n"
                     "load never\n"
                     "newgame\n");
    TestProcess::Result run = folder.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // What one load prints, given the two lines of the token's id.
    auto load = [](std::vector<std::string> token) {
        std::vector<std::string> lines = {
            "> load first",
            "[extender] load 'first'",
            "[extender] preload callback of plugin 7",
            "[extender]   record FXHD version 1 length 7",
            "[extender]   record FXID version 2 length 8",
            "[extender]   record FXND version 2 length 0",
            "[cosave-fixture] preload saw 3 records",
            "[extender] load callback of plugin 7",
            "[extender]   record FXHD version 1 length 7",
            "[cosave-fixture] header 'fixture': 7 of 63 bytes asked for",
            "[extender]   record FXID version 2 length 8",
        };
        lines.insert(lines.end(), token.begin(), token.end());
        lines.insert(lines.end(), {
            "[extender]   form id 00000014 resolved to 00000014",
            "[cosave-fixture] form 00000014 is now 00000014",
            "[extender]   record FXND version 2 length 0",
            "[cosave-fixture] end of records",
            "[cosave-fixture] loaded",
        });
        return lines;
    };
    std::vector<std::string> expected = {
        "[cosave-fixture] registered: save 1, second save 1",
        "[cosave-fixture] kind 4 registers: 0",
        "[extender] open record refused: no save callback is running",
        "> save first",
        "[extender] save 'first'",
        "[extender] save callback of plugin 7",
        "[cosave-fixture] saved",
        "[extender]   record FXHD version 1 length 7",
        "[extender]   record FXID version 2 length 8",
        "[extender]   record FXND version 2 length 0",
        "> loadorder Oblivion.esm New.esp \"Extra Values.esp\"",
        "[host] new plugin file 'New.esp'",
        "[host] load order: Oblivion.esm, New.esp, Extra Values.esp",
    };
    for (const std::string& line : load({"[extender]   form id 01000800 resolved to 02000800",
                                          "[cosave-fixture] form 01000800 is now 02000800"}))
        expected.push_back(line);
    expected.insert(expected.end(), {"> loadorder Oblivion.esm New.esp", "[host] load order: Oblivion.esm, New.esp"});
    for (const std::string& line : load({"[extender]   form id 01000800 not resolved: its file is gone",
                                          "[cosave-fixture] form 01000800 is gone"}))
        expected.push_back(line);
    expected.insert(expected.end(), {
        "> load never",
        "[console error] no saved game 'never'",
        "> newgame",
        "[extender] new game",
        "[extender] new-game callback of plugin 7",
        "[cosave-fixture] new game",
    });
    EXPECT_EQ(CoSaveLines(run.output), expected) << run.output;
}

}  // namespace
