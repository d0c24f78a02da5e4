// Menus that open, switch, close and reload, reported through the host's own
// routines at the 17 tracking sites to script handlers (one script per event, so
// a call names its event by the script's form id).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "EventHandlers.h"
#include "MenuInfo.h"
#include "fakes/GameData.h"
#include "host/GameAddresses.h"
#include "harness/ScratchCode.h"
#include "host/HostConstants.h"
#include "menus/MenuFixFixture.h"
#include "patch/HookSite.h"

namespace MenuFixTest {
namespace {

namespace Flow = HostSim::MenuFlow;
using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::RunSite;
using ZEL::Menus::FindMenuInfoByType;

// Form ids of the three listening scripts, one per event; a recorded call names its event by this
// id, printed as eight hex digits after a hash.
constexpr uint32_t kOpened = 0x01002005, kClosed = 0x01002006, kReloaded = 0x01002007;

// Tracking tests run against the host's menu flow. SetUp makes the player's Slot198 answer false
// and hangs the three scripts on six menu types, so each test starts with those types heard and
// the others silent.
class MenuTracking : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // With false, a request made while menus are shown switches menus instead of being refused
        // (see the test that sets it true).
        HostSim::GameData::Answer().playerSlot198 = false;
        // 1029 is left out, and it has no row at all; the last test relies on that.
        for (uint32_t type : {1002u, 1003u, 1022u, 1023u, 1051u, 1040u}) Listen(type);
    }
    // Adds one handler per event for the type, each on a script defined with one int argument,
    // which the recorded call prints as the menu type.
    void Listen(uint32_t type) {
        const std::pair<const char*, uint32_t> events[] = {{"OnOpen", kOpened}, {"OnClose", kClosed},
                                                           {"OnReload", kReloaded}};
        for (const auto& [name, id] : events)
            ASSERT_TRUE(ZEL::Menus::EventHandlers::AddHandler(name, Handler(DefineScript(id, {kInt}), type)));
    }
    // The text a recorded call has: the script's id, then its argument in brackets, e.g.
    // Opened(1002) gives "#01002005 (1002)".
    static std::string Opened(uint32_t type) { return "#01002005 (" + std::to_string(type) + ")"; }
    static std::string Closed(uint32_t type) { return "#01002006 (" + std::to_string(type) + ")"; }
    // Takes the recorded calls and clears them, so each expectation sees only what the steps since
    // the last Heard raised.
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
    // Tab 10 belongs to the inventory, already on top, so switching to it reports nothing.
    Flow::SwitchTab(10);  // the inventory's own tab
    EXPECT_EQ(Heard(), Calls{});
    Flow::SwitchTab(11);
    EXPECT_EQ(Heard(), (Calls{Closed(1002), Opened(1022)}));
    EXPECT_EQ(Flow::Top(), 1022u);
    Flow::SwitchTab(12);
    EXPECT_EQ(Heard(), (Calls{Closed(1022), Opened(1023)}));
    // Only tabs 9 to 12 map to a menu (see the per-site cases); 8, 13 and 0 leave the top menu and
    // report nothing.
    for (uint32_t outside : {8u, 13u, 0u})
        Flow::SwitchTab(outside);
    EXPECT_EQ(Heard(), Calls{});
    EXPECT_EQ(Flow::Top(), 1023u);
    // Type 0 shows the current top again; it is reported as opened with no close before it.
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
    // The player now refuses, so the next request neither closes 1003 nor opens 1022.
    HostSim::GameData::Answer().playerSlot198 = true;
    Flow::Request(1022);
    EXPECT_EQ(Heard(), Calls{});
    EXPECT_EQ(Flow::Top(), 1003u);
    const auto asked = HostSim::GameData::CallsOf("Reference::Slot198");
    ASSERT_FALSE(asked.empty());
    // The question put to the player carries the single argument 0.
    EXPECT_EQ(asked.back().args, std::vector<uint32_t>{0});
}

