/*
 * Checks OutputLog's line layout, level column, long text, indentation and context stack, target
 * list, per-target filtering, redirect, the per-site silence of ZEL_LOG_TO, and the order of its
 * virtual table slots. StringTarget captures what OStreamTarget really writes. PlainLog turns off
 * the level, function and timestamp columns, so most expected lines are just indentation, text and
 * a newline.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "log/LogSite.h"
#include "log/LogTargets.h"
#include "log/OutputLog.h"

namespace {

// A stream target on a string, so that the real line layout is what is checked.
struct StringTarget : OStreamTarget {
    // Only the stream's address goes to the base; Text returns everything written so far.
    std::ostringstream out;
    StringTarget() : OStreamTarget(&out) {}
    std::string Text() const { return out.str(); }
};

struct PlainLog : OutputLog {
    PlainLog() {
        LogContext& top = TopContext();
        top.showLevel = top.showFunction = top.showTimestamp = false;
    }
};

TEST(OutputLog, LineLayoutOfTheDefaultContext) {
    OutputLog log;
    StringTarget target;
    log.AddTarget(&target);
    // Log formats printf-style and returns the levels some target accepted, here all of 0x08,
    // since the target has no rules.
    EXPECT_EQ(log.Log(0x08, "OBSEPlugin_Query", "Submodule loaded at %08X", 0x10000000u), 0x08u);
    // Timestamp, level name and function, each bracketed and followed by a space, then the text
    // and a newline.
    std::regex line(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\] \[Message\] \[OBSEPlugin_Query\] Submodule loaded at 10000000\n)");
    EXPECT_TRUE(std::regex_match(target.Text(), line)) << target.Text();
}

TEST(OutputLog, LevelColumnNamesTheLowestNamedBit) {
    struct Case {
        uint32_t levels;
        const char* column;
    } cases[] = {{0x01, "[Fatal Error] "}, {0x02, "[Error] "},   {0x04, "[Warning] "},  {0x08, "[Message] "},
                 {0x10, "[Verbose Msg] "}, {0x20, "[Debug Msg] "}, {0x0C, "[Warning] "}, {0x40, "[] "}};
    for (const Case& c : cases) {
        OutputLog log;
        log.TopContext().showTimestamp = false;
        log.TopContext().showFunction = false;
        StringTarget target;
        log.AddTarget(&target);
        EXPECT_EQ(log.Write(c.levels, "F", "x"), c.levels);
        EXPECT_EQ(target.Text(), std::string(c.column) + "x\n") << std::hex << c.levels;
    }
}

TEST(OutputLog, TextOfExactlyTheFrameSizeIsWrittenWhole) {
    PlainLog log;
    StringTarget target;
    log.AddTarget(&target);
    // Lengths at and around 1024 with a distinct last character, so a cut-off or lost final byte
    // shows.
    for (size_t length : {1023u, 1024u, 5000u}) {
        // Empties the stream between lengths.
        target.out.str("");
        std::string text(length, 'x');
        text.back() = 'y';
        log.Log(0x08, "F", "%s", text.c_str());
        EXPECT_EQ(target.Text(), text + "\n") << length;
    }
}

TEST(OutputLog, IndentationAndContexts) {
    PlainLog log;
    StringTarget target;
    log.AddTarget(&target);
    log.Outdent();  // stays at 0
    log.Write(0x08, "F", "a");
    log.Indent();
    log.Indent();
    log.Write(0x08, "F", "b\nc");  // later lines start at the margin
    log.Outdent();
    log.Write(0x08, "F", "d");
    // Indent -3 writes no tab, so e comes out at the margin.
    log.PushContext(LogContext{-3, false, false, false});
    log.Write(0x08, "F", "e");
    log.PushContext();  // a default context, not a copy of the top
    EXPECT_EQ(log.TopContext().indent, 0);
    EXPECT_TRUE(log.TopContext().showLevel);
    log.PopContext();
    // Two pops return to the first context, still at indent 1, so f gets one tab.
    log.PopContext();
    log.PopContext();  // the last context is never popped
    EXPECT_EQ(log.ContextDepth(), 1u);
    log.Write(0x08, "F", "f");
    EXPECT_EQ(target.Text(), "a\n\t\tb\nc\n\td\ne\n\tf\n");
}

TEST(OutputLog, TargetListKeepsOneEntryPerTargetAndRemovalSwapsInTheLast) {
    OutputLog log;
    StringTarget a, b, c;
    log.AddTarget(&a);
    // A second add of the same target is ignored, leaving three entries.
    log.AddTarget(&a);
    log.AddTarget(&b);
    log.AddTarget(&c);
    ASSERT_EQ(log.Targets().size(), 3u);
    StringTarget absent;
    log.RemoveTarget(&absent);
    // Removing an absent target does nothing. Removing a, the first, moves c, the last, into its
    // slot, giving c, b.
    log.RemoveTarget(&a);
    ASSERT_EQ(log.Targets().size(), 2u);
    EXPECT_EQ(log.Targets()[0], &c);
    EXPECT_EQ(log.Targets()[1], &b);
}

TEST(OutputLog, WriteReturnsTheUnionOfAcceptedLevels) {
    PlainLog log;
    StringTarget warnings, everything;
    // Block all, then Print 0x04: this target accepts only warnings.
    warnings.AddRule(LogRule::Block, 0xFF, "");
    warnings.AddRule(LogRule::Print, 0x04, "");
    log.AddTarget(&warnings);
    log.AddTarget(&everything);
    // Write returns the union: warnings takes 0x04 and everything takes 0x0C, together 0x0C.
    EXPECT_EQ(log.Write(0x0C, "F", "t"), 0x0Cu);
    EXPECT_EQ(warnings.Text(), "t\n");  // the target got only the bits it accepts
    // No bits means no target writes, and 0 comes back.
    EXPECT_EQ(log.Write(0x00, "F", "none"), 0u);
    EXPECT_EQ(everything.Text(), "t\n");
}

TEST(OutputLog, RedirectTakesEveryMessage) {
    PlainLog log, other;
    StringTarget own, redirected;
    log.AddTarget(&own);
    other.AddTarget(&redirected);
    log.SetRedirect(&other);
    EXPECT_EQ(log.GetRedirect(), &other);
    // With a redirect set, the message goes to other's targets, and the return value is what they
    // accepted.
    EXPECT_EQ(log.Log(0x02, "F", "to %s", "other"), 0x02u);
    EXPECT_EQ(own.Text(), "");
    EXPECT_EQ(redirected.Text(), "to other\n");
    log.SetRedirect(nullptr);
    log.Log(0x02, "F", "back");
    EXPECT_EQ(own.Text(), "back\n");
}

// A site whose message nobody accepted stays silent, even once a target exists.
uint32_t LogFromOneSite(OutputLog& log, int n) {
    // ZEL_LOG_TO keeps a flag per call site, so both calls from here share one.
    ZEL_LOG_TO(log, 0x08, "Site", "call %d", n);
    return 0;
}

TEST(OutputLog, SiteFlagSilencesASiteThatNobodyAccepted) {
    PlainLog log;
    LogFromOneSite(log, 1);  // no target: the site falls silent
    StringTarget target;
    log.AddTarget(&target);
    // Still silent: the flag stays set after a target exists.
    LogFromOneSite(log, 2);
    EXPECT_EQ(target.Text(), "");
    ZEL_LOG_TO(log, 0x08, "Other", "another site still logs");
    EXPECT_EQ(target.Text(), "another site still logs\n");
}

TEST(OutputLog, TableSlotsAreInTheSharedOrder) {
    // The submodules reach Log through slot 4 of the imported object's table.
    PlainLog log;
    StringTarget target;
    // The first pointer-sized word of the object is taken as its virtual table.
    void** table = *reinterpret_cast<void***>(&log);
    using AddTargetFn = void(__thiscall*)(OutputLog*, OutputTarget*);
    using LogFn = uint32_t (*)(OutputLog*, uint32_t, const char*, const char*, ...);
    using PushFn = void(__thiscall*)(OutputLog*);
    using GetRedirectFn = OutputLog*(__thiscall*)(OutputLog*);
    // Calling through the LogSlots indices checks that they match the order the submodules expect.
    reinterpret_cast<AddTargetFn>(table[LogSlots::AddTarget])(&log, &target);
    EXPECT_EQ(reinterpret_cast<LogFn>(table[LogSlots::Log])(&log, 0x08, "F", "slot %d", 4), 0x08u);
    reinterpret_cast<PushFn>(table[LogSlots::PushContextDefault])(&log);
    EXPECT_EQ(log.ContextDepth(), 2u);
    reinterpret_cast<PushFn>(table[LogSlots::PopContext])(&log);
    EXPECT_EQ(log.ContextDepth(), 1u);
    EXPECT_EQ(reinterpret_cast<GetRedirectFn>(table[LogSlots::GetRedirect])(&log), nullptr);
    EXPECT_EQ(target.Text(), "slot 4\n");

    using DeleteFn = void(__thiscall*)(OutputLog*, uint32_t);
    auto* heapLog = new OutputLog;
    void** heapTable = *reinterpret_cast<void***>(heapLog);
    reinterpret_cast<DeleteFn>(heapTable[LogSlots::DeletingDestructor])(heapLog, 1);  // frees it
}

}  // namespace
