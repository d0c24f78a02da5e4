// The game submodule's start as the extender drives it, through the real
// Brevint.dll and Plavik.dll, each start in a simulator process of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/CommandListing.h"
#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

// The log sits below the working folder, while the INI is looked for below the executable's folder
// (see IniFollowsTheExecutable).
const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";
const char kIni[] = "Data\\OBSE\\Plugins\\Brevint.ini";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Drops empty lines, so blank separators in the written INI play no part in the comparison.
std::vector<std::string> NonBlank(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (!line.empty()) out.push_back(line);
    return out;
}

// The INI that a first start writes with its defaults: section headers, a comment line before each
// key, then key=value.
const std::vector<std::string> kWrittenIni = {
    "[UI:General]",
    "; Fix bug with a UI message to actually use variable durations.",
    "bFixMessageDuration=1",
    "; Default UI message duration when one is not provided.",
    "iDefaultMessageDuration=3",
    "; Maximum duration for UI messages.",
    "iMaxMessageDuration=10",
    "; Maximum number of active effects that will be displayed on the UI.",
    "iActiveEffectLimit=8",
    "; Fixes the case sensitivity for texture paths in menus.",
    "bFixTextureCaseSensitivity=1",
    "[UI:Stats]",
    "; Fix the text that is displayed when a rank has no name or when there is no next rank.",
    "bFixFactionRankText=1",
    "; The text to display instead of DUMMY.",
    "sFactionRankText=None",
    "[UI:Controls]",
    "; Extends the key configuration to include the 8 quickkeys.",
    "bExtendKeyConfig=1",
    "[UI:Fonts]",
    "; Allow the loading of extra fonts.",
    "bAllowExtraFonts=1",
    "; Directory for the extra fonts.",
    "sExtraFontDirectory=Data\\Fonts\\Extra",
    "[XSkills]",
    "; Enable the creating and loading of extra skills and all (hooked) processes around them.",
    "bEnabled=1",
    "; Use OBSE's serialization to save & load the player's experience for extra skills.",
    "bUseSerialization=1",
    "; Tries to patch the UI if it does not fully support more than 21 skills in the stats menu.",
    "bTryPatchUI=1",
    "; Override several OBSE commands to allow their use with extra skills.",
    "bOverrideCommands=1",
    "; Enable skill editorIDs, either using 'Idrasil' or Brevint's own code. Mainly for debugging.",
    "bUseEditorIDs=0",
};