TEST_F(MenuTracking, MenusThatOpenAndCloseThemselves) {
    // Four host paths by which a menu opens and closes itself; each must report its event and also
    // run the matching after-open or after-close step.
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
    // Cleared first so the expectations see only what Activate sets.
    info->lastOpened = nullptr;
    // Only state 4 counts as opening; 0, 1 and 5 neither report nor set lastOpened.
    for (uint32_t state : {0u, 1u, 5u}) Flow::Activate(1003, state);
    EXPECT_EQ(Heard(), Calls{});
    EXPECT_EQ(info->lastOpened, nullptr);
    Flow::Activate(1003, 4);
    EXPECT_EQ(Heard(), Calls{Opened(1003)});
    EXPECT_EQ(info->lastOpened, Flow::MenuOf(1003));
    // The record is looked up by type and outlives this test, so its field is put back.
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
    // With the root tile taken away Hide must report nothing; the tile is restored before any
    // expectation, so a failure cannot leave the menu broken for later steps.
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
        // menuStarting is cleared after each case; menuShown is set anew by the next one.
        HostSim::UI::Manager().menuStarting = 0;
    }
}

// Each tracking row entered at its site as the host enters it, with the inventory
// (1002) on top: the events it raises, the registers and stack its covered
// instructions leave, every other register kept, and where the host goes on (the
// call rows back after their call, through the host function they stood for).
TEST_F(MenuTracking, EachRowAtItsSite) {
    namespace H = HostSim::Harness;
    // A jump row's stack gets this address as its return address, and the single nop written there
    // gives RunSite an instruction to stop at.
    constexpr uint32_t kCaller = kScratch + 0x100;  // where a jump row's host function returns
    ZEL::Patch::WriteNops(kCaller, 1);
    auto word = [](const void* p) { return reinterpret_cast<uint32_t>(p); };
    auto menu = [](uint32_t type) { return static_cast<Menu*>(Flow::MenuOf(type)); };
    // The player object that the request row expects in ecx.
    const uint32_t player = word(*Host::Player::Instance);
    // Distinct values per register, so a register changed or swapped by a row shows up in keeps.
    const H::Registers kept = {.eax = 0xA0A0, .ecx = 0xC0C0, .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xBEBE,
                               .esi = 0x5151, .edi = 0xD1D1};
    struct Case {
        const char* name;
        uint32_t site;
        std::function<void(Entry&)> enter;  // on top of `kept` and a stack of four marks
        uint32_t goesOn;
        Calls heard;
        std::function<void(const Exit&)> check;
        std::vector<std::string> hostEvents = {};
    };
    // Compares each named register on exit with its entry value in kept, through pointers to
    // members.
    auto keeps = [&](const Exit& out, std::initializer_list<uint32_t H::Registers::*> fields) {
        for (uint32_t H::Registers::*field : fields) EXPECT_EQ(out.regs.*field, kept.*field);
    };
    using R = H::Registers;
    const Case cases[] = {
        {"a menu asked for while menus are shown", 0x583A4B, [&](Entry& e) { e.regs.ecx = player, e.regs.edi = 1022; },
         0x583A59, {Closed(1002), Opened(1022)},
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.edi, 1022u);
             // The handler asked, then the covered call asked again.
             EXPECT_EQ(HostSim::GameData::CallsOf("Reference::Slot198").size(), 2u);
             // The low byte of eax is the player's false answer, and the test of it leaves ZF set.
             EXPECT_EQ(out.regs.eax & 0xFF, 0u);  // the player's answer, tested
             EXPECT_TRUE(out.eflags & H::kZF);
             EXPECT_EQ(out.EspDelta(), 0);
             keeps(out, {&R::ebx, &R::ebp, &R::esi});
         }},
        {"no type asked for", 0x583A4B, [&](Entry& e) { e.regs.ecx = player, e.regs.edi = 0; }, 0x583A59, {},
         [&](const Exit& out) { EXPECT_EQ(out.EspDelta(), 0); }},
        {"the magic tab", 0x5A68FF, [](Entry& e) { e.stack[2] = 11; }, 0x5A6906, {Closed(1002), Opened(1022)},
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.eax, 11u);
             // 11 against 9 is above, so ZF and CF are both clear; tab 9 sets ZF (equal) and tab 5
             // sets CF (below).
             EXPECT_EQ(out.eflags & (H::kZF | H::kCF), 0u);  // cmp eax, 9: above
             keeps(out, {&R::ecx, &R::edx, &R::ebx, &R::ebp, &R::esi, &R::edi});
         }},
        {"the inventory's own tab", 0x5A68FF, [](Entry& e) { e.stack[2] = 10; }, 0x5A6906, {},
         [](const Exit& out) { EXPECT_EQ(out.regs.eax, 10u); }},
        {"the stats tab, the first", 0x5A68FF, [](Entry& e) { e.stack[2] = 9; }, 0x5A6906, {Closed(1002), Opened(1003)},
         [](const Exit& out) { EXPECT_TRUE(out.eflags & H::kZF); }},
        {"no tab", 0x5A68FF, [](Entry& e) { e.stack[2] = 5; }, 0x5A6906, {},
         [](const Exit& out) { EXPECT_TRUE(out.eflags & H::kCF); }},
        {"a menu shown by type", 0x583AE3, [](Entry& e) { e.regs.edi = 1023; }, 0x583AFC, {Opened(1023)},
         [&](const Exit& out) {
             auto* root = reinterpret_cast<Tile*>(HostSim::UI::Manager().menuRoot);
             // Showing by type writes the type as a float into the menu root's TopMenuType trait.
             EXPECT_EQ(root->GetFloat(TileTrait::TopMenuType), 1023.0f);
             EXPECT_EQ(out.regs.edi, 1023u);
             keeps(out, {&R::ebx, &R::ebp, &R::esi});
             EXPECT_EQ(out.EspDelta(), 0);
         }},
        {"the top menu shown again", 0x583AE3, [](Entry& e) { e.regs.edi = 0; }, 0x583AFC, {Opened(1002)}, nullptr},
        {"the top menu closed", 0x583B59, nullptr, 0x583B5F, {Closed(1002)},
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.ecx, kept.esi);
             // Two words pushed, 1 above 0, with the closing menu moved from esi into ecx.
             EXPECT_EQ(out.EspDelta(), -8);
             EXPECT_EQ(out.stack[0], 1u);
             EXPECT_EQ(out.stack[1], 0u);
             keeps(out, {&R::eax, &R::edx, &R::ebx, &R::ebp, &R::esi, &R::edi});
         }},
        {"Menu::Activate while opening", 0x585190,
         [&](Entry& e) {
             menu(1003)->state = 4;
             e.regs.ecx = word(menu(1003));
         },
         0x585198, {Opened(1003)},
         [&](const Exit& out) {
             EXPECT_EQ(FindMenuInfoByType(1003)->lastOpened, menu(1003));
             EXPECT_EQ(out.regs.esi, word(menu(1003)));
             // Four words pushed: edi and esi saved first, then 1 and 0, so stack[0] is the last
             // push.
             EXPECT_EQ(out.EspDelta(), -16);
             EXPECT_EQ(out.stack[0], 0u);
             EXPECT_EQ(out.stack[1], 1u);
             EXPECT_EQ(out.stack[2], kept.edi);
             EXPECT_EQ(out.stack[3], kept.esi);
             keeps(out, {&R::eax, &R::edx, &R::ebx, &R::ebp, &R::edi});
             FindMenuInfoByType(1003)->lastOpened = nullptr;
         }},
        {"Menu::Activate otherwise", 0x585190,
         [&](Entry& e) {
             // The covered instructions run whatever the state; only the event and lastOpened
             // depend on state 4.
             menu(1003)->state = 0;
             e.regs.ecx = word(menu(1003));
         },
         0x585198, {}, [](const Exit& out) { EXPECT_EQ(out.EspDelta(), -16); }},
        {"a menu reloaded", 0x5866CC, [](Entry& e) { e.regs.eax = 1002; }, 0x5866D2,
         {"#01002007 (1002)"},
         [&](const Exit& out) {
             // Net -4: the caller's argument is released (+4), then 1 and the reloaded type are
             // pushed (-8).
             EXPECT_EQ(out.EspDelta(), 4 - 8);  // its argument released, then two pushed
             EXPECT_EQ(out.stack[0], 1u);
             EXPECT_EQ(out.stack[1], 1002u);
             keeps(out, {&R::ecx, &R::edx, &R::ebx, &R::ebp, &R::esi, &R::edi});
         }},
        {"a menu destroyed", 0x591BAF, [&](Entry& e) { e.regs.ecx = word(menu(1002)); }, 0x591BB4, {Closed(1002)},
         [&](const Exit& out) {
             const uint32_t table = *reinterpret_cast<const uint32_t*>(menu(1002));
             EXPECT_EQ(out.regs.eax, table);
             // edx gets the class table's entry at byte 0x34, that is index 13, read through eax,
             // which holds the table.
             EXPECT_EQ(out.regs.edx, reinterpret_cast<const uint32_t*>(table)[0x34 / 4]);
             EXPECT_EQ(out.EspDelta(), 0);
             keeps(out, {&R::ebx, &R::ebp, &R::esi, &R::edi});
         }},
        {"a menu hidden", 0x585330, [&](Entry& e) { e.regs.ecx = word(menu(1002)); }, 0x585335, {Closed(1002)},
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.esi, word(menu(1002)));
             EXPECT_EQ(out.EspDelta(), -12);
             EXPECT_EQ(out.stack[0], kept.esi);
             EXPECT_EQ(out.stack[1], kept.ebx);
             // The pushes run ecx, ebx, esi, matching the bytes laid in the next test, so esi lies
             // lowest and the menu highest.
             EXPECT_EQ(out.stack[2], word(menu(1002)));
             keeps(out, {&R::eax, &R::edx, &R::ebx, &R::ebp, &R::edi});
         }},
        {"leaving the menus", 0x57CEE0, [&](Entry& e) { e.regs.ecx = word(&HostSim::UI::Manager()); }, 0x57CEEA,
         {Closed(1002)},
         [&](const Exit& out) {
             EXPECT_EQ(out.regs.ebx, word(&HostSim::UI::Manager()));
             // The row leaves 9 in edi and the manager in ebx, after pushing ebx, esi and edi in
             // that order.
             EXPECT_EQ(out.regs.edi, 9u);
             EXPECT_EQ(out.EspDelta(), -12);
             EXPECT_EQ(out.stack[0], kept.edi);
             EXPECT_EQ(out.stack[1], kept.esi);
             EXPECT_EQ(out.stack[2], kept.ebx);
             keeps(out, {&R::eax, &R::edx, &R::ebp, &R::esi});
         }},
    };
    // Each case starts with the inventory shown and the recorders cleared, so the Slot198 count of
    // 2 above comes from that case alone; Flow::Reset clears any menus it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Flow::Show(1002);
        Heard();
        HostSim::GameData::ClearCalls();
        Entry entry;
        entry.regs = kept;
        // Four mark words, so that moved or overwritten stack words show up in out.stack.
        entry.stack = {0x57AC0, 0x57AC4, 0x57AC8, 0x57ACC};
        if (c.enter) c.enter(entry);
        Exit out = RunSite(c.site, entry, {c.goesOn});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.where, c.goesOn);
        EXPECT_EQ(Heard(), c.heard);
        if (c.check) c.check(out);
        Flow::Reset();
    }
    // The rows that stand for a host function go on into it: a jump row's returns to
    // the host's caller, a call row's back after the call.
    struct Into {
        uint32_t site;
        bool call, opened;
    } intos[] = {{0x593365, false, true}, {0x5D4250, false, true}, {0x5D041A, true, true}, {0x5CEA14, true, true},
                 {0x5FB41C, true, false}, {0x5FB586, true, false}, {0x5FB6D1, true, false}, {0x5FB615, true, false}};
    for (const Into& c : intos) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.site);
        Flow::Show(1002);
        Heard();
        HostSim::MenuFixes::ClearEvents();
        Entry entry;
        entry.regs = kept;
        // A jump row's host function returns through the first stack word, so that word is
        // kCaller; a call row's first word is only a mark.
        entry.stack = {c.call ? 0x57AC0u : kCaller, 0x57AC4};
        // A call row comes back past its five-byte call with esp as it was, while a jump row pops
        // the return address, hence the delta of 4.
        const uint32_t back = c.call ? c.site + 5 : kCaller;
        Exit out = RunSite(c.site, entry, {back});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.where, back);
        EXPECT_EQ(out.EspDelta(), c.call ? 0 : 4);
        // The first four rows report an open, the last four a close, each followed by the matching
        // after-step.
        EXPECT_EQ(Heard(), c.opened ? Calls{Opened(1002)} : Calls{Closed(1002)});
        EXPECT_EQ(HostSim::MenuFixes::Events(),
                  std::vector<std::string>{c.opened ? "after a menu opened" : "after a menu closed"});
        keeps(out, {&R::ebx, &R::ebp, &R::esi, &R::edi});
        Flow::Reset();
    }
}

