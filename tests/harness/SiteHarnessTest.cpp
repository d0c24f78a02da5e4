// The harness over a few real instructions laid into the host range, and the
// patch writes proven by executing through them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "harness/SiteHarness.h"
#include "image/HostImage.h"
#include "harness/ScratchCode.h"
#include "patch/HookSite.h"

namespace {

using namespace HostSim::Harness;

// Scratch code space of the simulator's image, away from any host row.
constexpr uint32_t kCode = 0x403000;
constexpr uint32_t kStop = 0x403800;
constexpr uint32_t kOther = 0x403900;

using ScratchCode::Lay;
using SiteHarness = ScratchCode::Test<kCode>;

TEST_F(SiteHarness, RegistersFlagsAndStackReachTheCodeAndComeBack) {
    // add eax, ebx ; pop ecx ; pop edx ; then no-ops up to the stop
    Lay(kCode, {0x01, 0xD8, 0x59, 0x5A});
    Entry entry;
    entry.regs = {0xFFFFFFFF, 0, 0, 1, 0x1234, 0x5678, 0x9ABC};
    entry.stack = {0x11111111, 0x22222222, 0x33333333};
    Exit out = RunSite(kCode, entry, {kCode + 8});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kCode + 8);
    EXPECT_EQ(out.regs.eax, 0u);
    EXPECT_EQ(out.regs.ecx, 0x11111111u);
    EXPECT_EQ(out.regs.edx, 0x22222222u);
    EXPECT_EQ(out.regs.ebp, 0x1234u);
    EXPECT_EQ(out.regs.esi, 0x5678u);
    EXPECT_EQ(out.regs.edi, 0x9ABCu);
    EXPECT_EQ(out.EspDelta(), 8);
    ASSERT_GE(out.stack.size(), 1u);
    EXPECT_EQ(out.stack[0], 0x33333333u);
    EXPECT_EQ(out.eflags & (kCF | kZF), kCF | kZF);  // 0xFFFFFFFF + 1
}

TEST_F(SiteHarness, FlagsGoInAsChosen) {
    // setc al ; then the stop
    Lay(kCode, {0x0F, 0x92, 0xC0});
    for (uint32_t carry : {0u, 1u}) {
        Entry entry;
        entry.eflags = 0x202 | carry;
        Exit out = RunSite(kCode, entry, {kCode + 3});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.eax & 0xFF, carry);
    }
}

TEST_F(SiteHarness, X87StackInAndOut) {
    // fadd st0, st1 ; then the stop
    Lay(kCode, {0xD8, 0xC1});
    Entry entry;
    entry.x87 = {1.5, 2.0};
    Exit out = RunSite(kCode, entry, {kCode + 2});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.x87, (std::vector<double>{3.5, 2.0}));
}

TEST_F(SiteHarness, AFaultComesBackAsAFault) {
    // mov eax, [0] faults before any stop
    Lay(kCode, {0xA1, 0x00, 0x00, 0x00, 0x00});
    Exit out = RunSite(kCode, Entry{}, {kStop});
    EXPECT_FALSE(out.caught);
    EXPECT_EQ(out.fault, 0xC0000005u);
    EXPECT_EQ(out.where, kCode);
    // The stop's own byte is back as it was.
    EXPECT_EQ(*reinterpret_cast<uint8_t*>(kStop), 0x90);
}

TEST_F(SiteHarness, WrittenJumpLeadsToItsTarget) {
    ZEL::HookSite{kCode}.WriteJump(kOther);
    Exit out = RunSite(kCode, Entry{}, {kCode + 5, kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.where, kOther);
    EXPECT_EQ(out.EspDelta(), 0);
}

TEST_F(SiteHarness, WrittenCallPushesTheReturnAddress) {
    ZEL::HookSite{kCode}.WriteCall(kOther);
    Exit out = RunSite(kCode, Entry{}, {kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.EspDelta(), -4);
    ASSERT_GE(out.stack.size(), 1u);
    EXPECT_EQ(out.stack[0], kCode + 5);
}

TEST_F(SiteHarness, WrittenTableEntryIsWhereAnIndirectCallGoes) {
    static uint32_t table[16] = {};
    // mov ecx, table ; call [ecx+0x2C]
    std::vector<uint8_t> code = {0xB9, 0, 0, 0, 0, 0xFF, 0x51, 0x2C};
    uint32_t address = reinterpret_cast<uint32_t>(table);
    std::memcpy(&code[1], &address, 4);
    Lay(kCode, code);
    ZEL::HookSite{address}.WriteVtableEntry(0x2C, kOther);
    Exit out = RunSite(kCode, Entry{}, {kOther});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(out.regs.ecx, address);
    EXPECT_EQ(out.stack[0], kCode + 8);
}

}  // namespace
