// Brevint's start as the extender drives it, each scenario in a simulator process
// of its own with a fresh game folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/GameFolder.h"

namespace {

// The game and editor each have their own log file. Each scenario checks that only the one for its
// mode is created.
const char kGameLog[] = "Data\\obse\\plugins\\Brevint\\Game.log";
const char kEditorLog[] = "Data\\obse\\plugins\\Brevint\\CS.log";
// The load address changes between runs, so any eight upper-case hex digits are accepted.
const char kLoadedAt[] = "Submodule loaded at [0-9A-F]{8}";

// Log lines are matched whole, as regular expressions.
void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected,
                 const std::string& what) {
    // Sizes are asserted first so the loop never indexes past the actual lines, and the whole list
    // is printed on a mismatch.
    ASSERT_EQ(actual.size(), expected.size()) << what << ": " << ::testing::PrintToString(actual);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(std::regex_match(actual[i], std::regex(expected[i])))
            << what << " line " << i << ": '" << actual[i] << "' !~ '" << expected[i] << "'";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Chooses which submodule file a case installs: the test build, a build without Initialize, or
// none at all.
enum class Submodule { Test, WithoutInitialize, None };

// One start scenario. The log entries are regular expressions each matched against a whole line,
// while the output entries are plain substrings of stdout.
struct StartCase {
    const char* name;
    std::string options;
    Submodule submodule;
    std::vector<std::string> log;
    std::vector<std::string> output;     // parts that stdout must contain
    std::vector<std::string> notOutput;  // parts it must not
};

// Parentheses, dots and backslashes are escaped because these strings are used as regular
// expressions.
const std::string kQueryLine = R"(Query \(compiled with 20\))";
const std::string kLoadingGame = R"(Loading Submodule 'Data\\obse\\plugins\\Brevint\\Plavik\.dll' \.\.\.)";
const std::string kLoadingEditor = R"(Loading Submodule 'Data\\obse\\plugins\\Brevint\\Edvorn\.dll' \.\.\.)";
// The order Query asks the extender for its interfaces in, as the fake extender saw it.
const std::string kGameInterfaceOrder = "[extender] Brevint.dll: interfaces asked for: 0 1 2 3 4 5 7 6\n";
// An editor start asks only for interfaces 4 and 6.
const std::string kEditorInterfaceOrder = "[extender] Brevint.dll: interfaces asked for: 4 6\n";
// Printed when the query ends before any interface is asked for.
const std::string kNoInterfaces = "[extender] Brevint.dll: interfaces asked for: none\n";

TEST(PluginStart, GameScenarios) {
    // An extender that is too old fails before the submodule loads. For example, version 19 is
    // reported as 00000013 against a minimum of 00000014. A wrong game version fails only after
    // the submodule loads. With several interfaces missing, every interface is still asked for,
    // but the first failing check ends the query.
    const StartCase cases[] = {
        {"a game start",
         "",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, R"(Load \(CSMode = 0\))", "test submodule started",
          R"(Submodule initialized successfully\.)"},
         {"[extender] Brevint.dll: query -> true (name 'OBSE_Zelto_Brevint', version 16)",
          "[extender] Brevint.dll: load -> true", "[test-submodule] attached", kGameInterfaceOrder,
          "[test-submodule] Initialize: module is self 1, handle 7, map set",
          "map: record 1 iface0 1 serialization 1 stringVar 1 iface3 1 messaging 1 commandTable 1 arrayVar 1 script 1"},
         {}},
        {"extender too old",
         "--obse-version=19",
         Submodule::Test,
         {kQueryLine, R"(OBSE version too old \(got 00000013 expected at least 00000014\))"},
         {"query -> false (name 'OBSE_Zelto_Brevint', version 16)", kNoInterfaces},
         {"[test-submodule] attached", "load ->"}},
        {"wrong game version: the submodule is loaded first",
         "--game-version=010201A1",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, R"(Incorrect Oblivion version \(got 010201A1 need 010201A0\))"},
         {"[test-submodule] attached", "query -> false", kNoInterfaces},
         {"load ->"}},
        {"serialization version 0",
         "--serialization-version=0",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, R"(Incorrect serialization version found \(got 00000000 need 00000001\))"},
         {"query -> false"},
         {}},
        {"no serialization interface",
         "--missing=1",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, "Serialization interface not found"},
         {"query -> false"},
         {}},
        {"the first failing check ends the query",
         "--missing=5,7",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, "Array interface not found"},
         {"query -> false", kGameInterfaceOrder},  // every interface is asked for before the checks
         {}},
        {"no script interface",
         "--missing=7",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, "Script interface not found"},
         {"query -> false"},
         {}},
        {"optional interfaces may be missing",
         "--missing=0,2,3,4,6",
         Submodule::Test,
         {kQueryLine, kLoadingGame, kLoadedAt, R"(Load \(CSMode = 0\))", "test submodule started",
          R"(Submodule initialized successfully\.)"},
         {"load -> true", kGameInterfaceOrder,
          "map: record 1 iface0 0 serialization 1 stringVar 0 iface3 0 messaging 0 commandTable 0 arrayVar 1 script 1"},
         {}},
        {"no submodule file",
         "",
         Submodule::None,
         {kQueryLine, kLoadingGame, "Failed to load submodule"},
         {"query -> false", kNoInterfaces},
         {}},
        {"a submodule without Initialize",
         "",
         Submodule::WithoutInitialize,
         {kQueryLine, kLoadingGame, kLoadedAt, R"(Load \(CSMode = 0\))", R"(Could not initialize submodule\.)"},
         {"query -> true", "load -> false"},
         {}},
        {"an editor start",
         "--editor",
         Submodule::Test,
         {kQueryLine, kLoadingEditor, kLoadedAt, R"(Load \(CSMode = 1\))", "test submodule started",
          R"(Submodule initialized successfully\.)"},
         {"load -> true", kEditorInterfaceOrder,
          "map: record 1 iface0 0 serialization 0 stringVar 0 iface3 0 messaging 1 commandTable 1 arrayVar 0 script 0"},
         {}},
        {"an editor start needs no game interfaces",
         "--editor --missing=1,5,7",
         Submodule::Test,
         {kQueryLine, kLoadingEditor, kLoadedAt, R"(Load \(CSMode = 1\))", "test submodule started",
          R"(Submodule initialized successfully\.)"},
         {"load -> true", kEditorInterfaceOrder},
         {}},
        {"wrong editor version",
         "--editor --editor-version=01020001",
         Submodule::Test,
         {kQueryLine, kLoadingEditor, kLoadedAt, R"(CS version 01020001, expected 01020000\))"},
         {"query -> false", kNoInterfaces},
         {}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new game folder, so no log or submodule is left over from an earlier
        // case.
        GameFolder game;
        game.InstallBrevint();
        // The mode is taken from the option string. It picks both the submodule file name and
        // which log must exist.
        const bool editor = Contains(c.options, "--editor");
        const char* submoduleName = editor ? "Edvorn.dll" : "Plavik.dll";
        // For Submodule::None nothing is installed, which drives the "Failed to load submodule"
        // path.
        if (c.submodule == Submodule::Test) game.InstallSubmodule(Built::TestSubmodule(), submoduleName);
        if (c.submodule == Submodule::WithoutInitialize)
            game.InstallSubmodule(Built::NoInitSubmodule(), submoduleName);
        TestProcess::Result run = game.RunGame(c.options);
        // Each scenario, including the failing ones, must exit with 0; a refused start is
        // reported, not crashed.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        ExpectLines(TestFiles::ReadLines(game.File(editor ? kEditorLog : kGameLog)), c.log, "log");
        // The other mode's log file must not be created.
        EXPECT_FALSE(TestFiles::Exists(game.File(editor ? kGameLog : kEditorLog)));
        for (const std::string& part : c.output) EXPECT_TRUE(Contains(run.output, part)) << part << "\n" << run.output;
        for (const std::string& part : c.notOutput)
            EXPECT_FALSE(Contains(run.output, part)) << part << "\n" << run.output;
        // Brevint's teardown at unload.
        EXPECT_TRUE(Contains(run.output, "ExportManagerMap: destruct\n")) << run.output;
    }
}