// The log of a first start, line by line as patterns; both submodules start alike.
std::vector<std::string> FirstStartLog(const char* submodule, int editorFlag) {
    // These are regular expressions, so literal dots, parentheses and backslashes are escaped. The
    // thirteen patterns before the registration lines are what kFirstRegistrationLine counts.
    std::vector<std::string> expected = {
        R"(Query \(compiled with 20\))",
        std::string(R"(Loading Submodule 'Data\\obse\\plugins\\Brevint\\)") + submodule + R"(\.dll' \.\.\.)",
        R"(Attaching Submodule \.\.\.)",
        "Submodule loaded at [0-9A-F]{8}",
        std::string(R"(Load \(CSMode = )") + std::to_string(editorFlag) + R"(\))",
        R"(Initializing Submodule \.\.\.)",
        "\tOBSE Interface Map at <[0-9A-F]{8}>",
        R"(oblivion root = .*\\)",
        "Loading INI",
        R"(\tINI Path: .*\\Data\\OBSE\\Plugins\\Brevint\.ini)",
        R"(\tINI File not found; Creating one\.\.\.)",
        R"(Finished loading INI\.)",
        R"(Registering Commands\.\.\.\.)",
    };
    for (const CommandListing::Entry& command : CommandListing::kCommands) {
        char line[128];
        // One line per listed command, with the opcode as at least four uppercase hex digits.
        // These lines are later compared literally, not as patterns.
        std::snprintf(line, sizeof line, "\tRegistering command '%s' w/ opcode %04X", command.name, command.opcode);
        expected.push_back(line);
    }
    // The game start adds the Ovarix check, the menu fixes and the tile system lines. "\x7F" is
    // matched as written after "None".
    if (editorFlag == 0) {  // the game: the extra skills stay out without the other plugin; the menu fixes; the tile engine's patches
        for (const char* line : {R"(Checking Ovarix\.\.\.)", "\tCould not find OvarixProbeF command",
                                 "Patched default faction rank text to None\x7F",
                                 "UIMessage duration fixed with default length of 3 seconds",
                                 R"(Patched item template names\.)", "HUD Active Effects limit set to 8",
                                 R"(GenericMenu preparement\.\.\.)", "GenericMenu Good-To-Go!",
                                 R"(Tracking the Big-Four-Giants \(tm\))"})
            expected.push_back(line);
        // "\\.+" matches the run of dots after each tile step's name.
        for (const char* line : {R"(Prepare to launch our Super-Awesome-Tile-System\.\.\.)", "\tTile Parser\\.+Done!",
                                 "\tTile Operators\\.+Done!", "\tTile Functions\\.+Done!", "\tTile Values\\.+Done!",
                                 "Super-Awesome-Tile-System is locked and loaded!"})
            expected.push_back(line);
    } else {  // the editor: its extra skills stay out without the other plugin's editor module
        // The editor start logs only the Ovarix check before initialization completes.
        for (const char* line : {R"(Checking Ovarix\.\.\.)", "\tCould not find OvarixProbeF command"})
            expected.push_back(line);
    }
    expected.push_back("Submodule initialization completed successfully");
    expected.push_back(R"(Submodule initialized successfully\.)");
    // The game start also logs the tile trait names, the fonts and the strings loader before
    // detaching. The editor goes straight to detaching.
    if (editorFlag == 0) {  // the host fills its name table once the plugins are in: the extra names follow
        expected.push_back(R"(Expanding tile traits\.\.\.\.)");
        for (const char* name : {"append", "prepend", "incl", "cmp", "tostring", "length", "active", "&Scroll;",
                                 "&TextEdit;", "&FocusBox;", "&DragRect;", "&DragHorizontal;", "&DragVertical;", "focus",
                                 "focussize", "rotation \\(rot\\)", "rotationx \\(rotx\\)", "rotationy \\(roty\\)",
                                 "rotationp \\(rotp\\)", "ratio", "animtime", "locusx", "locusy", "locusdepth",
                                 "locusrotation"})
            expected.push_back(std::string("\tCode >> ") + name);
        // Then the host builds its font manager: an empty font folder, the host's five fonts named.
        expected.push_back(R"(Loading Fonts in Data\\Fonts\\Extra)");
        expected.push_back(R"(\tString Literals\.\.\.)");
        for (const char* name : {"Kingthings_Regular", "Kingthings_Shadowed", "Tahoma_Bold_Small", "Daedric_Font",
                                 "Handwritten"})
            expected.push_back(std::string("\t\t&") + name + ";");
        expected.push_back(R"(Finished loading fonts\.)");
        // Then it sets its user interface up: no strings folder, the loader's first and last lines.
        expected.push_back(R"(Loading Strings in Data\\Menus\\Strings)");
        expected.push_back(R"(Finished loading Strings\.)");
    }
    expected.push_back(R"(Detaching Submodule \.\.\.)");
    return expected;
}

// The number of pattern lines that FirstStartLog places before the first registration line.
constexpr size_t kFirstRegistrationLine = 13;

void ExpectFirstStartLog(const std::vector<std::string>& log, const std::vector<std::string>& expected) {
    // The sizes must match first, and the whole log is printed on a mismatch, since a missing line
    // would shift every later comparison.
    ASSERT_EQ(log.size(), expected.size()) << ::testing::PrintToString(log);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Registration lines hold no pattern characters of their own: compared as they are.
        bool plain = i >= kFirstRegistrationLine && i < kFirstRegistrationLine + std::size(CommandListing::kCommands);
        if (plain)
            EXPECT_EQ(log[i], expected[i]);
        else
            EXPECT_TRUE(std::regex_match(log[i], std::regex(expected[i]))) << log[i] << " !~ " << expected[i];
    }
}

class GameStart : public ::testing::Test {
protected:
    // Each game test gets a fresh folder holding Brevint and the Plavik submodule.
    void SetUp() override {
        game_.InstallBrevint();
        game_.InstallSubmodule(Built::Plavik(), "Plavik.dll");
    }
    GameFolder game_;
};

TEST_F(GameStart, FirstStartWritesTheIniAndRegistersEveryCommand) {
    TestProcess::Result run = game_.RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[extender] Brevint.dll: load -> true")) << run.output;
    // Only a first start writes the file, and blank lines are ignored.
    EXPECT_EQ(NonBlank(TestFiles::ReadLines(game_.File(kIni))), kWrittenIni);

    std::vector<std::string> log = TestFiles::ReadLines(game_.File(kGameLog));
    ExpectFirstStartLog(log, FirstStartLog("Plavik", 0));
    // Guards the index used below.
    ASSERT_GT(log.size(), 70u);
    // The index is 13 + (0x26C8 - 0x26B0) + 31 = 13 + 24 + 31 = 68. That is listing position 55,
    // which holds tile_SetFloat at opcode 26C8.
    EXPECT_TRUE(Contains(log[kFirstRegistrationLine + 0x26C8 - 0x26B0 + 31], "'tile_SetFloat' w/ opcode 26C8"));
}

