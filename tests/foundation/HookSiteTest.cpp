/*
 * Checks the bytes HookSite and Patch write into the simulated host image, and that the patched
 * code runs. It covers rel32 jumps and calls, a vtable slot write, a site at zero that writes
 * nothing, and byte, dword and nop runs. BytesAt reads this process's memory at the host address
 * itself, after SetUp has prepared the image.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "image/HostImage.h"
#include "patch/HookSite.h"

namespace {

// Unused host addresses of the simulator's image, free for patching.
constexpr uint32_t kSiteA = 0x401000;
constexpr uint32_t kSiteB = 0x402000;

std::vector<uint8_t> BytesAt(uint32_t address, size_t n) {
    const auto* p = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(address));
    return std::vector<uint8_t>(p, p + n);
}

class HookSiteTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(HostImage::Prepare()); }
};

TEST_F(HookSiteTest, JumpAndCallBytes) {
    ZEL::HookSite{kSiteA}.WriteJump(0x402000);
    // E9 is followed by the displacement from the end of the 5-byte instruction: 0x402000 -
    // 0x401005 = 0xFFB, stored little-endian.
    EXPECT_EQ(BytesAt(kSiteA, 5), (std::vector<uint8_t>{0xE9, 0xFB, 0x0F, 0x00, 0x00}));
    ZEL::HookSite{kSiteB}.WriteCall(0x401000);
    // This one jumps backwards: 0x401000 - 0x402005 = -0x1005, which is 0xFFFFEFFB in two's
    // complement.
    EXPECT_EQ(BytesAt(kSiteB, 5), (std::vector<uint8_t>{0xE8, 0xFB, 0xEF, 0xFF, 0xFF}));
}

int __cdecl Answer() { return 42; }

TEST_F(HookSiteTest, AWrittenJumpAndCallLeadExecutionToTheTarget) {
    ZEL::HookSite{kSiteA}.WriteJump(reinterpret_cast<uint32_t>(&Answer));
    EXPECT_EQ(reinterpret_cast<int(__cdecl*)()>(kSiteA)(), 42);

    // A call written into host code returns to the byte after it.
    const uint8_t ret = 0xC3;
    // 0xC3 is ret. The call pushes kSiteB + 5, Answer returns there, and this ret returns to the
    // test with EAX still 42.
    ZEL::Patch::WriteByte(kSiteB + 5, ret);
    ZEL::HookSite{kSiteB}.WriteCall(reinterpret_cast<uint32_t>(&Answer));
    EXPECT_EQ(reinterpret_cast<int(__cdecl*)()>(kSiteB)(), 42);
}

TEST_F(HookSiteTest, VtableEntryAndTheNullSite) {
    static uint32_t table[16] = {};
    ZEL::HookSite site{reinterpret_cast<uint32_t>(table)};
    site.WriteVtableEntry(0x2C, 0x12345678);
    // The offset is in bytes: 0x2C / 4 = 11.
    EXPECT_EQ(table[11], 0x12345678u);
    EXPECT_EQ(site.address, reinterpret_cast<uint32_t>(table));

    ZEL::HookSite none{0};
    none.WriteJump(0x401000);  // nothing happens, nothing faults
    none.WriteCall(0x401000);
    none.WriteVtableEntry(0x401000, 0xDEADBEEF);  // the sum would be a real address
    EXPECT_NE(BytesAt(0x401000, 4), (std::vector<uint8_t>{0xEF, 0xBE, 0xAD, 0xDE}));
}

TEST_F(HookSiteTest, ByteDwordAndNopRuns) {
    ZEL::Patch::WriteNops(kSiteA, 7);
    EXPECT_EQ(BytesAt(kSiteA, 7), std::vector<uint8_t>(7, 0x90));
    ZEL::Patch::WriteDword(kSiteA + 1, 0xAABBCCDD);
    EXPECT_EQ(BytesAt(kSiteA, 6), (std::vector<uint8_t>{0x90, 0xDD, 0xCC, 0xBB, 0xAA, 0x90}));
}

}  // namespace
