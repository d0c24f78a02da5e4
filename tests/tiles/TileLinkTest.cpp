// Linked tiles over the simulated host, with the tile engine's rows written into
// this process: the link as a host tile (its size, each slot entered as the host
// calls it), main and named links by menu type, values re-pointed at a target and
// at the ancestor a named link follows, the active tile moved through the host's
// make-active routine, links that cannot be allocated, and the bad inputs. Every
// case runs on the heap-checked fixture, which lets the links go at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileLink.h"
#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "model/Menu.h"
#include "model/TileValue.h"
#include "model/TileValueOperator.h"
#include "support/HostSlotCall.h"
#include "tiles/LinkTestSupport.h"

namespace {

using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::RunSite;
using TileTest::At;
using ZEL::TileLink;
namespace Sim = HostSim::Tiles;
namespace Harness = HostSim::Harness;

using HostSlotCall::kReturn;
constexpr uint32_t kMakeActive = 0x582500;  // the host's make-active routine: (ECX the manager, the tile)
// The trait right after User0, used as a second number so that a named link can be read beside the
// main link's User0.
constexpr uint32_t kUser1 = TileTrait::User0 + 1;

// This only compiles where pointers are 32 bits, which matches the 32-bit register and stack words
// the harness passes.
uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }
// Reads the vtable entry for a slot as a code address, so a case can enter that slot the way the
// host does rather than through a C++ call.
uint32_t SlotAddress(uint32_t slot) { return reinterpret_cast<const uint32_t*>(&TileLink::kVtable)[slot]; }
// Main links sit in one array indexed from MenuType::First, so type First+2 is entry 2. The
// reference lets a case inspect an entry without GetMenuLink creating it.
TileLink*& MainLinkEntry(uint32_t menuType) { return TileLink::mainLinks[menuType - MenuType::First]; }

class TileLinks : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        TileTest::InstallTileEngine();
        // Clears any active tile left in the shared UI manager, so the first MakeActive of a case
        // sees no previous tile.
        ForgetActive();
    }
    void TearDown() override {
        // A menu a case has already destroyed is skipped, so each open menu is destroyed exactly
        // once before the heap checks.
        for (void* menu : menus_)
            if (!HostSim::UI::IsDestroyed(menu)) static_cast<Menu*>(menu)->Destroy();
        ForgetActive();
        LinkTest::ReleaseLinks();
        HostTreeTest::TearDown();
    }
    static void ForgetActive() {
        auto& ui = HostSim::UI::Manager();
        ui.activeTile = ui.activeTileAlt = ui.activeMenu = nullptr;
    }
    // The root tile of a new open menu of the type; it goes with the menu.
    Tile* OpenMenu(uint32_t type) {
        // The root is made without a parent, so the menu alone holds the tree.
        Tile* root = Sim::MakeTile<Tile>(nullptr, TileType::Menu, "menu");
        void* menu = HostSim::UI::MakeMenu(type, root);
        HostSim::UI::OpenMenu(menu);
        menus_.push_back(menu);
        return root;
    }
    // A tile with a user0 of its own, so that a copy shows which tile it copies.
    Tile* Item(Tile* parent, const char* name, float user0) {
        Tile* tile = Make(parent, name);
        Sim::SetValue(tile, TileTrait::User0, user0);
        return tile;
    }
    // A tile whose trait reads the link's as a src naming active() does: the host
    // gives the link its value for the trait that way.
    static void Reads(Tile* reader, Tile* link, uint32_t trait) {
        // A Copy operator naming the link's trait makes the link carry a value for that trait,
        // which is how the link's values come to exist.
        reader->GetOrCreateValue(trait)->AddRefOperator(link, trait, TileOperator::Copy);
    }
    Tile* ReaderOf(Tile* link, uint32_t trait) {
        Tile* reader = Make(nullptr, "reader");
        Reads(reader, link, trait);
        return reader;
    }
    // The host's make-active routine entered as the host calls it; a fault is caught.
    static Exit MakeActive(Tile* tile) { return HostSlotCall::Enter(kMakeActive, &HostSim::UI::Manager(), {Word(tile)}); }
    std::vector<void*> menus_;
};

