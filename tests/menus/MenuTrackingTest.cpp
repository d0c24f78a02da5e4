// Menus that open, switch, close and reload, reported through the host's own
// routines at the 17 tracking sites to script handlers (one script per event, so
// a call names its event by the script's form id).
#include <gtest/gtest.h>

#include "EventHandlers.h"
#include "MenuInfo.h"
#include "fakes/GameData.h"
#include "menus/MenuFixFixture.h"

namespace MenuFixTest {
namespace {

namespace Flow = HostSim::MenuFlow;
using ZEL::Menus::FindMenuInfoByType;

constexpr uint32_t kOpened = 0x01002005, kClosed = 0x01002006, kReloaded = 0x01002007;

class MenuTracking : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        HostSim::GameData::Answer().playerSlot198 = false;
        for (uint32_t type : {1002u, 1003u, 1022u, 1023u, 1051u, 1040u}) Listen(type);
    }
    void Listen(uint32_t type) {
        const std::pair<const char*, uint32_t> events[] = {{"OnOpen", kOpened}, {"OnClose", kClosed},
                                                           {"OnReload", kReloaded}};
        for (const auto& [name, id] : events)
            ASSERT_TRUE(ZEL::Menus::EventHandlers::AddHandler(name, Handler(DefineScript(id, {kInt}), type)));
    }
    static std::string Opened(uint32_t type) { return "#01002005 (" + std::to_string(type) + ")"; }
    static std::string Closed(uint32_t type) { return "#01002006 (" + std::to_string(type) + ")"; }
    std::vector<std::string> Heard() {
        std::vector<std::string> calls = ScriptCalls();
        HostSim::FunctionScripts::ClearCalls();
        return calls;
    }
    using Calls = std::vector<std::string>;
};

TEST_F(MenuTracking, OpenSwitchTabsAndClose) {
    Flow::Show(1002);
    EXPECT_EQ(Heard(), Calls{Opened(1002)});
    EXPECT_EQ(Flow::Top(), 1002u);
    Flow::SwitchTab(10);  // the inventory's own tab
    EXPECT_EQ(Heard(), Calls{});
    Flow::SwitchTab(11);
    EXPECT_EQ(Heard(), (Calls{Closed(1002), Opened(1022)}));
    EXPECT_EQ(Flow::Top(), 1022u);
    Flow::SwitchTab(12);
    EXPECT_EQ(Heard(), (Calls{Closed(1022), Opened(1023)}));
    for (uint32_t outside : {8u, 13u, 0u})
        Flow::SwitchTab(outside);
    EXPECT_EQ(Heard(), Calls{});
    EXPECT_EQ(Flow::Top(), 1023u);
    Flow::Show(0);  // the top one shown again
    EXPECT_EQ(Heard(), Calls{Opened(1023)});
    Flow::CloseTop();
    EXPECT_EQ(Heard(), Calls{Closed(1023)});
    EXPECT_EQ(Flow::Describe(), "none");
}

TEST_F(MenuTracking, ARequestWhileMenusAreShownSwitchesUnlessThePlayerRefuses) {
    Flow::Request(1002);  // no menu shown: the menu is shown
    EXPECT_EQ(Heard(), Calls{Opened(1002)});
    Flow::Request(1003);
    EXPECT_EQ(Heard(), (Calls{Closed(1002), Opened(1003)}));
    EXPECT_EQ(Flow::Describe(), "1003 (top 1003)");
    HostSim::GameData::Answer().playerSlot198 = true;
    Flow::Request(1022);
    EXPECT_EQ(Heard(), Calls{});
    EXPECT_EQ(Flow::Top(), 1003u);
    const auto asked = HostSim::GameData::CallsOf("Reference::Slot198");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().args, std::vector<uint32_t>{0});
}

TEST_F(MenuTracking, MenusThatOpenAndCloseThemselves) {
    for (int which = 1; which <= 4; ++which) {
        SCOPED_TRACE(which);
        Flow::SelfOpen(which, 1040);
        EXPECT_EQ(Heard(), Calls{Opened(1040)});
        EXPECT_EQ(HostSim::MenuFixes::Events(), std::vector<std::string>{"after a menu opened"});
        HostSim::MenuFixes::ClearEvents();
        Flow::SelfClose(which);
        EXPECT_EQ(Heard(), Calls{Closed(1040)});
        EXPECT_EQ(HostSim::MenuFixes::Events(), std::vector<std::string>{"after a menu closed"});
        HostSim::MenuFixes::ClearEvents();
        EXPECT_EQ(Flow::Describe(), "none");
    }
}

TEST_F(MenuTracking, AnActivationWhileOpeningSetsTheLastOpenedMenu) {
    ZEL::Menus::MenuInfo* info = FindMenuInfoByType(1003);
    ASSERT_NE(info, nullptr);
    info->lastOpened = nullptr;
    for (uint32_t state : {0u, 1u, 5u}) Flow::Activate(1003, state);
    EXPECT_EQ(Heard(), Calls{});
    EXPECT_EQ(info->lastOpened, nullptr);
    Flow::Activate(1003, 4);
    EXPECT_EQ(Heard(), Calls{Opened(1003)});
    EXPECT_EQ(info->lastOpened, Flow::MenuOf(1003));
    info->lastOpened = nullptr;
}

TEST_F(MenuTracking, ReloadDestroyHideAndLeave) {
    Flow::Show(1002);
    Flow::Show(1003);
    Heard();
    Flow::Reload(1002);
    EXPECT_EQ(Heard(), Calls{"#01002007 (1002)"});
    Flow::Destroy(1003);
    EXPECT_EQ(Heard(), Calls{Closed(1003)});
    Flow::Hide(1002);
    EXPECT_EQ(Heard(), Calls{Closed(1002)});
    // A menu without its root tile is left alone.
    auto* menu = static_cast<Menu*>(Flow::MenuOf(1022));
    Tile* root = menu->tile;
    menu->tile = nullptr;
    Flow::Hide(1022);
    menu->tile = root;
    EXPECT_EQ(Heard(), Calls{});
    // Leaving the menus reports the top one while +0xE0 or +0xE4 says menus are up.
    struct Case {
        uint32_t shown, starting;
        bool heard;
    } cases[] = {{1, 0, true}, {0, 1, true}, {0, 0, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shown << " " << c.starting);
        Flow::Show(1023);
        Heard();
        HostSim::UI::Manager().menuShown = c.shown;
        HostSim::UI::Manager().menuStarting = c.starting;
        Flow::LeaveMenus();
        EXPECT_EQ(Heard(), c.heard ? Calls{Closed(1023)} : Calls{});
        EXPECT_EQ(Flow::Describe(), "none");
        HostSim::UI::Manager().menuStarting = 0;
    }
}

TEST_F(MenuTracking, ATypeWithoutARowReportsNothing) {
    Flow::Show(1029);
    Flow::SwitchTab(11);
    Flow::CloseTop();
    EXPECT_EQ(Heard(), (Calls{Opened(1022), Closed(1022)}));  // 1029 has no row
}

}  // namespace
}  // namespace MenuFixTest
