// Patch rows entered through the harness as the host would enter their sites.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "harness/SiteHarness.h"
#include "image/HostImage.h"
#include "harness/ScratchCode.h"
#include "patch/HookSite.h"
#include "patch/PatchTable.h"

namespace {

using namespace HostSim::Harness;
using ZEL::Patch::HookContext;
using ZEL::Patch::Kind;
using ZEL::Patch::Row;

// The fixture fills 0x1000 bytes of no-ops from kCode before each test, so kOther at kCode + 0x800
// lands on no-ops inside that same range.
constexpr uint32_t kCode = 0x404000;  // scratch code space of the image
constexpr uint32_t kOther = 0x404800;

using ScratchCode::Lay;
using PatchRows = ScratchCode::Test<kCode>;

// Filled by the handler during a run, so the test can check afterwards what the handler was
// handed.
HookContext g_seen;

// Changes two registers and does float and flag-changing work of its own.
void __cdecl AdjustRegisters(HookContext& context) {
    // Copied before the changes below, so g_seen holds the values as they stood at the site: ebx
    // is 5 here, not 15.
    g_seen = context;
    context.ebx += 10;
    context.ecx = 0x77;
    // The volatile store keeps this computation from being dropped, so the x87 and flag checks
    // below test a handler that really uses them.
    volatile double x = std::sqrt(2.0) * 3.0;
    (void)x;
}

// The stub replays these five bytes after the handler, which is why eax reads 1 at the
// continuation although the site now holds a jump.
const uint8_t kMovEax1[] = {0xB8, 0x01, 0x00, 0x00, 0x00};  // mov eax, 1

TEST_F(PatchRows, MidHandlerKeepsTheHostsStateAndReplaysTheDisplacedInstruction) {
    // mov eax, 1 ; add eax, ebx   with the row on the first instruction
    Lay(kCode, {0xB8, 0x01, 0x00, 0x00, 0x00, 0x01, 0xD8});
    // Exactly five bytes are displaced, the size of the E9 jump written at the site; the host
    // resumes at kCode + 5, right after them.
    const Row rows[] = {{kCode, Kind::MidHandler, 0, AdjustRegisters, kCode + 5, kMovEax1, 5}};
    ZEL::Patch::Install(rows);
    EXPECT_EQ(*reinterpret_cast<uint8_t*>(kCode), 0xE9);

    Entry entry;
    // The registers go in the order eax, ecx, edx, ebx, ebp, esi, edi, as the checks below read
    // them back.
    entry.regs = {0, 1, 0x1234, 5, 0xBB, 0x51, 0xD1};
    // 0x202 is the always-set bit 1 plus IF; CF is added so the flag check can see it survive the
    // handler.
    entry.eflags = 0x202 | kCF;
    entry.stack = {0xAAAA0001, 0xAAAA0002};
    entry.x87 = {1.5, 2.5};
    // Stopping at the continuation catches the state before the host's add runs.
    Exit atContinuation = RunSite(kCode, entry, {kCode + 5});
    ASSERT_TRUE(atContinuation.caught) << atContinuation.Describe();
    EXPECT_EQ(atContinuation.regs.eax, 1u);  // the displaced instruction ran
    // ebx is 5 + 10, and ecx is 0x77: the handler's writes reach the host.
    EXPECT_EQ(atContinuation.regs.ebx, 15u);
    EXPECT_EQ(atContinuation.regs.ecx, 0x77u);
    EXPECT_EQ(atContinuation.regs.edx, 0x1234u);
    EXPECT_EQ(atContinuation.regs.ebp, 0xBBu);
    EXPECT_EQ(atContinuation.regs.esi, 0x51u);
    EXPECT_EQ(atContinuation.regs.edi, 0xD1u);
    // A zero delta means the stub's pushes and pops balance.
    EXPECT_EQ(atContinuation.EspDelta(), 0);
    // mov eax, 1 leaves the flags alone, so CF must still be the value the host entered with.
    EXPECT_EQ(atContinuation.eflags & kArithmeticFlags, kCF);
    EXPECT_EQ(atContinuation.x87, (std::vector<double>{1.5, 2.5}));
    ASSERT_GE(atContinuation.stack.size(), 2u);
    EXPECT_EQ(atContinuation.stack[0], 0xAAAA0001u);

    // What the handler saw: the host's registers, stack and x87 stack at the site.
    EXPECT_EQ(g_seen.ebx, 5u);
    // The handler sees esp as the host had it at the site, not the stub's own stack pointer.
    EXPECT_EQ(g_seen.SiteEsp(), atContinuation.entryEsp);
    EXPECT_EQ(g_seen.Stack(1), 0xAAAA0002u);
    EXPECT_EQ(g_seen.X87Depth(), 2);
    EXPECT_EQ(g_seen.St(0), 1.5);
    EXPECT_EQ(g_seen.eflags & kCF, kCF);

    // This run stops after the add: 1 + 15 = 16 shows the handler's ebx feeding the host's next
    // instruction.
    Exit afterAdd = RunSite(kCode, entry, {kCode + 7});
    ASSERT_TRUE(afterAdd.caught) << afterAdd.Describe();
    EXPECT_EQ(afterAdd.regs.eax, 16u);
}

// The handler overwrites the resume address the stub would use, replacing the row's continuation.
void __cdecl SendElsewhere(HookContext& context) { *context.next = kOther; }

TEST_F(PatchRows, AHandlerMayChooseWhereTheHostResumes) {
    Lay(kCode, {0xB8, 0x01, 0x00, 0x00, 0x00, 0x90, 0x90});
    // Seven bytes are displaced, two more than the jump needs.
    static const uint8_t displaced[] = {0xB8, 0x01, 0x00, 0x00, 0x00, 0x90, 0x90};
    const Row rows[] = {{kCode, Kind::MidHandler, 0, SendElsewhere, kCode + 7, displaced, 7}};
    ZEL::Patch::Install(rows);
    // The two bytes after the five-byte jump become no-ops.
    EXPECT_EQ(*reinterpret_cast<uint8_t*>(kCode + 5), 0x90);  // the rest of the room is no-ops
    // Both stops are armed; being caught at kOther shows the handler's choice wins, and eax of 1
    // shows the displaced bytes still ran first.
    Exit out = RunSite(kCode, Entry{}, {kCode + 7, kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kOther);
    EXPECT_EQ(out.regs.eax, 1u);
    EXPECT_EQ(out.EspDelta(), 0);
}

TEST_F(PatchRows, PlainRowsWriteTheirBytes) {
    static const uint8_t bytes[] = {0x12, 0x34};
    // Rows use only as many leading fields as their kind reads; the rest stay zero.
    const Row rows[] = {
        {kCode, Kind::Jump, kOther},
        {kCode + 0x10, Kind::Call, kOther},
        {kCode + 0x20, Kind::Dword, 0xCAFEF00D},
        {kCode + 0x30, Kind::Bytes, 0, nullptr, 0, bytes, 2},
        {kCode + 0x40, Kind::Nops, 0, nullptr, 0, nullptr, 3},
        {0, Kind::Jump, kOther},                                        // no site: nothing
        {kCode + 0x50, Kind::MidHandler, 0, SendElsewhere, 0, bytes, 2},  // no room for a jump: nothing
    };
    ZEL::Patch::Install(rows);
    auto at = [](uint32_t address, size_t n) {
        const auto* p = reinterpret_cast<const uint8_t*>(address);
        return std::vector<uint8_t>(p, p + n);
    };
    // Both displacements count from the end of the five-byte instruction: 0x404800 - 0x404005 =
    // 0x7FB for the jump, 0x404800 - 0x404015 = 0x7EB for the call.
    uint32_t jump = kOther - (kCode + 5), call = kOther - (kCode + 0x15);
    std::vector<uint8_t> expectJump = {0xE9}, expectCall = {0xE8};
    // The displacement goes in low byte first.
    for (int i = 0; i < 4; ++i) {
        expectJump.push_back(static_cast<uint8_t>(jump >> (8 * i)));
        expectCall.push_back(static_cast<uint8_t>(call >> (8 * i)));
    }
    EXPECT_EQ(at(kCode, 5), expectJump);
    EXPECT_EQ(at(kCode + 0x10, 5), expectCall);
    // The dword is stored little-endian as well.
    EXPECT_EQ(at(kCode + 0x20, 4), (std::vector<uint8_t>{0x0D, 0xF0, 0xFE, 0xCA}));
    // The Bytes row writes only its two bytes, so the third is still the fixture's no-op.
    EXPECT_EQ(at(kCode + 0x30, 3), (std::vector<uint8_t>{0x12, 0x34, 0x90}));
    EXPECT_EQ(at(kCode + 0x40, 3), (std::vector<uint8_t>{0x90, 0x90, 0x90}));
    // Two bytes cannot hold a five-byte jump, so that row is skipped and its site keeps the
    // no-ops.
    EXPECT_EQ(at(kCode + 0x50, 2), (std::vector<uint8_t>{0x90, 0x90}));
}

}  // namespace
