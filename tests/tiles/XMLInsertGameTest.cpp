// XML insertion as a modder meets it: the real Brevint.dll and Plavik.dll in the
// game simulator, a menu file with a named template and prefab files in a subfolder
// of the prefab folder on disk, XML text, prefabs and templates inserted at the
// console into open menus and read back with the tile commands.
#include <gtest/gtest.h>

#include <string>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// What the console showed as the result of the line (the host's own lines may come between).
std::string ResultOf(const std::string& out, const std::string& line) {
    const size_t at = out.find("> " + line + "\n");
    const size_t result = at == std::string::npos ? at : out.find("[result] ", at);
    if (result == std::string::npos) return "(no result)";
    const size_t value = out.find(" >> ", result);
    return out.substr(value + 4, out.find('\n', value) - value - 4);
}

constexpr const char* kMenu =
    "<template name=\"Card\"><rect name=\"card\"><width>40</width>"
    "<text name=\"caption\"><string>a card</string></text></rect></template>\n"
    "<menu name=\"Board\"><class>1030</class><rect name=\"list\"/></menu>\n";
constexpr const char* kPrefab =
    "<rect name=\"info\">\n <user0>12</user0>\n <text name=\"label\"><string>from a prefab</string></text>\n</rect>\n";

// Each console line with the result the console shows for it.
struct Step {
    const char* line;
    const char* result;
};
const Step kSteps[] = {
    {R"(InsertXML "<rect name='fromText'><user0>3</user0></rect>@list" 1030)", "1"},
    {R"(tile_GetFloat "list\fromText\user0" 1030)", "3"},
    {R"(InsertXML "Panels\Info.xml@list" 1030)", "1"},
    {R"(tile_GetString "list\info\label\string" 1030)", "\"from a prefab\""},
    {R"(tile_GetFloat "list\info\user0" 1030)", "12"},
    {R"(InsertXML "<user2>5</user2>" 1030)", "1"},  // a trait of the menu's root tile
    {R"(tile_GetFloat "user2" 1030)", "5"},
    {R"(InsertXMLTemplate "list@Card@first" 1030)", "1100"},
    {R"(InsertXMLTemplate "list@Card" 1030)", "1101"},
    {R"(tile_GetString "caption\string" 1100)", "\"a card\""},  // the id is a root of the tile commands
    {R"(tile_GetFloat "list\card\width" 1030)", "40"},
    {R"(tile_GetInfo "list" 1030 0)", "4"},
    {R"(tile_GetInfo "_Brevint_Dummy" 1030 0)", "0"},  // no placeholder left anywhere
    {R"(InsertXML "<rect name='x'/>@list" 1035)", "0"},  // a menu that is not open
    {R"(InsertXML "Panels\Missing.xml@list" 1030)", "0"},
    {R"(InsertXMLTemplate "list@NoSuchTemplate" 1030)", "0"},
};

// The game in `exeFolder` (empty: the game folder) with the current folder the game folder.
void RunInsertions(const std::string& exeFolder) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    const std::string host = exeFolder.empty() ? "" : exeFolder + "\\";
    game.WriteFile("Data\\Menus\\Board_Menu.xml", kMenu);
    game.WriteFile(host + "Data\\Menus\\Prefabs\\Panels\\Info.xml", kPrefab);
    game.MakeFolder(host + "Data\\obse\\plugins");
    std::string lines;
    for (const Step& s : kSteps) lines += std::string(s.line) + "\n";
    game.WriteFile("lines.txt", lines);
    TestProcess::Result run = game.RunGame("--menu=1030,Data\\Menus\\Board_Menu.xml --script=lines.txt", exeFolder);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string& out = run.output;
    for (const Step& s : kSteps) EXPECT_EQ(ResultOf(out, s.line), s.result) << s.line << "\n" << out;
    EXPECT_FALSE(Contains(out, "heap error")) << out;
    EXPECT_FALSE(TestFiles::Exists(game.File(host + "Data\\obse\\plugins\\Brevint_Dummy.xml")));
    EXPECT_FALSE(TestFiles::Exists(game.File("Data\\obse\\plugins\\Brevint_Dummy.xml")));
    const std::string log = TestFiles::Read(game.File("Data\\obse\\plugins\\Brevint\\Game.log"));
    EXPECT_FALSE(Contains(log, "Tile::XMLInsert")) << log;
}

// Without the plugins' folder beside the host's executable the temporary file cannot
// be made: nothing is read, and with no file there is nothing to delete.
TEST(XMLInsertionInTheGame, NoFolderForTheTemporaryFile) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    game.WriteFile("lines.txt", "InsertXML \"<rect name='a'/>\" 1004\n");
    TestProcess::Result run = game.RunGame("--script=lines.txt", "bin");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ResultOf(run.output, "InsertXML \"<rect name='a'/>\" 1004"), "0") << run.output;
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
    const std::string log = TestFiles::Read(game.File("Data\\obse\\plugins\\Brevint\\Game.log"));
    EXPECT_TRUE(Contains(log, "Tile::XMLInsert >> Couldn't create 'Brevint_Dummy.xml'")) << log;
    EXPECT_FALSE(Contains(log, "Couldn't delete")) << log;
}

TEST(XMLInsertionInTheGame, TextPrefabsAndTemplatesGoIntoAnOpenMenu) { RunInsertions(""); }

// The temporary file and the prefabs are the host folder's, wherever the current folder is.
TEST(XMLInsertionInTheGame, TheHostFolderIsNotTheCurrentFolder) { RunInsertions("bin"); }

}  // namespace
