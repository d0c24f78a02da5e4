// Where a row's stub takes the host: displaced instructions before or after the
// handler, relative ones re-encoded (also where they stand after bytes the
// handler takes over), a host function ended by return, and a handler or a
// replayed call that enters its own site again.
#include <gtest/gtest.h>

#include "harness/PatchRowFixture.h"

namespace {

using namespace HostSim::Harness;
using namespace PatchRowTest;
using ScratchCode::At;
using ZEL::Patch::HookContext;
using ZEL::Patch::Kind;
using ZEL::Patch::Replay;
using ZEL::Patch::Row;

constexpr uint32_t kSite = kCode + 0x100;
constexpr uint32_t kFar = kCode + 0x700;      // a branch target outside the site
constexpr uint32_t kHelper = kCode + 0x600;   // mov edx, 0x66 ; ret

uint32_t g_esiSeen = 0;
void SeeEsi(HookContext& context) { g_esiSeen = context.esi; }

TEST_F(PatchRows, DisplacedInstructionsRunBeforeOrAfterTheHandlerAsTheRowSays) {
    struct Case {
        Replay when;
        uint32_t esiSeen;
    };
    for (const Case& c : {Case{Replay::BeforeHandler, 0x1234}, Case{Replay::AfterHandler, 0x99}}) {
        At(kSite)({0x8B, 0xF0, 0x90, 0x90, 0x90}).Lay();  // mov esi, eax
        ZEL::Patch::Install(Row{.site = kSite, .handler = SeeEsi, .continuation = kSite + 5,
                                .replay = {0x8B, 0xF0}, .when = c.when});
        Entry entry;
        entry.regs.eax = 0x1234;
        entry.regs.esi = 0x99;
        Exit out = RunSite(kSite, entry, {kSite + 5});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(g_esiSeen, c.esiSeen);
        EXPECT_EQ(out.regs.esi, 0x1234u);
        EXPECT_EQ(out.EspDelta(), 0);
    }
}

void SetEax(HookContext& context) { context.eax = 0x77; }

TEST_F(PatchRows, AHandlerCanReplaceTheHostCodeUpToALaterContinuation) {
    // mov eax, 5 ; inc eax ; inc eax   all given up to the handler, nothing replayed
    At(kSite)({0xB8, 5, 0, 0, 0, 0x40, 0x40}).Lay();
    ZEL::Patch::Install(Row{.site = kSite, .handler = SetEax, .continuation = kSite + 7, .room = 7});
    Exit out = RunSite(kSite, Entry{}, {kSite + 7});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.eax, 0x77u);
}

void Nothing(HookContext&) {}

TEST_F(PatchRows, RelativeDisplacedInstructionsReachTheirTargetsFromTheStub) {
    At(kHelper)({0xBA}).Dword(0x66).Ret().Lay();
    struct Case {
        const char* name;
        ScratchCode::Asm code;
        uint8_t room;
        uint32_t eax;
        uint32_t stop;
        uint32_t edx;
    };
    auto at = [] { return At(kSite); };
    const uint32_t rel8Target = kSite + 2 + 0x20;
    const Case cases[] = {
        {"call rel32", at().Call(kHelper), 5, 0, kSite + 5, 0x66},
        {"jmp rel32", at().Jmp(kFar), 5, 0, kFar, 0},
        {"jmp rel8", at()({0xEB, 0x20, 0x90, 0x90, 0x90}), 5, 0, rel8Target, 0},
        // cmp eax, 1 ; je +0x20
        {"jcc rel8 taken", at()({0x83, 0xF8, 0x01, 0x74, 0x20}), 5, 1, kSite + 5 + 0x20, 0},
        {"jcc rel8 not taken", at()({0x83, 0xF8, 0x01, 0x74, 0x20}), 5, 0, kSite + 5, 0},
        // test eax, eax ; jne kFar
        {"jcc rel32 taken", at()({0x85, 0xC0, 0x0F, 0x85}).Dword(kFar - (kSite + 8)), 8, 1, kFar, 0},
        {"jcc rel32 not taken", at()({0x85, 0xC0, 0x0F, 0x85}).Dword(kFar - (kSite + 8)), 8, 0, kSite + 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZEL::Patch::WriteNops(kSite, 0x40);
        c.code.Lay();
        Row row{.site = kSite, .handler = Nothing, .continuation = kSite + c.room,
                .replay = {c.code.Bytes().data(), c.code.Bytes().size()}, .room = c.room};
        ASSERT_EQ(ZEL::Patch::Install(row), 0u) << ::testing::PrintToString(log.Lines());
        Entry entry;
        entry.regs.eax = c.eax;
        Exit out = RunSite(kSite, entry, {kSite + c.room, rel8Target, kSite + 5 + 0x20, kFar});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.where, c.stop);
        EXPECT_EQ(out.regs.edx, c.edx);
        EXPECT_EQ(out.EspDelta(), 0);
    }
}