TEST_F(GameStart, ExistingIniIsReadAndNotRewritten) {
    // CRLF content. The byte-for-byte comparison after the run shows the file was read and not
    // rewritten.
    const std::string content = "[UI:General]\r\niActiveEffectLimit=12\r\n";
    game_.WriteFile(kIni, content);
    TestProcess::Result run = game_.RunGame();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(TestFiles::Read(game_.File(kIni)), content);
    std::vector<std::string> log = TestFiles::ReadLines(game_.File(kGameLog));
    for (const std::string& line : log) EXPECT_FALSE(Contains(line, "Creating one")) << line;
}

TEST_F(GameStart, IniFollowsTheExecutableAndTheLogTheCurrentFolder) {
    game_.MakeFolder("bin\\Data\\OBSE\\Plugins");  // as beside the game's own executable
    // Runs with bin as the executable's folder, where the Data\OBSE\Plugins folder was made.
    TestProcess::Result run = game_.RunGame("", "bin");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(TestFiles::Exists(game_.File("bin\\Data\\OBSE\\Plugins\\Brevint.ini")));
    EXPECT_FALSE(TestFiles::Exists(game_.File(kIni)));
    // The log still appears below the test's own folder.
    EXPECT_TRUE(TestFiles::Exists(game_.File(kGameLog)));
}

TEST_F(GameStart, ConsoleRunsRegisteredCommands) {
    // Covers two good commands, a comment line, a call with eight arguments where at most seven
    // are allowed, and an unknown name.
    game_.WriteFile("lines.txt",
                    "Zelto_Test 1 2.5\n"
                    "; a comment\n"
                    "tile_SetFloat \"HUDMainMenu\\x\\user0\" 1004 5\n"
                    "Zelto_Test 1 2 3 4 5 6 7 8\n"
                    "NoSuchCommand\n");
    TestProcess::Result run = game_.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The console echoes each line after "> " and then prints its result.
    EXPECT_TRUE(Contains(run.output, "> Zelto_Test 1 2.5\n[result] Zelto_Test >> 0\n")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[result] tile_SetFloat >> 0\n")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[console error] Zelto_Test expects 0 to 7 arguments, got 8")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[console error] unknown command 'NoSuchCommand'")) << run.output;
    // No line of the script may disturb the simulated heap.
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
}

TEST_F(GameStart, TileCommandsAtTheConsoleThroughThePlugin) {
    // The simulator's HUD: info (user0 0) > text ("Hello from the HUD"); bars > bar x3.
    game_.WriteFile("lines.txt",
                    "tile_SetFloat \"info\\user0\" 1004 5\n"
                    "tile_GetFloat \"info/user0\" 1004\n"
                    "tile_GetString \"info\\text\\string\" 1004\n"
                    "tile_GetName \"\\\" 2 1\n"
                    "tile_GetInfo \"bars\" 1004 0\n"
                    "tile_GetVar \"bars\\bar#1\" 1004\n"
                    "tile_GetFloat \"width\" 1100\n"
                    "tile_GetFloat \"nowhere\\user0\" 1004\n"
                    "tile_GetFloat \"info\\user0\" 1055\n");
    TestProcess::Result run = game_.RunGame("--script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* line : {"[result] tile_SetFloat >> 1\n", "[result] tile_GetFloat >> 5\n",
                             "[result] tile_GetString >> \"Hello from the HUD\"\n",
                             "[result] tile_GetName >> \"bars\\bar\"\n", "[result] tile_GetInfo >> 3\n",
                             "[result] tile_GetVar >> 1100\n", "[result] tile_GetFloat >> 30\n"})
        EXPECT_TRUE(Contains(run.output, line)) << line << "\n" << run.output;
    // A path that does not exist gives a result of 0.
    EXPECT_TRUE(Contains(run.output, "> tile_GetFloat \"nowhere\\user0\" 1004\n[result] tile_GetFloat >> 0\n"))
        << run.output;
    // The same path under menu type 1055 also gives 0.
    EXPECT_TRUE(Contains(run.output, "> tile_GetFloat \"info\\user0\" 1055\n[result] tile_GetFloat >> 0\n"))
        << run.output;
    // The tile commands write nothing to the log or the console.
    EXPECT_FALSE(Contains(run.output, "[console]")) << run.output;
    // Only the registration lines may mention a tile command.
    for (const std::string& line : TestFiles::ReadLines(game_.File(kGameLog)))
        EXPECT_FALSE(Contains(line, "tile_") && !Contains(line, "Registering")) << line;
}

