// Rotation, locus, animation time and a paused fade as a modder meets them: a
// menu file on disk read by the simulated host through the real Brevint.dll and
// Plavik.dll, driven by console lines and the simulator's frames.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
// The text from the line that echoes `line` on.
std::string After(const std::string& out, const std::string& line) {
    const size_t at = out.find("> " + line + "\n");
    return at == std::string::npos ? std::string() : out.substr(at);
}

constexpr const char* kMenu =
    "<menu name=\"Motion\"><class>1030</class>\n"
    " <rect name=\"panel\"><locus>&true;</locus><x>100</x><y>50</y><rotation>0</rotation><user0>0</user0>\n"
    "  <image name=\"pic\"><locus>&true;</locus><x>10</x><width>200</width><height>100</height>"
    "<rotp>1</rotp><rotx>4</rotx><rotation>0</rotation></image>\n"
    " </rect>\n"
    " <nif name=\"anim\"><animtime>0</animtime></nif>\n"
    "</menu>\n";

constexpr const char* kLines =
    "@frame 0.1\n"
    "tile_GetFloat \"panel\\pic\\locusx\" 1030\n"
    "tile_SetFloat \"panel\\x\" 1030 150\n"
    "tile_GetFloat \"panel\\pic\\locusx\" 1030\n"
    "tile_SetFloat \"panel\\rotation\" 1030 20\n"
    "tile_GetFloat \"panel\\pic\\locusrotation\" 1030\n"
    "tile_SetFloat \"panel\\pic\\rotation\" 1030 370\n"
    "@frame 0.1\n"
    "tile_SetFloat \"anim\\animtime\" 1030 2.5\n"
    "tile_SetFloat \"anim\\animtime\" 1030 2.5\n"
    "tile_FadeFloat \"panel\\user0\" 1030 0 10 2 1\n"
    "@paused 1\n"
    "@frame 1\n"
    "tile_GetFloat \"panel\\user0\" 1030\n"
    "@paused 0\n"
    "@frame 1\n"
    "tile_GetFloat \"panel\\user0\" 1030\n";

TEST(TileMotionInTheGame, AMenuFileTurnsFollowsAnimatesAndPausesItsFade) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("Data\\Menus\\Motion_Menu.xml", kMenu);
    game.WriteFile("lines.txt", kLines);
    TestProcess::Result run = game.RunGame("--menu=1030,Data\\Menus\\Motion_Menu.xml --script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;

    // The panel's locus reaches the image: its x and the panel's, then again after the move.
    const std::string before = After(out, "tile_GetFloat \"panel\\pic\\locusx\" 1030");
    EXPECT_TRUE(Contains(before, "[result] tile_GetFloat >> 110\n")) << out;
    const std::string moved = After(out, "tile_SetFloat \"panel\\x\" 1030 150");
    EXPECT_TRUE(Contains(moved, "[result] tile_GetFloat >> 160\n")) << out;
    EXPECT_TRUE(Contains(After(out, "tile_SetFloat \"panel\\rotation\" 1030 20"), "[result] tile_GetFloat >> 20\n"))
        << out;

    // 370 turns by 10 about the bottom-left corner moved 4 to the right, at the next frame only.
    const std::string turned = After(out, "tile_SetFloat \"panel\\pic\\rotation\" 1030 370");
    const size_t frame = turned.find("> @frame 0.1");
    ASSERT_NE(frame, std::string::npos) << out;
    EXPECT_FALSE(Contains(turned.substr(0, frame), "drawn turned")) << out;
    EXPECT_TRUE(Contains(turned, "[host] rotation set: a turn of 10 degrees about (4, 0, -100), offset (0, 0, 0)\n"))
        << out;
    EXPECT_TRUE(Contains(turned, "[host] pic drawn turned by 10 degrees about (4, -100) (update 0, 1)\n")) << out;
    EXPECT_EQ(Count(out, "drawn turned"), 1u) << out;

    // The animation time once for the same value given twice.
    EXPECT_EQ(Count(out, "[host] anim animated to time 2.5\n"), 1u) << out;

    // A fade with mode 1 stands still while the game is paused, then runs.
    const std::string paused = After(out, "@paused 1");
    EXPECT_TRUE(Contains(paused, "[result] tile_GetFloat >> 0\n")) << out;
    EXPECT_TRUE(Contains(After(out, "@paused 0"), "[result] tile_GetFloat >> 5\n")) << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
}

}  // namespace