// A host function in the shape of a key filter: push ebx ; push edi ; [site: 5 bytes]
// ; mov eax, 1 ; pop edi ; pop ebx ; ret 0Ch. The handler refuses key 1 by ending the
// function with 0 through the epilogue, as the host's refusal path would.
constexpr uint32_t kFunction = kCode + 0x200;
constexpr uint32_t kCaller = kCode + 0x300;
bool g_onlyAl = false;
void FilterKey(HookContext& context) {
    if ((context.ebx & 0xFF) != 1) return;
    context.Leave(g_onlyAl ? (context.eax & 0xFFFFFF00u) : 0u);
}

TEST_F(PatchRows, AHandlerCanEndTheHostFunctionThroughItsEpilogue) {
    At(kFunction)({0x53, 0x57, 0x90, 0x90, 0x90, 0x90, 0x90, 0xB8, 1, 0, 0, 0, 0x5F, 0x5B, 0xC2, 0x0C, 0x00}).Lay();
    At(kCaller)({0x6A, 3, 0x6A, 2, 0x6A, 1}).Call(kFunction).Lay();
    const uint32_t returned = kCaller + 11;
    ZEL::Patch::Install(Row{.site = kFunction + 2, .handler = FilterKey, .continuation = kFunction + 7,
                            .epilogue = {0x5F, 0x5B, 0xC2, 0x0C, 0x00}});
    struct Case {
        const char* name;
        uint32_t key;
        bool onlyAl;
        uint32_t eax;
    };
    const Case cases[] = {{"refused: 0 in eax", 1, false, 0},
                          {"refused: 0 in al only", 1, true, 0xABCDEF00},
                          {"allowed: the host goes on", 2, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_onlyAl = c.onlyAl;
        Entry entry;
        entry.regs.eax = 0xABCDEFAB;
        entry.regs.ebx = c.key;
        entry.regs.edi = 0xD1;
        Exit out = RunSite(kCaller, entry, {returned});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.eax, c.eax);
        EXPECT_EQ(out.regs.ebx, c.key);  // restored by the epilogue
        EXPECT_EQ(out.regs.edi, 0xD1u);
        EXPECT_EQ(out.EspDelta(), 0);  // the three arguments were popped
    }
}

// The handler enters its own site again from inside; each call resumes where it chose.
constexpr uint32_t kEntry = kCode + 0x400;       // [site] ; ret
constexpr uint32_t kOuterResume = kCode + 0x480;  // mov ecx, 0x22 ; ret
constexpr uint32_t kInnerResume = kCode + 0x4C0;  // mov dword [g_innerResumed], 1 ; ret
uint32_t g_innerResumed = 0;
int g_depth = 0;
void EnterAgain(HookContext& context) {
    if (g_depth++ == 0) {
        context.next = kOuterResume;
        reinterpret_cast<void(__cdecl*)()>(kEntry)();
    } else {
        context.next = kInnerResume;
    }
    --g_depth;
}

TEST_F(PatchRows, TheResumeAddressBelongsToEachCallNotToTheStub) {
    At(kEntry)({0x90, 0x90, 0x90, 0x90, 0x90}).Ret().Lay();
    At(kOuterResume).MovEcx(0x22).Ret().Lay();
    At(kInnerResume)({0xC7, 0x05}).Dword(reinterpret_cast<uint32_t>(&g_innerResumed)).Dword(1).Ret().Lay();
    ZEL::Patch::Install(Row{.site = kEntry, .handler = EnterAgain, .continuation = kEntry + 5});
    At(kCaller).Call(kEntry).Lay();
    g_innerResumed = 0;
    Exit out = RunSite(kCaller, Entry{}, {kCaller + 5});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(g_innerResumed, 1u);
    EXPECT_EQ(out.regs.ecx, 0x22u);
    EXPECT_EQ(out.EspDelta(), 0);
}