TEST_F(TileLinks, ANewLinkIsAnEmptyTileOnTheHostHeap) {
    TileLink* link = TileLink::Create();
    ASSERT_NE(link, nullptr);
    // 68 bytes is the tile layout up to the children word at 0x3C plus the target word at 0x40,
    // which ends at 0x44.
    EXPECT_EQ(HostSim::Heap::SizeOf(link), 68u);
    EXPECT_EQ(At<const void*>(link, 0x00), &TileLink::kVtable);
    EXPECT_EQ(At<uint32_t>(link, 0x08), 0u);  // no name
    EXPECT_EQ(At<uint32_t>(link, 0x10), 0u);  // no parent
    EXPECT_EQ(At<uint32_t>(link, 0x20), 0u);  // no values
    EXPECT_EQ(At<uint32_t>(link, 0x3C), 0u);  // no children
    EXPECT_EQ(At<uint32_t>(link, 0x40), 0u);  // no target
    Tile::Destroy(link);
    // When the next allocation fails, Create returns null and no partly built link is left behind.
    HostSim::Heap::FailNextAllocations(1);
    EXPECT_EQ(TileLink::Create(), nullptr);
}

TEST_F(TileLinks, EachSlotAsTheHostCallsIt) {
    TileLink* link = TileLink::Create();
    ASSERT_NE(link, nullptr);
    Tile* parent = Make(nullptr, "parent");
    const char* name = "Named";
    Entry base;
    // A distinct value in every register lets the checks below tell which registers a slot keeps
    // and which it changes.
    base.regs = {0x1111, Word(link), 0x3333, 0x4444, 0x5555, 0x6666, 0x7777};
    // CF and ZF are set on entry, so any arithmetic a slot ran before jumping on would show in the
    // flags.
    base.eflags = 0x202 | Harness::kCF | Harness::kZF;
    // The host's call shape for init is a return address, the parent, the name and a final zero
    // argument.
    const std::vector<uint32_t> initCall = {kReturn, Word(parent), Word(name), 0};

    {
        SCOPED_TRACE("slot 1 reaches the host's initialisation");
        Entry entry = base;
        entry.stack = initCall;
        // The run is stopped on reaching the host's Init address, and the checks below show it got
        // there with registers, flags and stack as they were on entry.
        Exit exit = RunSite(SlotAddress(1), entry, {Host::Tile::Init.address, kReturn}, 4);
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.where, Host::Tile::Init.address);
        EXPECT_EQ(exit.EspDelta(), 0) << "a tail jump leaves the stack as the caller made it";
        EXPECT_EQ(exit.stack, entry.stack) << "return address and arguments untouched";
        const Harness::Registers& r = exit.regs;
        EXPECT_EQ(std::vector<uint32_t>({r.eax, r.ecx, r.edx, r.ebx, r.ebp, r.esi, r.edi}),
                  std::vector<uint32_t>({0x1111, Word(link), 0x3333, 0x4444, 0x5555, 0x6666, 0x7777}));
        EXPECT_EQ(exit.eflags & Harness::kArithmeticFlags, base.eflags & Harness::kArithmeticFlags);
    }
    // Run to the caller, twice: the host names the link and links it to the parent once.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        // This time the call runs through to its return. Two calls must still leave one child, as
        // ChildNames shows below.
        Exit exit = HostSlotCall::Enter(SlotAddress(1), link, {initCall.begin() + 1, initCall.end()}, base);
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.EspDelta(), 16) << "the return address and three arguments";
    }
    EXPECT_STREQ(link->name.c_str(), "Named");
    EXPECT_EQ(link->parent, parent);
    EXPECT_EQ(Sim::ChildNames(parent), std::vector<std::string>{"Named"});

    struct Returning {
        uint32_t slot;
        size_t argCount;    // what the caller pushes and the slot pops
        int64_t eax;        // -1: not a number
        const char* text;   // the text EAX points at, or null
    } returning[] = {{2, 0, 0, nullptr}, {3, 0, TileType::Link, nullptr}, {4, 0, -1, "LINK"},
                     {5, 3, 0, nullptr}, {6, 0, -1, nullptr}};
    for (const Returning& r : returning) {
        SCOPED_TRACE(r.slot);
        const std::vector<uint32_t> args = {0xA1, 0xA2, 0xA3};
        Exit exit = HostSlotCall::Enter(SlotAddress(r.slot), link, {args.begin(), args.begin() + r.argCount}, base);
        ASSERT_TRUE(exit.caught) << exit.Describe();
        // Slot 5 pops 4 + 4 * 3 = 16 bytes; every other slot pops only the 4 of the return
        // address.
        EXPECT_EQ(exit.EspDelta(), static_cast<int32_t>(4 + 4 * r.argCount)) << "pops its arguments, no more";
        if (r.eax >= 0) {
            EXPECT_EQ(exit.regs.eax, static_cast<uint32_t>(r.eax));
        }
        if (r.text) {
            EXPECT_STREQ(reinterpret_cast<const char*>(exit.regs.eax), r.text);
        }
        // EBX, EBP, ESI and EDI are callee-saved under the 32-bit x86 conventions, so each slot
        // must hand them back unchanged.
        EXPECT_EQ(exit.regs.ebx, base.regs.ebx);
        EXPECT_EQ(exit.regs.ebp, base.regs.ebp);
        EXPECT_EQ(exit.regs.esi, base.regs.esi);
        EXPECT_EQ(exit.regs.edi, base.regs.edi);
    }
    // The link goes with its parent's tree, through its own slot 0.
}

