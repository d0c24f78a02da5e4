// The grid stub entered by a jump as either redraw site enters it, over grids
// larger than, equal to and smaller than the window.
#include <gtest/gtest.h>

#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "LocalMap.h"
#include "patch/HookSite.h"

extern "C" uint32_t LocalMapGridHook_Counter;

namespace {

using namespace HostSim::Harness;

constexpr uint32_t kCode = 0x403000;
using LocalMapGridHook = ScratchCode::Test<kCode>;

struct Grid {
    uint8_t unk00[0x0C] = {};
    uint32_t side = 0;      // +0x0C
    uint32_t entries = 0;   // +0x10
};

struct Case {
    uint32_t side;
    int32_t a, b;
    uint32_t index;  // the entry answered
};

TEST_F(LocalMapGridHook, AnswersTheCentredEntryAndGoesOnAfterTheSiteItStandsFor) {
    const Case cases[] = {
        {5, 0, 0, 6}, {5, 1, 2, 13}, {5, 2, 2, 18},   // offset 1 into the larger grid
        {3, 0, 0, 0}, {3, 2, 1, 7},                   // the grid is the window
        {2, 2, 2, 3}, {2, 0, 1, 1}, {1, 2, 0, 0},     // held inside a smaller grid
    };
    ZEL::HookSite{kCode}.WriteJump(reinterpret_cast<uint32_t>(&::LocalMapGridHook));
    const uint32_t oldSide = *Host::LocalMap::GridSide;
    *Host::LocalMap::GridSide = 3;
    for (const Case& c : cases) {
        // The first nine calls of a cycle stand for the first site, the next nine for the second.
        for (uint32_t before : {0u, 8u, 9u, 17u}) {
            SCOPED_TRACE(testing::Message() << "side " << c.side << " a " << c.a << " b " << c.b << " after " << before);
            Grid grid;
            grid.side = c.side;
            grid.entries = 0x10000;
            LocalMapGridHook_Counter = before;
            Entry entry;
            entry.regs = {0xAAAA, reinterpret_cast<uint32_t>(&grid), 0x1111, 0x2222, 0x3333, 0x4444, 0x5555};
            entry.stack = {static_cast<uint32_t>(c.a), static_cast<uint32_t>(c.b), 0x77777777};
            const uint32_t first = Host::MapMenu::GridEntryFirstNext, second = Host::MapMenu::GridEntrySecondNext;
            Exit out = RunSite(kCode, entry, {first, second});
            ASSERT_TRUE(out.caught) << out.Describe();
            EXPECT_EQ(out.where, before < 9 ? first : second);
            EXPECT_EQ(out.regs.eax, 0x10000 + c.index * 8);
            EXPECT_EQ(out.regs.ecx, static_cast<uint32_t>(c.b));
            EXPECT_EQ(out.regs.edx, 0x1111u);
            EXPECT_EQ(out.regs.ebx, 0x2222u);
            EXPECT_EQ(out.regs.ebp, 0x3333u);
            EXPECT_EQ(out.regs.esi, 0x4444u);
            EXPECT_EQ(out.regs.edi, 0x5555u);
            EXPECT_EQ(out.EspDelta(), 8);
            ASSERT_GE(out.stack.size(), 1u);
            EXPECT_EQ(out.stack[0], 0x77777777u);
            EXPECT_EQ(LocalMapGridHook_Counter, before == 17 ? 0u : before + 1);
        }
    }
    *Host::LocalMap::GridSide = oldSide;
}

}  // namespace