// Replayed bytes that stand after the ones the handler takes over keep their
// own address: a relative call among them reaches its target from there.
TEST_F(PatchRows, ReplayedBytesAfterCoveredOnesReachTheirTargetsFromWhereTheyStand) {
    At(kHelper)({0xBA}).Dword(0x66).Ret().Lay();
    // mov eax, [esp+4] (the handler's) ; call kHelper (replayed)
    At(kSite)({0x8B, 0x44, 0x24, 0x04}).Call(kHelper).Lay();
    const ZEL::Patch::Code call = ZEL::Patch::CallAt(kSite + 4, kHelper);
    ASSERT_EQ(ZEL::Patch::Install(Row{.site = kSite, .handler = SetEax, .continuation = kSite + 9, .replay = call,
                                      .room = 9, .covers = {0x8B, 0x44, 0x24, 0x04}, .replayAt = 4}),
              0u)
        << ::testing::PrintToString(log.Lines());
    Exit out = RunSite(kSite, Entry{}, {kSite + 9, kHelper - 4});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kSite + 9);
    EXPECT_EQ(out.regs.edx, 0x66u) << "the replayed call reached its target";
    EXPECT_EQ(out.regs.eax, 0x77u);
    EXPECT_EQ(out.EspDelta(), 0);
}

// The displaced call enters the site again (once) while the outer call is in its
// replay; the inner call resumes where its handler chose, then the outer one
// where its own did, not where the inner one went.
constexpr uint32_t kReentry = kCode + 0x500;      // [site: call kReentered] ; ret
constexpr uint32_t kReentered = kCode + 0x580;    // enters kReentry once more, then returns
constexpr uint32_t kInnerGoesOn = kCode + 0x5C0;  // add dword [g_innerWentOn], 1 ; ret
constexpr uint32_t kOuterGoesOn = kCode + 0x5E0;  // mov ecx, 0x33 ; ret
uint32_t g_reentries = 0, g_innerWentOn = 0;
int g_handlerCalls = 0;
void ResumeByDepth(HookContext& context) { context.next = g_handlerCalls++ == 0 ? kOuterGoesOn : kInnerGoesOn; }

TEST_F(PatchRows, AReplayedCallThatEntersTheSiteAgainLeavesEachCallItsOwnResume) {
    At(kReentry).Call(kReentered).Ret().Lay();
    // cmp dword [g_reentries], 0 ; jne +11 ; inc dword [g_reentries] ; call kReentry ; ret
    const uint32_t counter = reinterpret_cast<uint32_t>(&g_reentries);
    ScratchCode::Asm reentered = At(kReentered);
    reentered({0x83, 0x3D}).Dword(counter)({0x00, 0x75, 0x0B, 0xFF, 0x05}).Dword(counter).Call(kReentry).Ret().Lay();
    At(kInnerGoesOn)({0x83, 0x05}).Dword(reinterpret_cast<uint32_t>(&g_innerWentOn))({0x01}).Ret().Lay();
    At(kOuterGoesOn).MovEcx(0x33).Ret().Lay();
    ASSERT_EQ(ZEL::Patch::Install(Row{.site = kReentry, .handler = ResumeByDepth, .continuation = kReentry + 5,
                                      .replay = ZEL::Patch::CallAt(kReentry, kReentered)}),
              0u)
        << ::testing::PrintToString(log.Lines());
    At(kCaller).Call(kReentry).Lay();
    g_reentries = g_innerWentOn = 0;
    g_handlerCalls = 0;
    Exit out = RunSite(kCaller, Entry{}, {kCaller + 5});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kCaller + 5);
    EXPECT_EQ(g_handlerCalls, 2);
    EXPECT_EQ(g_innerWentOn, 1u) << "the inner call went on where its handler chose, once";
    EXPECT_EQ(out.regs.ecx, 0x33u) << "the outer call went on where its own handler chose";
    EXPECT_EQ(out.EspDelta(), 0);
}

}  // namespace