TEST_F(TileLinks, SlotZeroDestroysAndFreesOnlyWithBitZero) {
    // Bit 0 decides whether the block is freed: flags 0 keep it, while 1 and 3 free it. The extra
    // bit in 3 changes nothing checked here.
    for (uint32_t flags : {0u, 1u, 3u}) {
        SCOPED_TRACE(flags);
        TileLink* link = TileLink::Create();
        ASSERT_NE(link, nullptr);
        // Init with a null parent leaves the link alone, so slot 0 is its only way out.
        link->vtable->init(link, nullptr, "gone", 0);
        ReaderOf(link, TileTrait::User0);  // a value on the link, freed with it
        Sim::ClearCalls();
        Exit exit = HostSlotCall::Enter(SlotAddress(0), link, {flags});
        ASSERT_TRUE(exit.caught) << exit.Describe();
        // 8 bytes are popped: the return address and the one flag argument.
        EXPECT_EQ(exit.EspDelta(), 8);
        EXPECT_EQ(Sim::CountCalls("DestructorBody", link), 1u);
        EXPECT_EQ(HostSim::Heap::IsLive(link), (flags & 1) == 0);
        if (flags & 1) continue;
        // A kept block is left with the abstract tile vtable and no values, so only the raw heap
        // block remains for the case to free.
        EXPECT_EQ(At<const void*>(link, 0x00), &Tile::kAbstractVtable);
        EXPECT_EQ(At<uint32_t>(link, 0x20), 0u);
        HostSim::Heap::Free(link);
    }
}

TEST_F(TileLinks, EachMenuTypeHasOneMainLinkOutsideEveryTree) {
    // An empty name and a null name both mean the main link. It is made on first request and
    // stored in its mainLinks entry.
    TileLink* main = TileLink::GetMenuLink(1002, "");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(TileLink::GetMenuLink(1002, ""), main);
    EXPECT_EQ(TileLink::GetMenuLink(1002, nullptr), main);
    EXPECT_EQ(MainLinkEntry(1002), main);
    EXPECT_STREQ(main->name.c_str(), "MainLink");
    EXPECT_EQ(main->GetTypeID(), TileType::Link);
    EXPECT_STREQ(main->GetTypeName(), "LINK");
    EXPECT_EQ(main->parent, nullptr);
    EXPECT_EQ(main->target, nullptr);
    EXPECT_EQ(main->GetMenu(), nullptr);
    // The first and last menu types both lie inside the range that gets links.
    TileLink* first = TileLink::GetMenuLink(MenuType::First, "");
    TileLink* last = TileLink::GetMenuLink(MenuType::Last, "");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_NE(first, main);
    EXPECT_NE(last, main);
    EXPECT_NE(first, last);
}

