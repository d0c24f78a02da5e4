// UpdateLocalMap through the console: the map drawn into a HUD minimap and into
// an inventory tile through the borrowed map menu, the zoom's scale, and the
// components and menus that draw nothing.
#include <gtest/gtest.h>

#include <vector>

#include "MenuCommandFixture.h"
#include "fakes/HostMenus.h"
#include "fakes/LocalMapRedraw.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "harness/ScratchCode.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"

namespace {

using HostSim::LocalMapRedraw::Redraws;
using HostSim::LocalMapRedraw::RenderObject;

// The tile value the command reads as the minimap's zoom. It is set per case with Tiles::SetValue.
constexpr uint32_t kZoomTrait = 4050;
// Five bytes at each site are snapshotted in SetUp. Every command must leave them as they were.
constexpr uint32_t kSites[] = {0x5B7882, 0x5B85EC};

// Opens two menus: 1004, rooted at HUDMainMenu with a minimap child, and 1002, rooted at
// InventoryMenu with a localmap child and an image child named picture. Each map tile points at a
// render object owned here, so the scale the command writes can be read back.
class LocalMapCommand : public MenuCommandTest::Fixture {
protected:
    void SetUp() override {
        MenuCommandTest::Fixture::SetUp();
        using HostSim::Tiles::MakeTile;
        hud_ = MakeTile(nullptr, TileType::Menu, "HUDMainMenu");
        HostSim::UI::OpenMenu(HostSim::UI::MakeMenu(1004, hud_));
        minimap_ = MakeTile(hud_, TileType::First, "minimap");
        static_cast<HostSim::Tiles::Layout::Tile*>(minimap_)->renderObject = &minimapRender_;
        inventory_ = MakeTile(nullptr, TileType::Menu, "InventoryMenu");
        HostSim::UI::OpenMenu(HostSim::UI::MakeMenu(1002, inventory_));
        invMap_ = MakeTile(inventory_, TileType::First, "localmap");
        static_cast<HostSim::Tiles::Layout::Tile*>(invMap_)->renderObject = &invRender_;
        // An image tile, used to show that a tile of the wrong type draws nothing.
        MakeTile(inventory_, TileType::Image, "picture");
        HostSim::LocalMapRedraw::Clear();
        // Taken before any command runs, for ExpectHostAsBefore.
        for (int i = 0; i < 2; ++i) sitesBefore_[i] = ScratchCode::BytesAt(kSites[i], 5);
    }
    void TearDown() override {
        // Each open menu, reached through its root tile, goes through its first virtual slot with
        // 1 before the base fixture's TearDown runs.
        for (void* root : {hud_, inventory_}) {
            auto* menu = static_cast<HostSim::Tiles::Layout::Tile*>(root)->menu;
            reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(static_cast<HostSim::UI::Layout::Menu*>(menu)->vtable[0])(
                menu, 1);
        }
        MenuCommandTest::Fixture::TearDown();
    }
    // The host's code and data are as before: both sites, grid side, switch, the map menu's own tile.
    void ExpectHostAsBefore(uint8_t* mapMenu, void* ownTile, uint32_t side, uint8_t redrawSwitch) {
        for (int i = 0; i < 2; ++i) EXPECT_EQ(ScratchCode::BytesAt(kSites[i], 5), sitesBefore_[i]);
        EXPECT_EQ(*Host::LocalMap::GridSide, side);
        EXPECT_EQ(*Host::LocalMap::RedrawSwitch, redrawSwitch);
        EXPECT_EQ(*reinterpret_cast<void**>(mapMenu + 0x64), ownTile);
    }

