// The program's path object as the host uses it: each slot of its hand-built
// table entered as host code calls it (ECX the object, arguments on the stack,
// the callee popping them), the forwarding slots caught at the host functions
// they lead to; the simulated host's search calling the slots; and a host
// constructor body that throws.
#include <gtest/gtest.h>

#include <new>
#include <vector>

#include "fakes/GameData.h"
#include "fakes/Heap.h"
#include "fakes/HostAddresses.h"
#include "harness/SiteHarness.h"
#include "host/HostHeap.h"
#include "model/PathLow.h"
#include "model/Player.h"
#include "support/HeapCheckedTest.h"
#include "support/HostSlotCall.h"
#include "support/SimpleListView.h"
#include "support/StructuredExceptions.h"

namespace {

namespace Sim = HostSim::GameData;
namespace Layout = HostSim::GameData::Layout;
using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::RunSite;

constexpr uint32_t kReturn = 0x404000;  // the caller's return address, away from host code

uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }
uint32_t SlotAddress(uint32_t slot) { return reinterpret_cast<const uint32_t*>(&PathLow::kVtable)[slot]; }

class PathLowTest : public HeapCheckedTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(Sim::Problems().empty()) << testing::PrintToString(Sim::Problems());
        HeapCheckedTest::TearDown();
    }
    // Items in the member list, the way the host's search leaves them.
    static void FillList(PathLow& path) {
        static int first, second, third;
        path.members.Append(&first);
        path.members.Append(&second);
        path.members.Append(&third);
    }
};

TEST_F(PathLowTest, SlotsAsTheHostCallsThem) {
    PathLow path;
    EXPECT_EQ(path.vtable, &PathLow::kVtable);
    const Entry base = [&] {
        Entry entry;
        entry.regs = {0x1111, Word(&path), 0x3333, 0x4444, 0x5555, 0x6666, 0x7777};
        entry.eflags = 0x202 | HostSim::Harness::kCF | HostSim::Harness::kZF;
        return entry;
    }();
    const std::vector<uint32_t> args = {0xA1, 0xA2, 0xA3};

    struct Returning {
        uint32_t slot;
        size_t argCount;  // what the caller pushes and the slot pops
        int64_t eax;      // -1: not looked at
        uint32_t eaxMask;
    } returning[] = {{1, 0, 0, 0xFFFFFFFF}, {3, 0, 1, 0xFF}, {4, 0, -1, 0}, {5, 3, -1, 0},
                     {11, 0, 0, 0xFF},      {12, 1, -1, 0}};
    for (const Returning& r : returning) {
        SCOPED_TRACE(r.slot);
        Entry entry = base;
        entry.stack = {kReturn};
        entry.stack.insert(entry.stack.end(), args.begin(), args.begin() + r.argCount);
        Exit exit = RunSite(SlotAddress(r.slot), entry, {kReturn});
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.EspDelta(), static_cast<int32_t>(4 + 4 * r.argCount)) << "pops its arguments, no more";
        if (r.eax >= 0) {
            EXPECT_EQ(exit.regs.eax & r.eaxMask, static_cast<uint32_t>(r.eax));
        }
    }

    struct Forwarding {
        uint32_t slot, target;
    } forwarding[] = {{2, HostAddress::PathLow_Slot2},  {6, HostAddress::PathLow_Slot6},
                      {7, HostAddress::PathLow_Slot7},  {8, HostAddress::PathLow_Slot8},
                      {9, HostAddress::PathLow_Slot9},  {10, HostAddress::PathLow_Slot10}};
    for (const Forwarding& f : forwarding) {
        SCOPED_TRACE(f.slot);
        Entry entry = base;
        entry.stack = {kReturn, args[0], args[1], args[2]};
        Exit exit = RunSite(SlotAddress(f.slot), entry, {f.target, kReturn}, 4);
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.where, f.target);
        EXPECT_EQ(exit.EspDelta(), 0) << "a tail jump leaves the stack as the caller made it";
        EXPECT_EQ(exit.stack, entry.stack) << "return address and arguments untouched";
        EXPECT_EQ(exit.regs.eax, base.regs.eax);
        EXPECT_EQ(exit.regs.ecx, Word(&path));
        EXPECT_EQ(exit.regs.edx, base.regs.edx);
        EXPECT_EQ(exit.regs.ebx, base.regs.ebx);
        EXPECT_EQ(exit.regs.ebp, base.regs.ebp);
        EXPECT_EQ(exit.regs.esi, base.regs.esi);
        EXPECT_EQ(exit.regs.edi, base.regs.edi);
        EXPECT_EQ(exit.eflags & HostSim::Harness::kArithmeticFlags, base.eflags & HostSim::Harness::kArithmeticFlags);
    }
}