TEST_F(TileLinks, NoLinkForATypeOutsideTheMenuTypes) {
    const size_t live = HostSim::Heap::LiveBlocks();
    // The types cover both sides of the menu range and the largest signed and unsigned values, and
    // each is tried with every name form, including a name that would otherwise make a child link.
    for (uint32_t type : {0u, 1u, 1000u, 1052u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        for (const char* name : {static_cast<const char*>(nullptr), "", "row"})
            EXPECT_EQ(TileLink::GetMenuLink(type, name), nullptr) << type << " " << (name ? name : "null");
    // An unchanged count of live blocks shows that not even a main link was made for a rejected
    // type.
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), live) << "nothing allocated";
}

TEST_F(TileLinks, ANamedLinkIsOneChildOfTheMainLinkWhateverTheCase) {
    TileLink* row = TileLink::GetMenuLink(1002, "Row");
    TileLink* main = TileLink::GetMenuLink(1002, "");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row, main);
    EXPECT_EQ(row->parent, main);
    EXPECT_STREQ(row->name.c_str(), "Row");
    EXPECT_EQ(row->GetTypeID(), TileType::Link);
    // Exactly one LinkToParent call, so the later lookups below find this child rather than make a
    // new one.
    EXPECT_EQ(Sim::CountCalls("LinkToParent", row), 1u);
    // Lookup ignores case, and the stored name keeps the case of the first request.
    EXPECT_EQ(TileLink::GetMenuLink(1002, "ROW"), row);
    EXPECT_EQ(TileLink::GetMenuLink(1002, "row"), row);
    EXPECT_EQ(Sim::ChildNames(main), std::vector<std::string>{"Row"});
    TileLink* other = TileLink::GetMenuLink(1002, "Other");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Sim::ChildNames(main), (std::vector<std::string>{"Row", "Other"}));
    // Named links belong to one menu type: the same name under 1003 is a separate child of 1003's
    // main link.
    TileLink* elsewhere = TileLink::GetMenuLink(1003, "Row");
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_NE(elsewhere, row);
    EXPECT_EQ(elsewhere->parent, TileLink::GetMenuLink(1003, ""));
}

TEST_F(TileLinks, ValuesCopyTheTargetsAndReadNothingWhereItLacksTheTrait) {
    TileLink* link = TileLink::GetMenuLink(1010, "");
    ASSERT_NE(link, nullptr);
    Tile* alpha = Item(nullptr, "alpha", 5);
    Sim::SetValue(alpha, TileTrait::String, "Alpha");
    Tile* beta = Item(nullptr, "beta", 7);  // no text
    Tile* numbers = ReaderOf(link, TileTrait::User0);
    Tile* texts = ReaderOf(link, TileTrait::String);
    Tile::Value* linkText = link->GetValue(TileTrait::String);
    ASSERT_NE(linkText, nullptr);
    // This is what a link value holds when the target lacks the trait: number 0, text of one
    // space, placeholder set, and the copy operator gone.
    auto readsNothing = [&] {
        EXPECT_EQ(linkText->number, 0.0f);
        EXPECT_STREQ(linkText->text.c_str(), " ");
        EXPECT_EQ(linkText->placeholder, 1);
        EXPECT_EQ(linkText->operators->next, nullptr) << "no operator left";
        EXPECT_EQ(Sim::TextOf(texts, TileTrait::String), " ");
    };

    // SetTarget returns true when the target changes, and both readers then read alpha's values
    // through the link.
    EXPECT_TRUE(link->SetTarget(alpha));
    EXPECT_EQ(link->target, alpha);
    EXPECT_EQ(Sim::FloatOf(numbers, TileTrait::User0), 5.0f);
    EXPECT_EQ(Sim::TextOf(texts, TileTrait::String), "Alpha");
    Sim::SetValue(alpha, TileTrait::User0, 6.0f);  // a copy that follows, not a snapshot
    EXPECT_EQ(Sim::FloatOf(numbers, TileTrait::User0), 6.0f);

    const size_t cleared = Sim::CountCalls("ClearOperators");
    // Setting the same target again returns false and makes no ClearOperators call, so the link's
    // operators are not rebuilt.
    EXPECT_FALSE(link->SetTarget(alpha));
    EXPECT_EQ(Sim::CountCalls("ClearOperators"), cleared) << "the same target changes nothing";

    // beta has a User0 but no String, so the number follows the new target while the text falls
    // back.
    EXPECT_TRUE(link->SetTarget(beta));
    EXPECT_EQ(Sim::FloatOf(numbers, TileTrait::User0), 7.0f);
    readsNothing();

    EXPECT_TRUE(link->SetTarget(alpha));  // a later target with the trait
    EXPECT_EQ(Sim::TextOf(texts, TileTrait::String), "Alpha");

    // A null target empties the link: the number reads 0 and the text falls back the same way.
    EXPECT_TRUE(link->SetTarget(nullptr));
    EXPECT_EQ(link->target, nullptr);
    EXPECT_EQ(Sim::FloatOf(numbers, TileTrait::User0), 0.0f);
    readsNothing();
}

