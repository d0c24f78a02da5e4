// The menus' event hooks, written into this process as the game writes them
// (on first need, never undone), proven through the host's own callers of the
// virtual slots: entered with known registers on a stack aligned to 4 bytes only,
// caught after the call.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "MenuEventHooks.h"
#include "MenuInfo.h"
#include "harness/SiteHarness.h"
#include "menus/MenuEventFixture.h"

namespace {

using namespace MenuEvents;
using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::RunSite;
using ZEL::Menus::FindMenuInfoByType;
using ZEL::Menus::MenuEventType;
namespace Hooks = ZEL::Menus::Hooks;
namespace Menus = ZEL::Menus;

struct SlotCase {
    const char* name;
    MenuEventType event;
    uint32_t slot;
    uint32_t popped;
};
const SlotCase kSlots[] = {{"click", Menus::OnClick, 3, 8},   {"mouseover", Menus::OnMouseover, 4, 8},
                           {"drag", Menus::OnDrag, 8, 8},     {"scroll", Menus::OnScroll, 10, 8},
                           {"update", Menus::Update, 11, 0},  {"key", Menus::OnInput, 12, 4}};

constexpr uint32_t kHooked = 1002;    // every event slot hooked by the tests below
constexpr uint32_t kUnhooked = 1046;  // never hooked in this process
constexpr uint32_t kNoRow = 1029;

void HookEverySlot(uint32_t type) {
    for (const SlotCase& c : kSlots) Hooks::InstallEventHook(c.event, type);
}

class MenuHooks : public Fixture {};

TEST_F(MenuHooks, AnInstallWritesOneEntryOnceAndKeepsTheHostsEntry) {
    const Slots::Class* hud = Slots::FindClass(1005);
    ASSERT_NE(hud, nullptr);
    const std::vector<std::string> before = Slots::ChangedEntries();
    Hooks::InstallEventHook(Menus::OnClick, 1005);
    std::vector<std::string> after = Slots::ChangedEntries();
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added, (std::vector<std::string>{"HUDInfoMenu slot 3"}));  // no other slot of it, no other class

    Menus::MenuInfo* info = FindMenuInfoByType(1005);
    ASSERT_NE(info, nullptr);
    const uint32_t stub = Slots::TableEntry(*hud, 3);
    EXPECT_EQ(info->savedClick, Slots::OriginalEntry(*hud, 3));
    EXPECT_NE(info->savedClick, stub);
    EXPECT_EQ(info->savedMouseover, 0u);

    // Again, for the same type: nothing is written, the host's entry stays kept.
    Hooks::InstallEventHook(Menus::OnClick, 1005);
    Hooks::InstallEventHookForMenu(Menus::OnClick, OpenMenu(1005));
    EXPECT_EQ(Slots::TableEntry(*hud, 3), stub);
    EXPECT_EQ(info->savedClick, Slots::OriginalEntry(*hud, 3));
    EXPECT_EQ(Slots::ChangedEntries(), after);
}

TEST_F(MenuHooks, EventsWithoutASlotAndTypesWithoutARecordChangeNothing) {
    const std::vector<std::string> before = Slots::ChangedEntries();
    for (uint32_t event = Menus::OnTextEdit; event <= Menus::OnReload; ++event)
        Hooks::InstallEventHook(static_cast<MenuEventType>(event), 1006);
    for (const SlotCase& c : kSlots) {
        Hooks::InstallEventHook(c.event, kNoRow);
        Hooks::InstallEventHook(c.event, 0);
        Hooks::InstallEventHookForMenu(c.event, nullptr);
    }
    EXPECT_EQ(Slots::ChangedEntries(), before);
    EXPECT_EQ(FindMenuInfoByType(kNoRow), nullptr);
    EXPECT_EQ(FindMenuInfoByType(1000), nullptr);
    EXPECT_EQ(FindMenuInfoByType(1052), nullptr);
    EXPECT_STREQ(FindMenuInfoByType(1051)->name, "TextEditMenu");
    EXPECT_EQ(Menus::FindMenuInfoByMenu(nullptr), nullptr);
}

