// The grid stub entered by a jump as either redraw site enters it, over grids
// larger than, equal to and smaller than the window; and one redraw through the
// simulator's host code with the sites patched for its length only.
#include <gtest/gtest.h>

#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "LocalMap.h"
#include "patch/HookSite.h"

// The stub's call count within a cycle of 18. The tests set it to choose which site a call stands
// for.
extern "C" uint32_t LocalMapGridHook_Counter;

namespace {

using namespace HostSim::Harness;

// Scratch address where a jump to the stub is written, so RunSite enters the stub by a jump, as
// the patched sites do.
constexpr uint32_t kCode = 0x403000;
using LocalMapGridHook = ScratchCode::Test<kCode>;

// Only the fields the stub reads: the side at +0x0C and the entry base at +0x10. Entries are 8
// bytes apart, as the expected eax shows.
struct Grid {
    uint8_t unk00[0x0C] = {};
    uint32_t side = 0;      // +0x0C
    uint32_t entries = 0;   // +0x10
};

struct Case {
    uint32_t side;
    int32_t a, b;
    // index = (a + o) * side + (b + o), with o = (side - 3) / 2 for larger grids. For example,
    // side 5 and (1, 2) give 2*5 + 3 = 13. In smaller grids a and b are held at side - 1, so side
    // 2 and (2, 2) give 1*2 + 1 = 3.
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
            // Arguments a and b, then a marker. The stub must pop exactly the two arguments, which
            // leaves EspDelta at 8 and the marker on top.
            entry.stack = {static_cast<uint32_t>(c.a), static_cast<uint32_t>(c.b), 0x77777777};
            const uint32_t first = Host::MapMenu::GridEntryFirstNext, second = Host::MapMenu::GridEntrySecondNext;
            Exit out = RunSite(kCode, entry, {first, second});
            ASSERT_TRUE(out.caught) << out.Describe();
            EXPECT_EQ(out.where, before < 9 ? first : second);
            EXPECT_EQ(out.regs.eax, 0x10000 + c.index * 8);
            // ecx leaves holding b. eax holds the entry's address, and every other register must
            // come back unchanged.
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

#include "fakes/HostMenus.h"
#include "fakes/LocalMapRedraw.h"
#include "model/Tile.h"

namespace {

using HostSim::LocalMapRedraw::Redraws;

constexpr uint32_t kSites[] = {0x5B7882, 0x5B85EC};

struct LocalMapRedrawCase {
    uint32_t gridSide;
    int32_t mode;
    uint8_t switchBefore, switchDuring;
    std::vector<uint32_t> firstPassEntries;  // the nine of the first site
};

// During the redraw both sites begin with E9 (jmp) and the window side is 3. Afterwards the
// original E8 (call) bytes, GridSide, the switch and the menu's tile at +0x64 are all back.
TEST_F(LocalMapGridHook, OneRedrawIntoTheTileWithTheSitesPatchedAndEverythingPutBack) {
    const LocalMapRedrawCase cases[] = {
        {5, 5, 0, 1, {6, 7, 8, 11, 12, 13, 16, 17, 18}},
        {3, -1, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {2, 0, 1, 0, {0, 1, 1, 2, 3, 3, 2, 3, 3}},
    };
    auto* menu = static_cast<uint8_t*>(HostSim::HostMenus::OpenMapMenu());
    Tile* own = *reinterpret_cast<Tile**>(menu + 0x64);
    Tile* worldMap = *reinterpret_cast<Tile**>(menu + 0x5C);
    const auto before0 = ScratchCode::BytesAt(kSites[0], 5), before1 = ScratchCode::BytesAt(kSites[1], 5);
    ASSERT_EQ(before0[0], 0xE8);
    ASSERT_EQ(before1[0], 0xE8);
    // A redraw makes 18 stub calls, one full cycle, so the counter is back at 0 after each case.
    LocalMapGridHook_Counter = 0;
    for (const LocalMapRedrawCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.gridSide << " mode " << c.mode);
        HostSim::LocalMapRedraw::Clear();
        HostSim::LocalMapRedraw::SetGrid(c.gridSide);
        *Host::LocalMap::GridSide = 7;
        *Host::LocalMap::RedrawSwitch = c.switchBefore;
        ASSERT_TRUE(ZEL::Menus::LocalMap::UpdateInTile(own, c.mode));
        ASSERT_EQ(Redraws().size(), 1u);
        const auto& redraw = Redraws()[0];
        EXPECT_EQ(redraw.target, own);
        EXPECT_EQ(redraw.side, 3u);
        EXPECT_EQ(redraw.redrawSwitch, c.switchDuring);
        for (int site = 0; site < 2; ++site) EXPECT_EQ(redraw.siteBytes[site][0], 0xE9);
        ASSERT_EQ(redraw.entries.size(), 18u);
        EXPECT_EQ(std::vector<uint32_t>(redraw.entries.begin(), redraw.entries.begin() + 9), c.firstPassEntries);
        // The second site's nine calls map the same window, so they repeat the first nine.
        EXPECT_EQ(std::vector<uint32_t>(redraw.entries.begin() + 9, redraw.entries.end()), c.firstPassEntries);
        EXPECT_EQ(ScratchCode::BytesAt(kSites[0], 5), before0);
        EXPECT_EQ(ScratchCode::BytesAt(kSites[1], 5), before1);
        EXPECT_EQ(*Host::LocalMap::GridSide, 7u);
        EXPECT_EQ(*Host::LocalMap::RedrawSwitch, c.switchBefore);
        EXPECT_EQ(*reinterpret_cast<Tile**>(menu + 0x64), own);
        EXPECT_EQ(LocalMapGridHook_Counter, 0u);
    }
    // An image tile is no local map: no redraw.
    HostSim::LocalMapRedraw::Clear();
    EXPECT_FALSE(ZEL::Menus::LocalMap::UpdateInTile(worldMap, 5));
    EXPECT_FALSE(ZEL::Menus::LocalMap::UpdateInTile(nullptr, 5));
    EXPECT_TRUE(Redraws().empty());
    // With the map menu closed, even its former own tile draws nothing.
    HostSim::HostMenus::Reset();
    EXPECT_FALSE(ZEL::Menus::LocalMap::UpdateInTile(own, 5));
    EXPECT_TRUE(Redraws().empty());
}

}  // namespace