// top > N > item > row > button, the button the main link's target.
TEST_F(TileLinks, ANamedLinkFollowsTheHighestAncestorThatPassesBelowItsName) {
    Tile* top = Item(nullptr, "top", 1);
    Tile* named = Item(top, "N", 2);
    Tile* item = Item(named, "item", 3);
    Tile* row = Item(item, "row", 4);
    Tile* button = Item(row, "button", 5);
    TileLink* main = TileLink::GetMenuLink(1011, "");
    TileLink* below = TileLink::GetMenuLink(1011, "n");  // names compare without regard to case
    TileLink* nowhere = TileLink::GetMenuLink(1011, "nowhere");  // no ancestor bears it
    ASSERT_TRUE(main && below && nowhere);
    Tile* readsMain = ReaderOf(main, TileTrait::User0);
    Tile* readsBelow = ReaderOf(below, TileTrait::User0);
    Tile* readsNowhere = ReaderOf(nowhere, TileTrait::User0);

    struct Case {
        const char* what;
        float top, item, row, button;  // trait 4041 of each: exactly 1 fails
        float below, nowhere;          // the user0 each named link then reads
    } cases[] = {
        {"both pass", 0, 0, 0, 0, 3, 1},
        {"the item fails: the row", 0, 1, 0, 0, 4, 1},
        {"both fail: the button itself", 0, 1, 1, 0, 5, 1},
        {"the row fails: still the item", 0, 0, 1, 0, 3, 1},
        {"only exactly 1 fails", 0, 2, 0.5f, 0, 3, 1},
        {"the target is where the walk starts, passing or not", 0, 1, 1, 1, 5, 1},
        {"above the name nothing counts; without it the highest that passes", 1, 0, 0, 0, 3, 2},
    };
    // Each case sets the Target trait on four tiles and re-points the main link at the button. In
    // the second case the item holds 1 and fails, so the row is the highest passing tile below N
    // and the n link reads user0 4. The nowhere link has no N to stop at and reads top's 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim::SetValue(top, TileTrait::Target, c.top);
        Sim::SetValue(item, TileTrait::Target, c.item);
        Sim::SetValue(row, TileTrait::Target, c.row);
        Sim::SetValue(button, TileTrait::Target, c.button);
        // Clearing first makes the next SetTarget a real change that returns true, so the named
        // links are worked out again from the new trait values.
        main->SetTarget(nullptr);
        EXPECT_TRUE(main->SetTarget(button));
        EXPECT_EQ(Sim::FloatOf(readsMain, TileTrait::User0), 5.0f);
        EXPECT_EQ(Sim::FloatOf(readsBelow, TileTrait::User0), c.below);
        EXPECT_EQ(Sim::FloatOf(readsNowhere, TileTrait::User0), c.nowhere);
        EXPECT_EQ(below->target, nullptr) << "a named link's own target field stays";
    }
    // Clearing the main link empties its named links too, so both readers drop to 0.
    main->SetTarget(nullptr);
    EXPECT_EQ(Sim::FloatOf(readsBelow, TileTrait::User0), 0.0f);
    EXPECT_EQ(Sim::FloatOf(readsNowhere, TileTrait::User0), 0.0f);
}

