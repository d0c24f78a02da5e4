#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "log/LogTargets.h"
#include "support/Files.h"

namespace {

struct Rule {
    uint32_t type;
    uint32_t levels;
    const char* pattern;
};

struct MaskCase {
    const char* name;
    std::vector<Rule> rules;
    const char* function;
    uint32_t mask;
};

class NullTarget : public RuleBasedTarget {
    void Write(const LogContext*, int64_t, uint32_t, const char*, const char*) override {}
};

TEST(LogRules, LevelMaskFollowsTheRulesInOrder) {
    const std::vector<Rule> fontsWarnings = {{LogRule::Block, 0xFF, ""}, {LogRule::Print, 0x04, "Fonts"}};
    const MaskCase cases[] = {
        {"no rules pass everything", {}, "Anything", 0xFF},
        {"block all then print W for Fonts", fontsWarnings, "ZEL::Fonts::Hooks::Initialize", 0x04},
        {"other functions get nothing", fontsWarnings, "ZEL::Menus::Hooks::Initialize", 0x00},
        {"patterns ignore case", {{LogRule::Block, 0xFF, ""}, {LogRule::Print, 0x04, "fonts"}},
         "ZEL::Fonts::Hooks::Initialize", 0x04},
        {"$ anchors at the end", {{LogRule::Block, 0x08, "Initialize$"}}, "ZEL::Fonts::Hooks::Initialize", 0xF7},
        {"$ does not match a longer name", {{LogRule::Block, 0x08, "Initialize$"}}, "InitializeMore", 0xFF},
        {"search, not whole match", {{LogRule::Block, 0x02, "Hooks"}}, "ZEL::Fonts::Hooks::Initialize", 0xFD},
        {"later rules win for their bits", {{LogRule::Print, 0x01, ""}, {LogRule::Block, 0x03, "Z"}}, "Z", 0xFC},
        {"unknown rule types do nothing", {{7, 0xFF, ""}}, "Z", 0xFF},
    };
    for (const MaskCase& c : cases) {
        NullTarget target;
        for (const Rule& rule : c.rules) target.AddRule(rule.type, rule.levels, rule.pattern);
        EXPECT_EQ(target.GetLevelMask(c.function), c.mask) << c.name;
    }
}

TEST(LogRules, PatternThatDoesNotCompileAddsNothing) {
    NullTarget target;
    EXPECT_THROW(target.AddRule(LogRule::Block, 0xFF, "(unclosed"), std::regex_error);
    EXPECT_TRUE(target.Rules().empty());
}

TEST(LogRules, RemoveAndClear) {
    NullTarget target;
    LogRule* a = target.AddRule(LogRule::Block, 0x01, "a");
    target.AddRule(LogRule::Block, 0x02, "b");
    LogRule* c = target.AddRule(LogRule::Block, 0x04, nullptr);
    LogRule stranger{0, 0, nullptr};
    target.RemoveRule(&stranger);  // not ours: left alone
    target.RemoveRule(a);
    ASSERT_EQ(target.Rules().size(), 2u);
    EXPECT_EQ(target.Rules()[0], c);  // the last took the removed one's place
    target.ClearRules();
    EXPECT_TRUE(target.Rules().empty());
    EXPECT_EQ(target.GetLevelMask("a"), 0xFFu);
}

// In a temporary folder of this process alone, gone when the process ends.
std::string TempFile(const char* name, const std::string& content) {
    static const TestFiles::ScratchFolder folder("brevint-rules");
    std::string path = folder.File(name);
    TestFiles::Write(path, content);
    return path;
}

struct LoadCase {
    const char* name;
    const char* file;
    bool found;
    const char* function;
    uint32_t mask;
};

TEST(LogRules, LoadRulesReadsOnlyTheWantedSection) {
    const LoadCase cases[] = {
        {"block all, print EF for menus", "[Game.Log]\nBlock A \"\"\nPrint EF \"^ZEL::Menus::\"\n", true,
         "ZEL::Menus::Hooks::Initialize", 0x03},
        {"same rules, other function", "[Game.Log]\nBlock A \"\"\nPrint EF \"^ZEL::Menus::\"\n", true,
         "ZEL::Tiles::Initialize", 0x00},
        {"rules above the first header are ignored", "Block A \"\"\n[Game.Log]\n", true, "F", 0xFF},
        {"another section's rules are ignored", "[CS.Log]\nBlock A \"\"\n[Game.Log]\n", true, "F", 0xFF},
        {"a section may come back", "[Game.Log]\nBlock W \"\"\n[CS.Log]\nBlock A \"\"\n[Game.Log]\nBlock M \"\"\n",
         true, "F", 0xF3},
        {"keywords are case-sensitive", "[Game.Log]\nblock A \"\"\nBlock a \"\"\n", true, "F", 0xFF},
        {"blanks around the header are allowed", "  [Game.Log]  \nBlock E \"\"\n", true, "F", 0xFD},
        {"blanks inside the brackets are another name", "[ Game.Log ]\nBlock E \"\"\n", false, "F", 0xFF},
        {"section names are case-sensitive", "[game.log]\nBlock E \"\"\n", false, "F", 0xFF},
        {"all letters make 0xFF", "[Game.Log]\nBlock FEWMVDA \"\"\n", true, "F", 0x00},
        {"repeated letters are harmless", "[Game.Log]\nBlock EEE \"\"\n", true, "F", 0xFD},
        {"CRLF line ends and blanks", "[Game.Log]\r\n  Block   W   \"x\"  \r\n; comment\r\n\r\n", true, "x", 0xFB},
        {"misspelt rules are ignored", "[Game.Log]\nBlok A \"\"\nBlock A x\nBlock A \"\"x\n", true, "F", 0xFF},
    };
    for (const LoadCase& c : cases) {
        NullTarget target;
        std::string path = TempFile("case.ini", c.file);
        EXPECT_EQ(target.LoadRules(path.c_str(), "Game.Log"), c.found) << c.name;
        EXPECT_EQ(target.GetLevelMask(c.function), c.mask) << c.name;
        DeleteFileA(path.c_str());
    }
}

TEST(LogRules, LoadRulesFailures) {
    NullTarget target;
    EXPECT_FALSE(target.LoadRules("no\\such\\Settings.ini", "Game.Log"));
    EXPECT_TRUE(target.Rules().empty());

    // A bad pattern stops the reading at its line and fails; earlier rules stay.
    std::string path = TempFile("bad.ini", "[Game.Log]\nBlock W \"\"\nBlock E \"(\"\nBlock M \"\"\n");
    EXPECT_THROW(target.LoadRules(path.c_str(), "Game.Log"), std::regex_error);
    EXPECT_EQ(target.Rules().size(), 1u);
    EXPECT_EQ(target.GetLevelMask("F"), 0xFBu);
    DeleteFileA(path.c_str());  // the file was closed: it can be deleted
    EXPECT_FALSE(TestFiles::Exists(path));
}

TEST(FileTarget, TruncatesAndWritesLinesAndFailsWithoutItsFolder) {
    std::string path = TempFile("target.log", "old content\n");
    {
        FileTarget target(path.c_str());
        LogContext plain{1, false, false, false};
        target.Write(&plain, 0, 0x08, "F", "first");
        EXPECT_EQ(TestFiles::Read(path), "\tfirst\r\n");  // flushed at once, text mode
    }
    DeleteFileA(path.c_str());
    try {
        FileTarget missing("no\\such\\folder\\Game.log");
        ADD_FAILURE() << "construction should fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "FileTarget Error: Could not open target file four writing");
    }
}

}  // namespace
