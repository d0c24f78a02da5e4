/*
 * Checks rule-based level filtering and the rules file reader. RuleBasedTarget's AddRule,
 * RemoveRule, ClearRules and LoadRules feed GetLevelMask, which every mask test reads through a
 * NullTarget that drops all output. LogRules::MatchHeader and MatchRule are compared line by line
 * against two whole-line regular expressions. Patterns up to kLongestPattern are compiled and
 * searched on a thread with a small stack, and FileTarget's opening and writing are checked. Rules
 * files go into one scratch folder through TempFile and are deleted after use.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "log/LogTargets.h"
#include "log/RuleLines.h"
#include "support/Files.h"

namespace {

// One AddRule call's arguments: the rule type, the level bits it touches and the function-name
// pattern.
struct Rule {
    uint32_t type;
    uint32_t levels;
    const char* pattern;
};

// A named rule list, the function name to ask about, and the mask GetLevelMask should give for it.
struct MaskCase {
    const char* name;
    std::vector<Rule> rules;
    const char* function;
    uint32_t mask;
};

// Write discards everything, so these tests see only the rule handling inherited from
// RuleBasedTarget.
class NullTarget : public RuleBasedTarget {
    void Write(const LogContext*, int64_t, uint32_t, const char*, const char*) override {}
};

TEST(LogRules, LevelMaskFollowsTheRulesInOrder) {
    const std::vector<Rule> fontsWarnings = {{LogRule::Block, 0xFF, ""}, {LogRule::Print, 0x04, "Fonts"}};
    // The mask starts at 0xFF, and each matching rule, in order, sets (Print) or clears (Block)
    // its bits. Block 0xFF then Print 0x04 on a Fonts function gives 0x00, then 0x04. Print 0x01
    // then Block 0x03 on "Z" gives 0xFF, then 0xFC. A matching Block 0x08 alone gives 0xF7.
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
        // A backtracking matcher takes hours over these (the test's time-out ends it).
        {"no backtracking without end", {{LogRule::Block, 0x02, "(.*)*(.*)*(.*)*(.*)*(.*)*(.*)*x"}},
         "ZEL::Fonts::Hooks::Initialize", 0xFF},
        {"no backtracking without end, matching", {{LogRule::Block, 0x02, "(.*)*(.*)*Hooks(.*)*(.*)*$"}},
         "ZEL::Fonts::Hooks::Initialize", 0xFD},
    };
    // A fresh target per case, so no rule carries over into the next case.
    for (const MaskCase& c : cases) {
        NullTarget target;
        for (const Rule& rule : c.rules) target.AddRule(rule.type, rule.levels, rule.pattern);
        EXPECT_EQ(target.GetLevelMask(c.function), c.mask) << c.name;
    }
}

TEST(LogRules, PatternThatDoesNotCompileAddsNothing) {
    NullTarget target;
    // A pattern that fails to compile throws std::regex_error out of AddRule and leaves the list
    // as it was.
    EXPECT_THROW(target.AddRule(LogRule::Block, 0xFF, "(unclosed"), std::regex_error);
    EXPECT_TRUE(target.Rules().empty());
}

TEST(LogRules, RemoveAndClear) {
    NullTarget target;
    // AddRule returns the stored rule, whose address RemoveRule takes; a null pattern is accepted
    // as well.
    LogRule* a = target.AddRule(LogRule::Block, 0x01, "a");
    target.AddRule(LogRule::Block, 0x02, "b");
    LogRule* c = target.AddRule(LogRule::Block, 0x04, nullptr);
    LogRule stranger{0, 0, nullptr};
    target.RemoveRule(&stranger);  // not ours: left alone
    // Removing the first of three moves the last rule into its slot rather than shifting the rest,
    // as the next check shows.
    target.RemoveRule(a);
    ASSERT_EQ(target.Rules().size(), 2u);
    EXPECT_EQ(target.Rules()[0], c);  // the last took the removed one's place
    target.ClearRules();
    EXPECT_TRUE(target.Rules().empty());
    // With no rules left, the mask is back to passing every level.
    EXPECT_EQ(target.GetLevelMask("a"), 0xFFu);
}

// In a temporary folder of this process alone, gone when the process ends.
std::string TempFile(const char* name, const std::string& content) {
    // Made once on the first call and shared by all tests, so a later file of the same name
    // overwrites the earlier one.
    static const TestFiles::ScratchFolder folder("brevint-rules");
    std::string path = folder.File(name);
    TestFiles::Write(path, content);
    return path;
}

// A rules file's text, whether LoadRules should report the section found, and the mask expected
// for one function afterwards.
struct LoadCase {
    const char* name;
    const char* file;
    bool found;
    const char* function;
    uint32_t mask;
};

TEST(LogRules, LoadRulesReadsOnlyTheWantedSection) {
    // Letters stand for bits: F is 0x01, E 0x02, W 0x04, M 0x08, and Block A clears all of 0xFF.
    // Only lines under a [Game.Log] header count. In the returning-section case, Block W and Block
    // M apply but Block A under [CS.Log] does not, so 0xFF less 0x04 and 0x08 is 0xF3.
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
        // LoadRules returns whether the wanted header was seen, even when no rule under it was
        // valid.
        EXPECT_EQ(target.LoadRules(path.c_str(), "Game.Log"), c.found) << c.name;
        EXPECT_EQ(target.GetLevelMask(c.function), c.mask) << c.name;
        // Removed after each case; TempFile writes it anew for the next.
        DeleteFileA(path.c_str());
    }
}

TEST(LogRules, LoadRulesFailures) {
    NullTarget target;
    // A file that cannot be opened gives false and adds no rules.
    EXPECT_FALSE(target.LoadRules("no\\such\\Settings.ini", "Game.Log"));
    EXPECT_TRUE(target.Rules().empty());

    // A bad pattern stops the reading at its line and fails; earlier rules stay.
    std::string path = TempFile("bad.ini", "[Game.Log]\nBlock W \"\"\nBlock E \"(\"\nBlock M \"\"\n");
    // Block W is added, the "(" line throws, and Block M below it is never read, leaving 0xFF less
    // 0x04, which is 0xFB.
    EXPECT_THROW(target.LoadRules(path.c_str(), "Game.Log"), std::regex_error);
    EXPECT_EQ(target.Rules().size(), 1u);
    EXPECT_EQ(target.GetLevelMask("F"), 0xFBu);
    DeleteFileA(path.c_str());  // the file was closed: it can be deleted
    EXPECT_FALSE(TestFiles::Exists(path));
}

// --- the rules file's lines, of any length ------------------------------------

// What the two whole-line expressions say of a line: the header's section, or
// the rule's three parts; "-" when the expression does not match.
struct Reading {
    // The default "-" stands for no match, so a default Reading means neither expression matched
    // the line.
    std::string header = "-";
    std::string rule = "-";
    bool operator==(const Reading&) const = default;
};
// Lets gtest print both Readings when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Reading& r) { return out << "{" << r.header << " | " << r.rule << "}"; }

Reading ByExpressions(const std::string& line) {
    // Static, so each expression is compiled once across the thousands of calls below. regex_match
    // demands that the whole line match, so any trailing text makes it fail.
    static const std::regex header(R"(^\s*\[([^\]]*)\]\s*$)", std::regex::ECMAScript);
    static const std::regex rule(R"re(^\s*(Print|Block)\s+([FEWMVDA]+)\s+"([^"]*)"\s*$)re", std::regex::ECMAScript);
    Reading r;
    std::smatch m;
    if (std::regex_match(line, m, header)) r.header = m[1].str();
    if (std::regex_match(line, m, rule)) r.rule = m[1].str() + "," + m[2].str() + "," + m[3].str();
    return r;
}

// The same Reading built from the hand-written matchers, joining the three parts with commas
// exactly as ByExpressions does, so the two compare equal when they agree.
Reading ByHand(const std::string& line) {
    Reading r;
    std::string_view section;
    if (LogRules::MatchHeader(line, section)) r.header = std::string(section);
    LogRules::RuleLine rule;
    if (LogRules::MatchRule(line, rule))
        r.rule = std::string(rule.kind) + "," + std::string(rule.letters) + "," + std::string(rule.pattern);
    return r;
}

TEST(RuleLines, AreReadAsTheLineExpressionsReadThem) {
    const std::string nul(1, '\0');
    // Each line with the Reading both readers must produce; {} means neither a header nor a rule.
    // A header's name may hold anything but ], blanks inside the brackets included. A rule needs
    // its separating blanks, a case-sensitive keyword and letters from FEWMVDA.
    const struct Case {
        std::string line;
        Reading expected;
    } cases[] = {
        {"[Game.Log]", {"Game.Log", "-"}},
        {" \t[CS.Log] \r", {"CS.Log", "-"}},
        {"[ Game.Log ]", {" Game.Log ", "-"}},
        {"[]", {"", "-"}},
        {"[a[b]", {"a[b", "-"}},
        {"[a]b]", {}},
        {"[a] x", {}},
        {"x[a]", {}},
        {"[a", {}},
        {"[a\"b]\f\v", {"a\"b", "-"}},
        {"[" + nul + "]", {nul, "-"}},
        {"Block A \"\"", {"-", "Block,A,"}},
        {"\tPrint\tEF\t\"^ZEL::Menus::\"\t", {"-", "Print,EF,^ZEL::Menus::"}},
        {"Print FEWMVDA \"a b [c]\"  \r", {"-", "Print,FEWMVDA,a b [c]"}},
        {"Print EEE \"x\"", {"-", "Print,EEE,x"}},
        {"Print E\"x\"", {}},
        {"PrintE \"x\"", {}},
        {"print E \"x\"", {}},
        {"Print e \"x\"", {}},
        {"Print EX \"x\"", {}},
        {"Print  \"x\"", {}},
        {"Print E \"x", {}},
        {"Print E \"x\"\"", {}},
        {"Print E \"x\" ;", {}},
        {"Block A x", {}},
        {"Blok A \"\"", {}},
        {"Print E \"" + nul + "\"", {"-", "Print,E," + nul}},
        {"Print E \"\xE9\xA0\"", {"-", "Print,E,\xE9\xA0"}},
        {"\xA0Print E \"x\"", {}},
        {"", {}},
        {" ", {}},
    };
    for (const Case& c : cases) {
        // Prints the line, with escapes, alongside any failure in this loop.
        SCOPED_TRACE(::testing::PrintToString(c.line));
        EXPECT_EQ(ByExpressions(c.line), c.expected);
        EXPECT_EQ(ByHand(c.line), c.expected);
    }
    // Every byte as a blank, a bracket's content and a quote's content.
    for (int b = 0; b < 256; ++b) {
        // Each of the 256 byte values is tried around a header, inside brackets, and in every
        // blank and quoted slot of a rule line. ASSERT stops at the first disagreement instead of
        // reporting hundreds.
        const std::string ch(1, static_cast<char>(b));
        for (const std::string& line : {ch + "[x]" + ch, "[" + ch + "]", "Print" + ch + "W" + ch + "\"" + ch + "\"" + ch})
            ASSERT_EQ(ByHand(line), ByExpressions(line)) << "byte " << b << " in " << ::testing::PrintToString(line);
    }
    // Every line of up to four of these pieces.
    const std::vector<std::string> pieces = {" ", "\t", "\r", "[", "]", "\"", "Print", "Block", "E", "A", "x", "Prin"};
    // Recursively tries every concatenation of up to four pieces: 1 + 12 + 144 + 1728 + 20736 =
    // 22621 lines.
    std::function<void(const std::string&, int)> grow = [&](const std::string& line, int left) {
        ASSERT_EQ(ByHand(line), ByExpressions(line)) << ::testing::PrintToString(line);
        if (left == 0) return;
        for (const std::string& piece : pieces) {
            grow(line + piece, left - 1);
            // An ASSERT failing inside the lambda only returns from that one call, so this check
            // stops the whole recursion after the first failure.
            if (::testing::Test::HasFatalFailure()) return;
        }
    };
    grow("", 4);
}

// A thread with little stack of its own runs the work: an overflow there ends the test process.
void OnASmallStack(const std::function<void()>& work) {
    // 256 KiB. With STACK_SIZE_PARAM_IS_A_RESERVATION, this is the thread's whole reserved stack
    // rather than its initial commit.
    constexpr SIZE_T kStack = 256 * 1024;
    // CreateThread takes a plain function and one pointer, so the work is passed through this
    // struct. It lives on this frame, which stays valid because the thread is waited for before
    // returning.
    struct Call {
        const std::function<void()>* work;
        static DWORD WINAPI Run(void* self) {
            (*static_cast<Call*>(self)->work)();
            return 0;
        }
    } call{&work};
    HANDLE thread = CreateThread(nullptr, kStack, &Call::Run, &call, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    // Waits up to 600000 ms, ten minutes, for the thread to end.
    ASSERT_EQ(WaitForSingleObject(thread, 600000), WAIT_OBJECT_0);
    CloseHandle(thread);
}

TEST(LogRules, ThePatternsAllowedCompileAndSearchOnASmallStack) {
    const size_t n = LogRules::kLongestPattern;
    // Repeats the unit as often as fits within n characters; for example, the seven-character
    // "(?:a|b)" is repeated n / 7 times, rounded down.
    auto repeated = [n](const std::string& unit) {
        std::string text;
        while (text.size() + unit.size() <= n) text += unit;
        return text;
    };
    // Parentheses nested n / 2 deep, the deepest the length allows.
    const std::string nested = std::string(n / 2, '(') + std::string(n / 2, ')');
    const std::string shapes[] = {repeated("a"),   repeated("a?"),   repeated("(a)"), repeated("a|"),
                                  repeated("[a]"), repeated("(?:a|b)"), repeated(".*"), nested,
                                  repeated("\\w")};
    // A real-looking function name and a 600-character one, both searched after compiling.
    const std::string names[] = {"ZEL::Fonts::Hooks::Initialize", std::string(600, 'a')};
    for (const std::string& pattern : shapes) {
        SCOPED_TRACE(pattern.substr(0, 12));
        ASSERT_LE(pattern.size(), n);
        NullTarget target;
        bool threw = false;
        // Exceptions are caught inside the thread and flagged, because one escaping the thread
        // function would not reach gtest.
        OnASmallStack([&] {
            try {
                target.AddRule(LogRule::Block, 0x01, pattern.c_str());
                for (const std::string& name : names) target.GetLevelMask(name.c_str());
            } catch (...) {
                threw = true;
            }
        });
        EXPECT_FALSE(threw);
        EXPECT_EQ(target.Rules().size(), 1u);
    }
    // One character more counts as not compiling: nothing is added.
    NullTarget target;
    // One character past kLongestPattern throws like a bad pattern and adds nothing.
    EXPECT_THROW(target.AddRule(LogRule::Block, 0x01, std::string(n + 1, 'a').c_str()), std::regex_error);
    EXPECT_TRUE(target.Rules().empty());
}

TEST(LogRules, LinesOfAnyLengthAreReadAndAPatternTooLongStopsTheReading) {
    // Lines of 20000 characters and more: a comment, a header of another section, a rule with long
    // blanks, and a rule whose pattern is 20000 characters.
    const std::string longComment = "; " + std::string(200000, '-');
    const std::string longHeader = "[" + std::string(20000, 'h') + "]";
    const std::string longBlanks = "Block W" + std::string(20000, ' ') + "\"Fonts\"" + std::string(20000, '\t');
    const std::string longRule = "Block E \"" + std::string(20000, 'x') + "\"";
    NullTarget target;
    const std::string path = TempFile("long.ini", "[Game.Log]\n" + longComment + "\n" + longHeader + "\n[Game.Log]\n" +
                                                      longBlanks + "\n" + longRule + "\nBlock M \"\"\n");
    EXPECT_THROW(target.LoadRules(path.c_str(), "Game.Log"), std::regex_error);
    ASSERT_EQ(target.Rules().size(), 1u) << "the rule before the long pattern stays, none after it";
    // Only Block W on Fonts was kept, so Fonts functions lose 0x04 and others keep 0xFF; Block M
    // after the long pattern was never read.
    EXPECT_EQ(target.GetLevelMask("ZEL::Fonts::Initialize"), 0xFBu);
    EXPECT_EQ(target.GetLevelMask("ZEL::Menus::Initialize"), 0xFFu);
    DeleteFileA(path.c_str());
}

TEST(FileTarget, TruncatesAndWritesLinesAndFailsWithoutItsFolder) {
    std::string path = TempFile("target.log", "old content\n");
    {
        // Opening truncates the old content. Indent 1 with every column off gives one tab before
        // the text.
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
        // The message is compared verbatim.
        EXPECT_STREQ(error.what(), "FileTarget Error: Could not open target file four writing");
    }
}

}  // namespace
