#pragma once
// The tile systems' fixture: host tiles under a menu of type 1002 whose row has
// not seen it open, the tile engine's rows in (a dying tile reaches the manager),
// and every system gone with its tiles at the end.
#include <gtest/gtest.h>

#include <vector>

#include "MenuInfo.h"
#include "TileSysManager.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "model/Menu.h"
#include "model/Tile.h"

namespace TileSystemsTest {

namespace Sim = HostSim::Tiles;
namespace Systems = ZEL::TileSysManager;
using ZEL::Menus::MenuEventType;

constexpr uint32_t kScrollOutput = 4019, kDragOutput = 4023, kColumn = 4027, kRow = 4028;

class TileSystems : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        TileTest::InstallTileEngine();  // a dying tile reaches the manager through the destructor's row
        HostSim::UI::Reset();
        info_ = ZEL::Menus::FindMenuInfoByType(kType);
        ASSERT_NE(info_, nullptr);
        info_->lastOpened = nullptr;
        root_ = Make(nullptr, "menu", TileType::Menu);
        menu_ = HostSim::UI::MakeMenu<Menu>(kType, root_);
    }
    void TearDown() override {
        HostTreeTest::TearDown();  // the tiles go first, with their systems
        EXPECT_TRUE(Systems::Systems().empty());
        HostSim::UI::Reset();
    }
    bool Event(MenuEventType event, Tile* tile = nullptr) {
        const uint32_t params[2] = {0, reinterpret_cast<uint32_t>(tile)};
        return Systems::HandleEvent(event, info_, params);
    }
    // The program's writes of a trait, in order.
    static std::vector<float> Writes(const void* tile, uint32_t trait) {
        std::vector<float> writes;
        for (const Sim::Call& call : Sim::Calls())
            if (call.function == "SetFloat" && call.object == tile && call.trait == trait) writes.push_back(call.args[0]);
        return writes;
    }
    static constexpr uint32_t kType = 1002;
    ZEL::Menus::MenuInfo* info_ = nullptr;
    Tile* root_ = nullptr;
    Menu* menu_ = nullptr;
};

}  // namespace TileSystemsTest
