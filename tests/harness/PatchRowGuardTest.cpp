// A row's guard lets its stub skip the handler where the handler would change
// nothing: the same host code behind a guarded row and behind the same row
// without its guard must leave the same state at the continuation (registers,
// ESP, stack, flags, x87 depth) for every input, and the guarded one calls the
// handler only for the inputs its guard names.
#include <gtest/gtest.h>

#include <cstring>

#include "harness/PatchRowFixture.h"

namespace {

using namespace HostSim::Harness;
using namespace PatchRowTest;
using ScratchCode::At;
using ZEL::Patch::Guard;
using ZEL::Patch::HookContext;
using ZEL::Patch::Replay;
using ZEL::Patch::Row;

constexpr uint32_t kGuarded = kCode + 0x100, kPlain = kCode + 0x200;
constexpr uint32_t kAllArithmetic = kCF | kPF | 0x010 | kZF | kSF | kOF;  // AF too: sahf gives it back

int g_calls = 0;

void ExpectSameState(const Exit& guarded, const Exit& plain) {
    ASSERT_TRUE(guarded.caught && plain.caught) << guarded.Describe() << plain.Describe();
    EXPECT_EQ(std::memcmp(&guarded.regs, &plain.regs, sizeof guarded.regs), 0)
            << guarded.Describe() << plain.Describe();
    EXPECT_EQ(guarded.eflags & (kAllArithmetic | kDF), plain.eflags & (kAllArithmetic | kDF));
    EXPECT_EQ(guarded.EspDelta(), plain.EspDelta());
    EXPECT_EQ(guarded.stack, plain.stack);
    EXPECT_EQ(guarded.x87, plain.x87);
}

// Lays the host code at both sites and installs the row there, guarded and not.
void InstallBoth(const std::vector<uint8_t>& host, Row row) {
    ScratchCode::Lay(kGuarded, host);
    ScratchCode::Lay(kPlain, host);
    row.site = kGuarded;
    row.continuation = kGuarded + static_cast<uint32_t>(host.size());
    ASSERT_EQ(ZEL::Patch::Install(row), 0u);
    row.site = kPlain;
    row.continuation = kPlain + static_cast<uint32_t>(host.size());
    row.guard = Guard{};
    ASSERT_EQ(ZEL::Patch::Install(row), 0u);
}

// Runs both; returns how many handler calls the guarded site made.
int RunBoth(const Entry& entry, uint32_t length) {
    Exit plain = RunSite(kPlain, entry, {kPlain + length});
    g_calls = 0;
    Exit guarded = RunSite(kGuarded, entry, {kGuarded + length});
    ExpectSameState(guarded, plain);
    return g_calls;
}

// As the short-code hooks: a code in EBX (0x60..0xFF) is converted, and ESI := ECX for every value.
void ConvertCode(HookContext& context) {
    ++g_calls;
    if (context.ebx >= 0x60 && context.ebx <= 0xFF) context.ebx = ~context.ebx;
    context.esi = context.ecx;
}

TEST_F(PatchRows, ARangeGuardThatKeepsTheFlagsSkipsOnlyValuesOutsideIt) {
    // push ebx ; mov ebx, eax ; push esi: flags untouched, the guard tests the loaded EBX.
    const std::vector<uint8_t> host = {0x53, 0x8B, 0xD8, 0x56, 0x90};
    InstallBoth(host, Row{.handler = ConvertCode, .replay = {0x53, 0x8B, 0xD8, 0x56}, .when = Replay::BeforeHandler,
                          .guard = Guard::InRanges(Guard::Ebx, {{0x60, 0xFF}}).KeepingFlags().Skipped({0x8B, 0xF1})});
    struct Case {
        uint32_t value;
        bool runs;
    } cases[] = {{0, false},    {0x5F, false},       {0x60, true},        {0x9A, true},        {0xFF, true},
                 {0x100, false}, {0x80000060, false}, {0xFFFFFFFF, false}, {0xFFFFFF60, false}};
    for (uint32_t flags : {0x202u, 0x202u | kAllArithmetic, 0x202u | kOF, 0x202u | kCF | kZF})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << c.value << " flags " << flags);
            Entry entry;
            entry.regs = {.eax = c.value, .ecx = 0xC0C0, .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xE0E0, .esi = 0x5151,
                          .edi = 0xD1D1};
            entry.eflags = flags;
            entry.stack = {0x1111, 0x2222};
            entry.x87 = {1.5, 2.5};
            EXPECT_EQ(RunBoth(entry, 5), c.runs ? 1 : 0);
        }
}

