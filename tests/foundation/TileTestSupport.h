#pragma once
// A fixture for tile tests: the host image ready, the host heap checked for
// leaks and bad frees, host trees built with the simulator's helpers freed at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "image/HostImage.h"
#include "model/Tile.h"

namespace TileTest {

// What a host that reads an object's offsets finds there.
template <typename T = uint32_t>
T At(const void* object, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(object) + offset, sizeof(T));
    return value;
}

class HostTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        HostSim::Heap::Reset();
        HostSim::Tiles::ClearCalls();
        liveBefore_ = HostSim::Heap::LiveBlocks();
    }
    void TearDown() override {
        for (Tile* root : roots_) HostSim::Tiles::DestroyTile(root);
        EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), liveBefore_) << "a host-heap block leaked";
    }
    // A host tile; a tile without parent is a root, destroyed with its tree at the end.
    Tile* Make(Tile* parent, const char* name, uint32_t type = 901) {
        Tile* tile = HostSim::Tiles::MakeTile(parent, type, name);
        if (!parent) roots_.push_back(tile);
        return tile;
    }
    size_t liveBefore_ = 0;
    std::vector<Tile*> roots_;
};

}  // namespace TileTest