TEST_F(GameStart, OptionalInterfacesMissingDoNotStopTheStart) {
    game_.WriteFile("lines.txt", "tile_GetName \"x\" 1004 0\n");
    // Starts with some interfaces withheld. The load must still succeed, and tile_GetName reports
    // no string.
    TestProcess::Result run = game_.RunGame("--missing=2,4,6 --script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[extender] Brevint.dll: load -> true")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[result] tile_GetName >> (no string)")) << run.output;
}

// A menu file written as a modder would, opened by the simulated host with --menu
// once the plugin has patched its reader: the values the program's dialect gives.
TEST_F(GameStart, AMenuFileInTheProgramsDialectReadsThroughThePlugin) {
    // The menu file uses a template reused through src, escaped entities, a copy of a trait with
    // an add, and a stray closing tag.
    game_.WriteFile("Data\\Menus\\Test_Menu.xml",
                    "<template name=\"Row\"><rect name=\"row\"><_size>12</_size>"
                    "<text name=\"label\"><string>&lt;a&gt; &amp;&amp; b</string></text></rect></template>\n"
                    "<menu name=\"TestMenu\"><class>1030</class><user1>7</user1>\n"
                    "  <rect name=\"panel\"><rect name=\"one\" src=\"Row\"><user0>-1.5</user0></rect>\n"
                    "  <rect name=\"two\" src=\"Row\"><x><copy src=\"parent(1)\" trait=\"user1\"/><add>3</add></x>"
                    "</rect></rect>\n"
                    "</menu></stray>\n");
    game_.WriteFile("lines.txt",
                    "tile_GetFloat \"panel\\one\\_size\" 1030\n"
                    "tile_GetFloat \"panel\\two\\_size\" 1030\n"
                    "tile_GetFloat \"panel\\one\\user0\" 1030\n"
                    "tile_GetString \"panel\\two\\label\\string\" 1030\n"
                    "tile_GetFloat \"panel\\two\\x\" 1030\n");
    // --menu opens menu 1030 from the file once the plugin has patched the reader. The script then
    // reads values from it.
    TestProcess::Result run = game_.RunGame("--menu=1030,Data\\Menus\\Test_Menu.xml --script=lines.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[host] host range after start-up: patched")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[host] menu 1030 opened from Data\\Menus\\Test_Menu.xml: TestMenu")) << run.output;
    EXPECT_TRUE(Contains(run.output, "stray close tag stray")) << run.output;
    // Trace: both rows get _size 12 from the Row template, one's user0 is -1.5, and the label is
    // unescaped to "<a> && b". x copies the menu's user1, 7, and adds 3, giving 10.
    for (const char* line : {"> tile_GetFloat \"panel\\one\\_size\" 1030\n[result] tile_GetFloat >> 12\n",
                             "> tile_GetFloat \"panel\\two\\_size\" 1030\n[result] tile_GetFloat >> 12\n",
                             "[result] tile_GetFloat >> -1.5\n", "[result] tile_GetString >> \"<a> && b\"\n",
                             "> tile_GetFloat \"panel\\two\\x\" 1030\n[result] tile_GetFloat >> 10\n"})
        EXPECT_TRUE(Contains(run.output, line)) << line << "\n" << run.output;
    EXPECT_FALSE(Contains(run.output, "heap error")) << run.output;
}

TEST_F(GameStart, ADeclinedStartLeavesTheHostAsItWas) {
    // Version 19 makes the query fail, so the plugin never loads and the host range stays
    // unchanged.
    TestProcess::Result run = game_.RunGame("--obse-version=19");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[extender] Brevint.dll: query -> false")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[host] host range after start-up: unchanged")) << run.output;
}

// The editor start uses the Edvorn submodule and runs every registered command.
TEST(EditorStart, SameIniAndCommandsNoPatchesEveryCommandANoOp) {
    GameFolder editor;
    editor.InstallBrevint();
    editor.InstallSubmodule(Built::Edvorn(), "Edvorn.dll");
    TestProcess::Result run = editor.RunEditor("--run-every-command");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[extender] Brevint.dll: load -> true")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[host] host range after start-up: unchanged")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[extender] called 90 registered commands: all returned true, results untouched"))
        << run.output;
    // The editor writes CS.log with the same start sequence, using editor flag 1, and writes no
    // Game.log.
    ExpectFirstStartLog(TestFiles::ReadLines(editor.File("Data\\obse\\plugins\\Brevint\\CS.log")),
                        FirstStartLog("Edvorn", 1));
    EXPECT_FALSE(TestFiles::Exists(editor.File(kGameLog)));
    // The editor writes the same INI as the game.
    EXPECT_EQ(NonBlank(TestFiles::ReadLines(editor.File(kIni))), kWrittenIni);
}

}  // namespace