// Each slot called by the host's caller: unhooked; hooked and passed on (the host's
// function sees what it sees unhooked); skipped (a type without a record, a click
// on a tile without trait 4008), which returns to the caller popping the slot's bytes.
TEST_F(MenuHooks, EachSlotUnhookedPassedOnOrSkipped) {
    HookEverySlot(kHooked);
    Tile* clickable = Item(Make(nullptr, "list"), "item");
    Tile* plain = Item(clickable, "plain", false);
    enum class Outcome { Reached, Skipped };
    struct Case {
        const char* name;
        uint32_t table;  // whose class table the menu has
        uint32_t type;   // the type the menu carries
        Tile* tile;
        Outcome outcome;
        bool clickOnly;
    } cases[] = {{"unhooked", kUnhooked, kUnhooked, clickable, Outcome::Reached, false},
                 {"passed on", kHooked, kHooked, clickable, Outcome::Reached, false},
                 {"skipped: a type without a record", kHooked, kNoRow, clickable, Outcome::Skipped, false},
                 {"skipped: a click without trait 4008", kHooked, kHooked, plain, Outcome::Skipped, true}};
    for (const Case& c : cases) {
        Menu* menu = OpenMenu(c.table);
        menu->menuType = c.type;
        for (const SlotCase& s : kSlots) {
            if (c.clickOnly && s.slot != 3) continue;
            SCOPED_TRACE(std::string(c.name) + ", " + s.name);
            const Slots::Caller* caller = Slots::FindCaller(s.slot);
            ASSERT_NE(caller, nullptr);
            Entry entry;
            entry.regs = {0x0EAA0EAA, reinterpret_cast<uint32_t>(menu), 0xD0D0D0D0, 0xB0B0B0B0, 0xBEBE0000,
                          0x51515151, 0xD1D1D1D1};
            // The slot's arguments, then words of the caller's frame: seven dwords leave esp aligned to 4 only.
            entry.stack = {0x00000005, reinterpret_cast<uint32_t>(c.tile), 0xF1, 0xF2, 0xF3, 0xF4, 0xF5};
            Slots::ClearCalls();
            const Exit out = RunSite(caller->call, entry, {caller->after});
            ASSERT_TRUE(out.caught) << out.Describe();
            EXPECT_EQ(out.where, caller->after);
            EXPECT_EQ(out.entryEsp & 0xF, 4u);
            EXPECT_EQ(out.EspDelta(), static_cast<int32_t>(s.popped));  // the slot popped its arguments
            EXPECT_EQ(out.regs.ebx, entry.regs.ebx);
            EXPECT_EQ(out.regs.ebp, entry.regs.ebp);
            EXPECT_EQ(out.regs.esi, entry.regs.esi);
            EXPECT_EQ(out.regs.edi, entry.regs.edi);
            if (c.outcome == Outcome::Skipped) {
                EXPECT_TRUE(Slots::Calls().empty());
                continue;
            }
            ASSERT_EQ(Slots::Calls().size(), 1u);
            const Slots::Reached& r = Slots::Calls()[0];
            EXPECT_EQ(r.type, c.table);
            EXPECT_EQ(r.slot, s.slot);
            EXPECT_EQ(r.self, entry.regs.ecx);
            EXPECT_EQ(r.edx, entry.regs.edx);
            EXPECT_EQ(r.ebx, entry.regs.ebx);
            EXPECT_EQ(r.ebp, entry.regs.ebp);
            EXPECT_EQ(r.esi, entry.regs.esi);
            EXPECT_EQ(r.edi, entry.regs.edi);
            EXPECT_EQ(r.esp, out.entryEsp - 4);  // on the caller's return address
            EXPECT_EQ(r.returnAddress, caller->after);
            for (uint32_t i = 0; i < s.popped / 4; ++i) EXPECT_EQ(r.args[i], entry.stack[i]) << i;
        }
    }
}