// Without an OnClose script the hiding site's stub goes on at once: the state the
// host's own instructions leave there, its flags as it had them. A script for
// another menu type brings the handler back, which calls nothing for this one.
TEST_F(MenuTracking, AMenuHiddenWithoutAnOnCloseScriptGoesOnAsTheHostsOwnCode) {
    namespace H = HostSim::Harness;
    Script* closed = DefineScript(kClosed, {kInt});
    // Removes every OnClose handler that SetUp added, so the hiding site has no script to call.
    for (uint32_t type : {1002u, 1003u, 1022u, 1023u, 1051u, 1040u})
        ASSERT_TRUE(ZEL::Menus::EventHandlers::RemoveHandler("OnClose", Handler(closed, type)));
    // The word holding the number of OnClose scripts, checked as 0 and then 1 below.
    const volatile uint32_t* scripts = ZEL::Menus::HandlerCountWord(ZEL::Menus::OnClose);
    ASSERT_NE(scripts, nullptr);
    Flow::Show(1002);
    Heard();
    // The five bytes the hiding site covers, laid as plain code so that running them gives the
    // host's own result to compare against.
    ScratchCode::Lay(kScratch, {0x51, 0x53, 0x56, 0x8B, 0xF1});  // push ecx ; push ebx ; push esi ; mov esi, ecx
    const uint32_t hidden = reinterpret_cast<uint32_t>(Flow::MenuOf(1002));
    for (uint32_t count : {0u, 1u}) {
        if (count) {
            // The second pass adds a script for 1003 only, so the handler runs but must call
            // nothing for the hidden 1002.
            ASSERT_TRUE(ZEL::Menus::EventHandlers::AddHandler("OnClose", Handler(closed, 1003)));
        }
        EXPECT_EQ(*scripts, count);
        // 0x202 sets only bit 1, which always reads as set, and IF; the second value also sets
        // every tested arithmetic flag, so a flag lost or set by the stub shows either way.
        for (uint32_t flags : {0x202u, 0x202u | H::kCF | H::kPF | H::kZF | H::kSF | H::kOF}) {
            SCOPED_TRACE(::testing::Message() << count << " scripts, flags " << flags);
            Entry entry;
            entry.regs = {.eax = 0xA0A0, .ecx = hidden, .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xBEBE, .esi = 0x5151,
                          .edi = 0xD1D1};
            entry.eflags = flags;
            entry.stack = {0x57AC0, 0x57AC4, 0x57AC8, 0x57ACC};
            // One value on the x87 stack, which must come through the stub unchanged.
            entry.x87 = {1.25};
            Exit host = RunSite(kScratch, entry, {kScratch + 5});
            Exit out = RunSite(Host::MenuTracking::Hide, entry, {Host::MenuTracking::HideGoOn});
            ASSERT_TRUE(host.caught && out.caught) << host.Describe() << out.Describe();
            // Every register is compared bytewise with the bare instructions' result.
            EXPECT_EQ(std::memcmp(&out.regs, &host.regs, sizeof out.regs), 0) << out.Describe() << host.Describe();
            EXPECT_EQ(out.eflags & H::kArithmeticFlags, host.eflags & H::kArithmeticFlags);
            EXPECT_EQ(out.EspDelta(), host.EspDelta());
            EXPECT_EQ(out.stack, host.stack);
            EXPECT_EQ(out.x87, host.x87);
            EXPECT_EQ(Heard(), Calls{});
        }
    }
    Flow::Reset();
}

TEST_F(MenuTracking, ATypeWithoutARowReportsNothing) {
    Flow::Show(1029);
    Flow::SwitchTab(11);
    Flow::CloseTop();
    // Showing 1029 reports nothing, and the switch to tab 11 reports only the open of 1022, with
    // no close for 1029.
    EXPECT_EQ(Heard(), (Calls{Opened(1022), Closed(1022)}));  // 1029 has no row
}

}  // namespace
}  // namespace MenuFixTest