TEST_F(TileLinks, TheMainLinksFollowTheActiveTileFromMenuToMenu) {
    Tile* menuA = OpenMenu(1020);
    Tile* a1 = Item(menuA, "a1", 11);
    Tile* a2 = Item(menuA, "a2", 12);
    Tile* menuB = OpenMenu(1021);
    Tile* b1 = Item(menuB, "b1", 21);
    Tile* b2 = Item(menuB, "b2", 22);
    TileLink* linkA = TileLink::GetMenuLink(1020, "");
    TileLink* linkB = TileLink::GetMenuLink(1021, "");
    Tile* readsA = ReaderOf(linkA, TileTrait::User0);
    Tile* readsB = ReaderOf(linkB, TileTrait::User0);
    auto& ui = HostSim::UI::Manager();

    // Before a step runs, kOnlyTheSecondField moves the old tile into activeTileAlt, and
    // kNoPreviousTile clears both fields.
    enum Before { kAsLeft, kOnlyTheSecondField, kNoPreviousTile };
    struct Step {
        const char* what;
        Before before;
        Tile* active;
        Tile* targetA;
        Tile* targetB;
    } steps[] = {
        {"into A", kAsLeft, a1, a1, nullptr},
        {"within A", kAsLeft, a2, a2, nullptr},
        {"from A to B: A lets go", kAsLeft, b1, nullptr, b1},
        {"the same tile again", kAsLeft, b1, nullptr, b1},
        {"within B", kAsLeft, b2, nullptr, b2},
        {"the old tile from +0x98 when +0x88 is empty", kOnlyTheSecondField, a1, a1, nullptr},
        {"a menu at +0x9C without an old tile: no link changes", kNoPreviousTile, a2, a1, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.before == kOnlyTheSecondField) {
            ui.activeTileAlt = ui.activeTile;
            ui.activeTile = nullptr;
        } else if (s.before == kNoPreviousTile) {
            // With no old tile recorded, the routine moves no link, so linkA keeps a1 even though
            // a2 becomes active.
            ui.activeTile = ui.activeTileAlt = nullptr;
        }
        // Each step goes through the host's routine, so the links change only when the host stores
        // the active tile.
        Exit out = MakeActive(s.active);
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(ui.activeTile, s.active);
        EXPECT_EQ(ui.activeMenu, s.active->GetMenu());
        EXPECT_EQ(linkA->target, s.targetA);
        EXPECT_EQ(linkB->target, s.targetB);
        // A reader of a main link sees its target's User0, or 0 when the link has no target.
        EXPECT_EQ(Sim::FloatOf(readsA, TileTrait::User0), s.targetA ? Sim::FloatOf(s.targetA, TileTrait::User0) : 0.0f);
        EXPECT_EQ(Sim::FloatOf(readsB, TileTrait::User0), s.targetB ? Sim::FloatOf(s.targetB, TileTrait::User0) : 0.0f);
    }
}

TEST_F(TileLinks, ALinkThatCannotBeAllocatedIsNullAndNothingIsKept) {
    constexpr uint32_t kLinkSize = sizeof(TileLink);
    // Only blocks of the link's size fail, and only once, so every other allocation in the call
    // goes through.
    HostSim::Heap::FailAllocationOfSize(kLinkSize, 1);
    EXPECT_EQ(TileLink::GetMenuLink(1040, ""), nullptr);
    // The failure leaves the entry null, so the next call makes the link afresh.
    EXPECT_EQ(MainLinkEntry(1040), nullptr);
    TileLink* main = TileLink::GetMenuLink(1040, "");  // the next use makes it
    ASSERT_NE(main, nullptr);

    Sim::ClearCalls();
    HostSim::Heap::FailAllocationOfSize(kLinkSize, 1);
    EXPECT_EQ(TileLink::GetMenuLink(1040, "row"), nullptr);
    // The failed named link left no child on the main link and made no LinkToParent call.
    EXPECT_EQ(main->children.m_uiCount, 0u);
    EXPECT_EQ(Sim::CountCalls("LinkToParent"), 0u);
    TileLink* row = TileLink::GetMenuLink(1040, "row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Sim::ChildNames(main), std::vector<std::string>{"row"});

    // The active tile's menu has no main link and none can be made: no link is
    // called and the host stores the tile all the same.
    Tile* menu = OpenMenu(1041);
    Tile* c1 = Item(menu, "c1", 1);
    Tile* c2 = Item(menu, "c2", 2);
    // The main link for 1041 is made during MakeActive, and failing it must not stop the host from
    // storing c1.
    HostSim::Heap::FailAllocationOfSize(kLinkSize, 1);
    Exit out = MakeActive(c1);
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(MainLinkEntry(1041), nullptr);
    EXPECT_EQ(HostSim::UI::Manager().activeTile, c1);
    out = MakeActive(c2);
    ASSERT_TRUE(out.caught) << out.Describe();
    // With allocation working again, the next MakeActive makes the main link and points it at c2.
    ASSERT_NE(MainLinkEntry(1041), nullptr);
    EXPECT_EQ(MainLinkEntry(1041)->target, c2);
}

TEST_F(TileLinks, AnActiveTileOutsideEveryMenuGivesNoLink) {
    Tile* loose = Item(nullptr, "loose", 1);
    const size_t live = HostSim::Heap::LiveBlocks();
    Exit out = MakeActive(loose);
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(HostSim::UI::Manager().activeMenu, nullptr);
    // A tile without a menu has no menu type, so no main link is looked up or made.
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), live) << "no link made";

    // From a menu's tile to the loose one: that menu's link lets go, no other is made.
    ForgetActive();
    Tile* a = Item(OpenMenu(1022), "a", 3);
    ASSERT_TRUE(MakeActive(a).caught);
    ASSERT_NE(MainLinkEntry(1022), nullptr);
    EXPECT_EQ(MainLinkEntry(1022)->target, a);
    ASSERT_TRUE(MakeActive(loose).caught);
    // Moving to a tile without a menu clears the previous menu's link instead of leaving it
    // pointing at a.
    EXPECT_EQ(MainLinkEntry(1022)->target, nullptr);
    // Every menu type is checked, and only 1022 got a link in this case.
    for (uint32_t type = MenuType::First; type <= MenuType::Last; ++type) {
        if (type != 1022) {
            EXPECT_EQ(MainLinkEntry(type), nullptr) << type;
        }
    }
}