// The CS.Log section has no effect on a game start. The Game.Log rules leave only "test submodule
// started" in the game log, and the Query and Load lines are held back.
TEST(PluginStart, RulesFileFiltersTheLogAndSilencesSites) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::TestSubmodule(), "Plavik.dll");
    game.WriteFile("Data\\OBSE\\Plugins\\Brevint\\Settings.ini",
                   "[CS.Log]\nPrint A \"\"\n[Game.Log]\nBlock A \"\"\nPrint EF \"_Load$\"\nPrint M \"^Initialize\"\n");
    TestProcess::Result run = game.RunGame("--missing=2");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectLines(TestFiles::ReadLines(game.File(kGameLog)), {"test submodule started"}, "log");
}

TEST(PluginStart, BadRuleOrMissingLogFolderDoesNotStopTheStart) {
    {
        // The first rule blocks the Query line. The second pattern does not compile, and the final
        // Block A "" is evidently not applied, since the later lines still reach the log.
        SCOPED_TRACE("a rule that does not compile: the rules before it apply");
        GameFolder game;
        game.InstallBrevint();
        game.InstallSubmodule(Built::TestSubmodule(), "Plavik.dll");
        game.WriteFile("Data\\OBSE\\Plugins\\Brevint\\Settings.ini",
                       "[Game.Log]\nBlock M \"Query\"\nBlock A \"([\"\nBlock A \"\"\n");
        TestProcess::Result run = game.RunGame();
        EXPECT_TRUE(Contains(run.output, "load -> true")) << run.output;
        ExpectLines(TestFiles::ReadLines(game.File(kGameLog)),
                    {R"(Load \(CSMode = 0\))", "test submodule started", R"(Submodule initialized successfully\.)"},
                    "log");
    }
    {
        // A 100,000-character comment line is skipped and reading continues with the next rule. A
        // pattern of the same length is reported as a bad rule, while the Query block before it
        // still applies.
        SCOPED_TRACE("the real submodule after lines of 100,000 characters: a comment read past, a pattern too long");
        GameFolder game;
        game.InstallBrevint();
        game.InstallSubmodule(Built::Plavik(), "Plavik.dll");
        game.WriteFile("Data\\OBSE\\Plugins\\Brevint\\Settings.ini",
                       "[Game.Log]\n; " + std::string(100000, '-') + "\nBlock M \"Query\"\nBlock A \"" +
                           std::string(100000, 'x') + "\"\nBlock A \"\"\n");
        TestProcess::Result run = game.RunGame();
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(Contains(run.output, "load -> true")) << run.output;
        EXPECT_TRUE(Contains(run.output, "Brevint: bad rule in")) << run.output;
        const std::string log = TestFiles::Read(game.File(kGameLog));
        EXPECT_FALSE(Contains(log, "Query (compiled with")) << log;
        EXPECT_TRUE(Contains(log, "Super-Awesome-Tile-System is locked and loaded!")) << log;
    }
    {
        SCOPED_TRACE("no Brevint folder: no log file, no submodule, no crash");
        GameFolder game;
        game.InstallBrevint();
        // RemoveDirectoryA removes only an empty folder, so this also shows that InstallBrevint
        // left the Brevint folder empty.
        ASSERT_TRUE(RemoveDirectoryA(game.File("Data\\OBSE\\Plugins\\Brevint").c_str()));
        TestProcess::Result run = game.RunGame();
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Without the folder the query declines, but the process still exits normally.
        EXPECT_TRUE(Contains(run.output, "query -> false (name 'OBSE_Zelto_Brevint', version 16)")) << run.output;
    }
}