    void* hud_ = nullptr;
    void* minimap_ = nullptr;
    void* inventory_ = nullptr;
    void* invMap_ = nullptr;
    RenderObject minimapRender_, invRender_;
    std::vector<uint8_t> sitesBefore_[2];
};

// The scale is the zoom with its fraction dropped, divided by 100, or 1.0 when the zoom is 0 or
// below. For example, 99.9 gives 99 and so 0.99, and 250.7 gives 2.5. The row without the trait
// must come first, since values set by SetValue carry over to later rows.
TEST_F(LocalMapCommand, TheMinimapIsDrawnAndScaledByItsZoom) {
    struct Case {
        const char* name;
        bool hasZoom;
        float zoom;
        float scale;
    } cases[] = {
        {"no zoom trait (first)", false, 0, 1.0f}, {"150 percent", true, 150.0f, 1.5f},
        {"zoom 0", true, 0.0f, 1.0f},              {"negative", true, -20.0f, 1.0f},
        {"truncated", true, 99.9f, 0.99f},         {"above 100", true, 250.7f, 2.5f},
    };
    // The minimap draws only while the map menu is open. Its own tile is captured so it can be
    // checked after every command.
    auto* mapMenu = static_cast<uint8_t*>(HostSim::HostMenus::OpenMapMenu());
    void* own = *reinterpret_cast<void**>(mapMenu + 0x64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hasZoom) HostSim::Tiles::SetValue(minimap_, kZoomTrait, c.zoom);
        // A preset of 7 shows any case where the command leaves the scale unwritten.
        minimapRender_.scale = 7.0f;
        HostSim::LocalMapRedraw::Clear();
        *Host::LocalMap::GridSide = 5;
        *Host::LocalMap::RedrawSwitch = 0;
        // Whatever GridSide held before, the redraw runs with side 3, and 5 is back afterwards.
        const Ran ran = Run(R"(UpdateLocalMap "minimap" 1004)");
        EXPECT_EQ(ran.result, 1.0);
        EXPECT_EQ(ran.echo, MenuCommandTest::Lines{});
        ASSERT_EQ(Redraws().size(), 1u);
        EXPECT_EQ(Redraws()[0].target, minimap_);
        EXPECT_EQ(Redraws()[0].side, 3u);
        EXPECT_EQ(Redraws()[0].redrawSwitch, 0);  // mode -1 by default: left alone
        // There are 18 entries because each of the two sites asks for nine.
        EXPECT_EQ(Redraws()[0].entries.size(), 18u);
        EXPECT_FLOAT_EQ(minimapRender_.scale, c.scale);
        ExpectHostAsBefore(mapMenu, own, 5, 0);
    }
}

// An inventory map tile needs the map menu open. Without it the result is 0, nothing is drawn and
// the render object keeps its scale.
TEST_F(LocalMapCommand, AnInventoryTileNeedsTheMapMenu) {
    // The map menu closed: 0, nothing drawn, the render object untouched.
    invRender_.scale = 7.0f;
    EXPECT_EQ(Run(R"(UpdateLocalMap "localmap" 1002)").result, 0.0);
    EXPECT_TRUE(Redraws().empty());
    EXPECT_EQ(invRender_.scale, 7.0f);

    auto* mapMenu = static_cast<uint8_t*>(HostSim::HostMenus::OpenMapMenu());
    void* own = *reinterpret_cast<void**>(mapMenu + 0x64);
    struct Case {
        const char* line;
        double result;
        bool drawn;
        // An omitted mode leaves the switch at 1, mode 5 gives 1 and mode 0 gives 0. A missing or
        // image tile gives 0, and a menu that is not open leaves the preset.
        uint8_t switchDuring;  // the switch stands at 1 before each
    } cases[] = {
        {R"(UpdateLocalMap "localmap" 1002)", 1, true, 1},
        {R"(UpdateLocalMap "localmap" 1002 5)", 1, true, 1},
        {R"(UpdateLocalMap "localmap" 1002 0)", 1, true, 0},
        {R"(UpdateLocalMap "picture" 1002)", 0, false, 0},   // an image tile
        {R"(UpdateLocalMap "nowhere" 1002)", 0, false, 0},
        {R"(UpdateLocalMap "localmap" 1008)", MenuCommandTest::kPreset, false, 0},  // the menu is not open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        HostSim::LocalMapRedraw::Clear();
        *Host::LocalMap::GridSide = 4;
        *Host::LocalMap::RedrawSwitch = 1;
        // Reset every row so that row 369 can show the undrawn cases left the scale alone.
        invRender_.scale = 7.0f;
        EXPECT_EQ(Run(c.line).result, c.result);
        ASSERT_EQ(Redraws().size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            EXPECT_EQ(Redraws()[0].target, invMap_);
            EXPECT_EQ(Redraws()[0].redrawSwitch, c.switchDuring);
            // localmap has no zoom value, so the scale falls back to 1.0.
            EXPECT_EQ(invRender_.scale, 1.0f);  // no zoom
        } else {
            EXPECT_EQ(invRender_.scale, 7.0f);
        }
        // Side 4 and switch 1, set before the row, must be restored whether or not a redraw ran.
        ExpectHostAsBefore(mapMenu, own, 4, 1);
    }
}

}  // namespace