TEST_F(TileLinks, AMenuClosedUnderItsLinksTargetLeavesNothingFreedToRead) {
    Tile* menuA = OpenMenu(1025);
    Tile* a1 = Item(menuA, "a1", 1);
    Tile* label = Make(menuA, "label");
    TileLink* linkA = TileLink::GetMenuLink(1025, "");
    TileLink* rowA = TileLink::GetMenuLink(1025, "menu");
    Reads(label, linkA, TileTrait::User0);
    // Both a main link and a named link are read, so both kinds are checked after the menu goes.
    Reads(label, rowA, kUser1);
    Sim::SetValue(a1, kUser1, 4.0f);
    Tile* b1 = Item(OpenMenu(1026), "b1", 2);
    ASSERT_TRUE(MakeActive(a1).caught);
    ASSERT_EQ(linkA->target, a1);
    EXPECT_EQ(Sim::FloatOf(label, TileTrait::User0), 1.0f);
    EXPECT_EQ(Sim::FloatOf(label, kUser1), 4.0f);

    menuA->GetMenu()->Destroy();  // its tiles freed and poisoned, the label and the target with them
    const auto& ui = HostSim::UI::Manager();
    // Destroying the menu clears the manager's active tile and menu, so the next MakeActive has no
    // old tile to pass to the links.
    EXPECT_EQ(ui.activeTile, nullptr);
    EXPECT_EQ(ui.activeMenu, nullptr);
    // Switching to b1 after the destroy must run through, and the heap errors checked at the end
    // show whether any freed block was touched.
    Exit out = MakeActive(b1);
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(TileLink::GetMenuLink(1026, "")->target, b1);

    // The menu type again, with new tiles: its links follow them.
    Tile* again = OpenMenu(1025);
    Tile* a2 = Item(again, "a2", 7);
    Sim::SetValue(a2, kUser1, 8.0f);
    Tile* label2 = Make(again, "label");
    Reads(label2, linkA, TileTrait::User0);
    Reads(label2, rowA, kUser1);
    out = MakeActive(a2);
    ASSERT_TRUE(out.caught) << out.Describe();
    // The same link objects outlive the destroyed menu and take the new menu's tiles as targets.
    EXPECT_EQ(linkA->target, a2);
    EXPECT_EQ(Sim::FloatOf(label2, TileTrait::User0), 7.0f);
    EXPECT_EQ(Sim::FloatOf(label2, kUser1), 8.0f);
    // The heap's error list must stay empty across the whole case, covering the destroy and both
    // later MakeActive calls.
    EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
}

}  // namespace