// A click reaches the tile systems and the script handlers in every case, and the
// host's click only on a tile with trait 4008 or with no tile at all.
TEST_F(MenuHooks, AClickReachesTheHostOnlyOnATileWithAClickIDOrWithoutATile) {
    Menu* menu = OpenMenu(1030);
    Script* script = DefineScript(0x01000030, {kInt, kText, kInt});
    ASSERT_TRUE(Menus::EventHandlers::AddHandler("OnClick", Handler(script, 1030, 0, 0)));
    struct Case {
        const char* name;  // the tile's too
        Tile* tile;
        size_t hostClicks;
    } cases[] = {{"with", Item(menu->tile, "with"), 1},
                 {"without", Item(menu->tile, "without", false), 0},
                 {"", nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slots::ClearCalls();
        Scripts::ClearCalls();
        Click(menu, 3, c.tile);
        EXPECT_EQ(HostCalls(3), c.hostClicks);
        // The handler sees the click either way, the tile by its own name.
        ASSERT_EQ(Scripts::Calls().size(), 1u);
        EXPECT_EQ(Scripts::Calls()[0].arguments[1].text, c.name);
    }
}

// Where a stub goes on is its own call's: a handler of the click that delivers a
// mouse-over to its own menu leaves the click going where it was going.
TEST_F(MenuHooks, ANestedEventDoesNotRedirectTheCallAroundIt) {
    Menu* menu = OpenMenu(1008);
    Tile* with = Item(menu->tile, "with");
    Tile* without = Item(menu->tile, "without", false);
    Tile* hovered = Item(menu->tile, "hovered");
    Hooks::InstallEventHook(Menus::OnMouseover, 1008);
    Script* script = DefineScript(0x01000040, {kInt, kText, kInt}, [&](void*, const auto&) {
        Slots::CallSlot(menu, 4, 9, reinterpret_cast<uint32_t>(hovered));
        return std::optional<std::string>{};
    });
    ASSERT_TRUE(Menus::EventHandlers::AddHandler("OnClick", Handler(script, 1008)));
    struct Case {
        Tile* clicked;
        size_t hostClicks;
    } cases[] = {{with, 1}, {without, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostClicks);
        Slots::ClearCalls();
        Click(menu, 7, c.clicked);
        EXPECT_EQ(HostCalls(3), c.hostClicks);
        ASSERT_EQ(HostCalls(4), 1u);
        for (const Slots::Reached& r : Slots::Calls()) {
            const bool click = r.slot == 3;
            EXPECT_EQ(r.args[0], click ? 7u : 9u);
            EXPECT_EQ(r.args[1], reinterpret_cast<uint32_t>(click ? c.clicked : hovered));
        }
    }
}

// The slot's arguments are handed on where the caller pushed them: a word changed
// there during the event is what the host's function gets.
TEST_F(MenuHooks, AnArgumentChangedDuringTheEventReachesTheHost) {
    Menu* menu = OpenMenu(1009);
    Tile* tile = Item(menu->tile, "item");
    const uint32_t after = Slots::FindCaller(3)->after;
    Script* script = DefineScript(0x01000050, {kInt, kText, kInt}, [&](void*, const auto&) {
        // Up the stack, the caller's return address with the click's two words above it.
        const auto top = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        for (auto* word = reinterpret_cast<volatile uint32_t*>(top); word < reinterpret_cast<volatile uint32_t*>(top) + 0x4000;
             ++word) {
            if (word[0] == after && word[1] == 0x0BADC0DE && word[2] == reinterpret_cast<uint32_t>(tile)) {
                word[1] = 0x600D;
                break;
            }
        }
        return std::optional<std::string>{};
    });
    ASSERT_TRUE(Menus::EventHandlers::AddHandler("OnClick", Handler(script, 1009)));
    Click(menu, 0x0BADC0DE, tile);
    ASSERT_EQ(HostCalls(3), 1u);
    EXPECT_EQ(Slots::Calls()[0].args[0], 0x600Du);
}

}  // namespace
