/*
 * Checks the tile id registry in one case, since it is module state that lasts across cases. Ids
 * are handed out from 1100 in the order tiles first ask for one. Asking again for the same tile
 * returns its id, and the tile gets the HasTileID flag bit. Lookups of ids never handed out return
 * null, and a destroyed tile's id goes to the next new tile before any fresh id is used.
 */
#include <gtest/gtest.h>

#include "TileIdRegistry.h"
#include "fakes/Tiles.h"
#include "foundation/TileTestSupport.h"
#include "host/HostConstants.h"

namespace {

using namespace ZEL::TileSysManager;

// The registry is module state: its story is one test.
class TileIds : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        TileTest::InstallTileEngine();
    }
    void TearDown() override {
        HostTreeTest::TearDown();
    }
};

TEST_F(TileIds, IdsFrom1100AreReusedAfterTheTileDies) {
    Tile* root = Make(nullptr, "root");
    Tile* first = Make(root, "first");
    Tile* second = Make(root, "second");
    EXPECT_EQ(GetTileID(first), 1100u);
    EXPECT_EQ(TileTest::At<uint8_t>(first, 0x07) & TileFlag::HasTileID, TileFlag::HasTileID);
    EXPECT_EQ(GetTileID(second), 1101u);
    EXPECT_EQ(GetTileID(first), 1100u);  // asked again: same id, no new entry
    EXPECT_EQ(GetTileByID(1100), first);
    EXPECT_EQ(GetTileByID(1101), second);
    EXPECT_EQ(GetTileByID(1102), nullptr);
    EXPECT_EQ(GetTileByID(5000), nullptr);
    EXPECT_EQ(GetTileByID(99), nullptr);

    HostSim::Tiles::DestroyTile(first);  // the destructor drops its id
    EXPECT_EQ(GetTileByID(1100), nullptr);
    Tile* third = Make(root, "third");
    EXPECT_EQ(GetTileID(third), 1100u);
    EXPECT_EQ(GetTileByID(1100), third);
    Tile* fourth = Make(root, "fourth");
    // 1101 is still held by second, so once 1100 has been reused the next fresh id is 1102.
    EXPECT_EQ(GetTileID(fourth), 1102u);
    // A null tile gets 0, which is below the id range.
    EXPECT_EQ(GetTileID(nullptr), 0u);
}

}  // namespace