TEST(PluginStart, LogFileThatCannotBeOpenedLeavesAStartWithoutAFileTarget) {
    GameFolder game;
    game.InstallBrevint();
    game.InstallSubmodule(Built::TestSubmodule(), "Plavik.dll");
    // Opening the log fails because a folder already sits at that path, so the start goes ahead
    // without its file target.
    game.MakeFolder(kGameLog);  // a folder where the log file would be
    TestProcess::Result run = game.RunGame();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* part : {"FileTarget Error: Could not open target file four writing",
                             "[extender] Brevint.dll: query -> true (name 'OBSE_Zelto_Brevint', version 16)",
                             "[test-submodule] attached", "[test-submodule] Initialize: module is self 1, handle 7, map set",
                             "[extender] Brevint.dll: load -> true", "ExportManagerMap: destruct\n"})
        EXPECT_TRUE(Contains(run.output, part)) << part << "\n" << run.output;
    // The folder is still in place afterwards; nothing replaced it with a file.
    DWORD attributes = GetFileAttributesA(game.File(kGameLog).c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

// This build answers the query with a different name and version 0, and it declines, so the
// extender never calls its load.
TEST(PluginStart, OldrunAnswersWithTheOldNameAndDeclines) {
    GameFolder game;
    game.InstallOldrun();
    TestProcess::Result run = game.RunGame();
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "[extender] Oldrun.dll: query -> false (name 'OBSE_Zelto_Brevint_OLD', version 0)"))
        << run.output;
    EXPECT_FALSE(Contains(run.output, "Oldrun.dll: load")) << run.output;
}

}  // namespace