// Reads a flag word the host pushed for it: bit 0x10 asks for EAX := 0xABC.
void AnswerFlag(HookContext& context) {
    ++g_calls;
    if (context.Stack(1) & 0x10) context.eax = 0xABC;
}

TEST_F(PatchRows, ABitGuardOnTheStackReadsTheHostsWordPastItsOwnSave) {
    // push edi ; mov edi, ecx after the handler: no flags set, so the guard keeps them.
    const std::vector<uint8_t> host = {0x57, 0x8B, 0xF9, 0x90, 0x90};
    InstallBoth(host, Row{.handler = AnswerFlag, .replay = {0x57, 0x8B, 0xF9},
                          .guard = Guard::PointedBits(Guard::Esp, 4, 0x10).KeepingFlags()});
    for (uint32_t word : {0u, 0x10u, 0xEFu, 0x30u, 0xFFFFFFFFu})
        for (uint32_t flags : {0x202u, 0x202u | kAllArithmetic}) {
            SCOPED_TRACE(::testing::Message() << std::hex << word << " flags " << flags);
            Entry entry;
            entry.regs = {.eax = 0xA0A0, .ecx = 0xC0C0, .edi = 0xD1D1};
            entry.eflags = flags;
            entry.stack = {0x1111, word, 0x3333};
            EXPECT_EQ(RunBoth(entry, 5), (word & 0x10) ? 1 : 0);
        }
}

uint32_t g_word = 0;
void AnswerWord(HookContext& context) {
    ++g_calls;
    if (g_word) context.eax = g_word;
}

TEST_F(PatchRows, AWordGuardLetsTheReplayedCompareSetTheFlags) {
    // cmp eax, 5 after the handler: its flags go on to the host whatever the guard did.
    const std::vector<uint8_t> host = {0x83, 0xF8, 0x05, 0x90, 0x90};
    InstallBoth(host, Row{.handler = AnswerWord, .replay = {0x83, 0xF8, 0x05}, .guard = Guard::WordSet(&g_word)});
    for (uint32_t word : {0u, 5u, 7u})
        for (uint32_t eax : {0u, 5u, 9u}) {
            SCOPED_TRACE(::testing::Message() << word << " " << eax);
            g_word = word;
            Entry entry;
            entry.regs.eax = eax;
            entry.eflags = 0x202 | kAllArithmetic;
            EXPECT_EQ(RunBoth(entry, 5), word ? 1 : 0);
        }
    g_word = 0;
}

void Nothing(HookContext&) {}

TEST_F(PatchRows, AGuardThatCannotWorkIsRefusedAndNothingIsWritten) {
    const std::vector<uint8_t> host = {0x53, 0x8B, 0xD8, 0x56, 0x90};
    struct Case {
        const char* name;
        Row row;
        const char* why;
    } cases[] = {
            {"EAX with the flags kept",
             Row{.handler = Nothing, .continuation = kGuarded + 5, .replay = {0x53, 0x8B, 0xD8, 0x56},
                 .guard = Guard::InRanges(Guard::Eax, {{1, 2}}).KeepingFlags()},
             "cannot read EAX"},
            {"no handler", Row{.to = kCode + 0x800, .guard = Guard::WordSet(&g_word)}, "without a handler"},
            {"a row that always leaves",
             Row{.handler = Nothing, .continuation = ZEL::Patch::kLeave, .epilogue = {0xC3},
                 .guard = Guard::WordSet(&g_word)},
             "always leaves"},
            {"nothing tested",
             Row{.handler = Nothing, .continuation = kGuarded + 5, .guard = Guard::InRanges(Guard::Ebx, {})},
             "tests nothing"},
            {"more ranges than fit",
             Row{.handler = Nothing, .continuation = kGuarded + 5,
                 .guard = Guard::InRanges(Guard::Ebx, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}})},
             "more tests, ranges"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchCode::Lay(kGuarded, host);
        log.Clear();
        c.row.site = kGuarded;
        EXPECT_EQ(ZEL::Patch::Install(c.row), 1u);
        EXPECT_EQ(ScratchCode::BytesAt(kGuarded, host.size()), host);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].find("Patch at 00404100 refused: a"), 0u) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.why), std::string::npos) << log.Lines()[0];
    }
}

}  // namespace