TEST_F(PathLowTest, DeletingDestructorFreesTheObjectOnlyWithBitZero) {
    for (uint32_t flags : {0u, 1u, 3u}) {
        SCOPED_TRACE(flags);
        void* memory = HostHeap::Allocate(sizeof(PathLow));
        auto* path = new (memory) PathLow;
        FillList(*path);
        Sim::ClearCalls();
        Exit exit = HostSlotCall::Enter(SlotAddress(0), path, {flags});
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.EspDelta(), 8);
        EXPECT_EQ(Sim::CallsOf("PathLow::DestructBody").size(), 1u);
        EXPECT_EQ(HostSim::Heap::IsLive(memory), (flags & 1) == 0);
        if (flags & 1) continue;
        EXPECT_TRUE(SimpleListView::Items(&path->members).empty());
        HostHeap::Free(memory);
    }
}

TEST_F(PathLowTest, ConstructionAndDestructionInTheirOrder) {
    Sim::ClearCalls();
    {
        PathLow path;
        // The host's body ran on a set table and an empty list.
        ASSERT_EQ(Sim::CallsOf("PathLow::ConstructBody").size(), 1u);
        EXPECT_EQ(SimpleListView::Items(&path.members), std::vector<uint32_t>{});
        FillList(path);
        path.vtable = nullptr;  // whatever a host base did to it
    }
    // The destructor set the table back before the host's body (which finds no
    // problem with it), then freed the nodes (the heap finds no leak).
    EXPECT_EQ(Sim::CallsOf("PathLow::DestructBody").size(), 1u);
}

TEST_F(PathLowTest, TheHostsDoorSearchCallsTheSlots) {
    Layout::Player& simPlayer = Sim::Player();
    Layout::Worldspace* world = Sim::World().current;
    Layout::Reference* door = Sim::AddReference("Doors.esp", 0x000801, simPlayer.ref.cell);
    Sim::SetPathDoor(world, false, door);
    float far[3] = {3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
    Player* player = Player::GetSingleton();
    auto* worldspace = reinterpret_cast<Worldspace*>(world);
    Sim::ClearCalls();
    {
        // As the world-map door search does: a first try, then one with other arguments.
        PathLow path;
        path.SetUp(player, player->position, player->parentCell, worldspace);
        EXPECT_EQ(path.FindDoorTo(worldspace, true), nullptr);
        path.SetUp(player, far, nullptr, worldspace);
        EXPECT_EQ(static_cast<void*>(path.FindDoorTo(worldspace, false)), door);
        EXPECT_EQ(SimpleListView::Items(&path.members).size(), 3u) << "the search keeps items of its own";
    }
    for (const char* slot : {"PathLow::Slot2", "PathLow::Slot6", "PathLow::Slot7", "PathLow::Slot8",
                             "PathLow::Slot9", "PathLow::Slot10"})
        EXPECT_EQ(Sim::CallsOf(slot).size(), 2u) << slot;
}

alignas(4) uint8_t g_pathMemory[sizeof(PathLow)];

TEST_F(PathLowTest, AHostConstructorBodyThatThrowsLeavesTheListEmpty) {
    Sim::Answer().constructorRaises = true;
    const uint32_t code = StructuredExceptions::Catch([] { new (g_pathMemory) PathLow; });
    Sim::Answer().constructorRaises = false;
    EXPECT_EQ(code, 0xE06D7363u) << "the host's exception goes on to its catcher";
    // The body had put two items in, one of them in a host-heap node: gone again.
    EXPECT_TRUE(SimpleListView::Items(g_pathMemory + 4).empty());
    EXPECT_EQ(reinterpret_cast<PathLow*>(g_pathMemory)->members.first.next, nullptr);
}

}  // namespace
