#pragma once
// A fixture for tile tests: the host image ready, the host heap checked for
// leaks and bad frees, host trees built with the simulator's helpers freed at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/Tile.h"
#include "support/HeapCheckedTest.h"

namespace TileTest {

// The tile engine's patches, written into this test process once (they stay, as
// in the game): a dying tile then gives up its id through the program's hook.
void InstallTileEngine();
// The game's own binding and registration, the console quiet: the console finds the
// commands in the extender's table as a script would.
void RegisterGameCommands();

// What a host that reads an object's offsets finds there.
template <typename T = uint32_t>
T At(const void* object, size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(object) + offset, sizeof(T));
    return value;
}

class HostTreeTest : public HeapCheckedTest {
protected:
    void SetUp() override {
        HeapCheckedTest::SetUp();
        HostSim::Tiles::ClearCalls();
    }
    void TearDown() override {
        for (Tile* root : roots_) HostSim::Tiles::DestroyTile(root);
        HeapCheckedTest::TearDown();
    }
    // A host tile; a tile without parent is a root, destroyed with its tree at the end.
    Tile* Make(Tile* parent, const char* name, uint32_t type = TileType::First) {
        Tile* tile = HostSim::Tiles::MakeTile(parent, type, name);
        if (!parent) roots_.push_back(tile);
        return tile;
    }
    std::vector<Tile*> roots_;
};

}  // namespace TileTest
