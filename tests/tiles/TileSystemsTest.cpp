// The tile behaviour systems: made from entity values and requests, picked by
// their filter, driven by the menu events that reach the manager (scroll, drag,
// focus box), and dropped with their tiles. Host tiles and menus of the simulator;
// the menus' event hooks are written into this process as the systems ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/TileValue.h"
#include "tiles/TileSystemsFixture.h"

namespace TileSystemsTest {
namespace {

// Kinds 0, 3 and 7 make nothing here; 1 and 2 make a scroll and a focus box system; 4 to 6 make
// drag systems whose axis is the kind minus 4.
TEST_F(TileSystems, CreateSysMakesTheKindsAsked) {
    struct Case {
        uint32_t kind;
        bool made;
        uint32_t sysKind;
        uint8_t axis;
    } cases[] = {{0, false, 0, 0}, {1, true, Systems::Scroll, 0}, {2, true, Systems::FocusBox, 0},
                 {3, false, 0, 0},  // a text field only on a text tile
                 {4, true, Systems::Drag, 0}, {5, true, Systems::Drag, 1}, {6, true, Systems::Drag, 2},
                 {7, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh tile per case, destroyed at its end, so at most one system exists when the size
        // is checked.
        Tile* tile = Make(root_, "t");
        EXPECT_EQ(Systems::CreateSys(tile, c.kind), c.made);
        ASSERT_EQ(Systems::Systems().size(), c.made ? 1u : 0u);
        // The tile's HasBehaviours flag is set exactly when a system was made.
        EXPECT_EQ((tile->ownFlags & TileFlag::HasBehaviours) != 0, c.made);
        if (c.made) {
            EXPECT_EQ(Systems::Systems()[0]->kind, c.sysKind);
            EXPECT_EQ(Systems::Systems()[0]->active, 0);
            if (c.sysKind == Systems::Drag) {
                EXPECT_EQ(static_cast<Systems::DragSys*>(Systems::Systems()[0])->axis, c.axis);
            }
        }
        // Destroying the tile drops its system through the tile engine's destructor row that the
        // fixture installs.
        Sim::DestroyTile(tile);
        EXPECT_TRUE(Systems::Systems().empty());
    }
    // A null tile gets no system.
    EXPECT_FALSE(Systems::CreateSys(nullptr, 1));
}

TEST_F(TileSystems, TheWheelGoesToTheFirstVisibleScrollTargetOnce) {
    Tile* hidden = Make(root_, "hidden");
    Tile* excluded = Make(root_, "excluded");
    Tile* first = Make(root_, "first");
    Tile* second = Make(root_, "second");
    // A Visible of 1 counts as hidden, as the focus box case also writes 1 to hide; a Target of 1
    // keeps the tile out of the wheel's targets.
    Sim::SetValue(hidden, TileTrait::Visible, 1.0f);
    Sim::SetValue(excluded, TileTrait::Target, 1.0f);
    for (Tile* tile : {hidden, excluded, first, second}) ASSERT_TRUE(Systems::CreateSys(tile, Systems::Scroll));
    HostSim::UI::Manager().wheelDelta = 240.0f;
    // Calls are cleared so that Writes sees only what the scroll event writes.
    Sim::ClearCalls();
    EXPECT_TRUE(Event(ZEL::Menus::OnScroll));
    // A wheel delta of 240 gives one write of -2, then 0; second is eligible too but gets nothing,
    // since only the first eligible system takes the wheel.
    EXPECT_EQ(Writes(first, kScrollOutput), (std::vector<float>{-2.0f, 0.0f}));
    for (Tile* other : {hidden, excluded, second}) EXPECT_TRUE(Writes(other, kScrollOutput).empty());
}

TEST_F(TileSystems, ADragWritesTheCellUnderTheCursorThreeTimes) {
    // Parent at locus (100, 50); cx + w/2 = 175 and h/2 - cy = 90 on a 1280 x 960 UI.
    HostSim::UI::Manager().cursorX = 175.0f - 640.0f;
    HostSim::UI::Manager().cursorY = 480.0f - 90.0f;
    Tile* parent = Make(root_, "grid");
    Sim::SetValue(parent, TileTrait::X, 100.0f);
    Sim::SetValue(parent, TileTrait::Y, 50.0f);
    // Each case expects three writes to its output (-1000000, the cell, then 0), or none when no
    // cell can be had; 4025 and 4026 act as the column and row steps of a rectangle, 4022 as the
    // step of a one-axis drag.
    struct Case {
        const char* name;
        uint32_t kind;
        std::vector<std::pair<uint32_t, float>> traits;
        uint32_t output;
        std::vector<float> writes;
        uint32_t secondOutput = 0;
        std::vector<float> secondWrites = {};
    } cases[] = {
        {"a rectangle", 4, {{4025, 25}, {4026, 20}}, kColumn, {-1000000, 3, 0}, kRow, {-1000000, 2, 0}},
        {"horizontal", 5, {{4022, 25}}, kDragOutput, {-1000000, 3, 0}},
        {"vertical", 6, {{4022, 20}}, kDragOutput, {-1000000, 2, 0}},
        {"a negative part of a step is cell 0", 5, {{4022, 25}, {4024, 87.5f}}, kDragOutput, {-1000000, 0, 0}},
        {"a step of 0 writes nothing", 4, {{4025, 0}, {4026, 20}}, kColumn, {}, kRow, {-1000000, 2, 0}},
        {"an index beyond 32 bits writes nothing", 5, {{4022, 1e-30f}}, kDragOutput, {}},
    };
    // Traced: the cursor sits 75 right of the parent's x of 100 and 40 below its y of 50, so a
    // step of 25 gives cell 3 and 20 gives cell 2; with 4024 at 87.5, 75 - 87.5 falls below zero
    // and the cell is 0; a step of 1e-30 puts the index beyond 32 bits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tile* tile = Make(parent, "drag");
        for (auto [trait, value] : c.traits) Sim::SetValue(tile, trait, value);
        ASSERT_TRUE(Systems::CreateSys(tile, c.kind));
        Sim::ClearCalls();
        EXPECT_TRUE(Event(ZEL::Menus::OnDrag, tile));
        EXPECT_EQ(Writes(tile, c.output), c.writes);
        if (c.secondOutput) {
            EXPECT_EQ(Writes(tile, c.secondOutput), c.secondWrites);
        }
        // The parent has no system of its own, so its drag event is not handled.
        EXPECT_FALSE(Event(ZEL::Menus::OnDrag, parent)) << "only the dragged tile's system";
        Sim::DestroyTile(tile);
    }
}

TEST_F(TileSystems, TheFocusBoxFramesTheFocusedTileOrHides) {
    Tile* box = Make(root_, "box");
    Tile* list = Make(root_, "list");
    Tile* item = Make(list, "item");
    Tile* label = Make(item, "label");
    Tile* plain = Make(root_, "plain");
    const std::pair<uint32_t, float> focused[] = {{TileTrait::Focus, 2},  {TileTrait::X, 30},         {TileTrait::Y, 40},
                                                  {TileTrait::Width, 100}, {TileTrait::Height, 20},
                                                  {TileTrait::FocusSize, 8}, {4064, 2}};  // 4064: the margin
    for (auto [trait, value] : focused) Sim::SetValue(item, trait, value);
    Sim::SetValue(root_, TileTrait::Depth, 3.0f);
    ASSERT_TRUE(Systems::CreateSys(box, Systems::FocusBox));

    // Hovering the label frames its focused ancestor, the item.
    EXPECT_TRUE(Event(ZEL::Menus::OnMouseover, label));  // the focused ancestor is framed
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::Visible), 2.0f);
    // The box starts the margin of 2 plus half the focus size, 4, before the item: 30 - 6 = 24 and
    // 40 - 6 = 34; width and height grow by the whole focus size, to 108 and 28.
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::X), 30.0f - 2.0f - 4.0f);
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::Y), 40.0f - 2.0f - 4.0f);
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::Width), 108.0f);
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::Height), 28.0f);
    EXPECT_EQ(Sim::FloatOf(box, 4029), 3.5f) << "the parent's depth and a half";
    // A hovered tile with no focused ancestor, or no tile at all, hides the box with a Visible of
    // 1.
    EXPECT_TRUE(Event(ZEL::Menus::OnMouseover, plain));
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::Visible), 1.0f);
    EXPECT_TRUE(Event(ZEL::Menus::OnMouseover, nullptr));
    EXPECT_EQ(Sim::FloatOf(box, TileTrait::Visible), 1.0f);

    // A box without a parent measures from nothing and gets no depth operator.
    Tile* loose = Make(nullptr, "loose");
    // Built directly rather than through CreateSys, and deleted by hand before teardown.
    Systems::TileSys* looseBox = new Systems::FocusBoxSys(loose);
    EXPECT_TRUE(static_cast<Systems::FocusBoxSys*>(looseBox)->OnMouseover(label));
    // With no parent to read a depth from, no value for trait 4029 is made at all.
    EXPECT_EQ(Sim::FindValue(loose, 4029), nullptr);
    delete looseBox;
}

// A menu row that never saw its menu open matches only systems in menus of its type.
TEST_F(TileSystems, EventsOfOneMenuTypeDoNotDriveAnothersSystems) {
    Tile* otherRoot = Make(nullptr, "other", TileType::Menu);
    HostSim::UI::MakeMenu(1003, otherRoot);
    Tile* theirs = Make(otherRoot, "theirs");
    ASSERT_TRUE(Systems::CreateSys(theirs, Systems::Scroll));
    // The row has no last opened menu, so only systems in menus of type 1002 match, and there are
    // none yet.
    EXPECT_FALSE(Event(ZEL::Menus::OnScroll)) << "1002's wheel, 1003's target";
    Tile* ours = Make(root_, "ours");
    ASSERT_TRUE(Systems::CreateSys(ours, Systems::Scroll));
    Sim::ClearCalls();
    EXPECT_TRUE(Event(ZEL::Menus::OnScroll));
    EXPECT_FALSE(Writes(ours, kScrollOutput).empty());
    EXPECT_TRUE(Writes(theirs, kScrollOutput).empty());
    // With the row's menu known, that menu decides.
    info_->lastOpened = menu_;
    EXPECT_TRUE(Event(ZEL::Menus::OnScroll));
    // Close, open and input events drive no system and return false.
    for (MenuEventType other : {ZEL::Menus::OnClose, ZEL::Menus::OnOpen, ZEL::Menus::OnInput})
        EXPECT_FALSE(Event(other));
}

// A request reaches every tile whose trait 4008 reads its trait; the host's
// record chain ends at a record without an operator.
TEST_F(TileSystems, ARequestBecomesSystemsOfTheTilesThatReadItsTrait) {
    Tile* source = Make(root_, "source");
    Sim::SetValue(source, TileTrait::User0, 0.0f);
    Tile* readers[3];
    for (Tile*& reader : readers) {
        reader = Make(root_, "reader");
        reader->GetOrCreateValue(TileTrait::ClickID)->AddRefOperator(source, TileTrait::User0, TileOperator::Copy);
    }
    Tile* other = Make(root_, "other");  // reads it, but not from 4008
    other->GetOrCreateValue(TileTrait::User0 + 1)->AddRefOperator(source, TileTrait::User0, TileOperator::Copy);
    // The request is held as pending and becomes systems only when ProcessPendingSystems walks the
    // readers of source's User0.
    ASSERT_TRUE(Systems::AddValueSys(source, 1, TileTrait::User0));
    ASSERT_TRUE(Systems::AddValueSys(source, 1, TileTrait::User0 + 5));  // nothing there: no system
    EXPECT_NE(source->ownFlags & TileFlag::HasBehaviours, 0);
    Systems::ProcessPendingSystems();
    EXPECT_TRUE(Systems::Pending().empty());
    std::vector<Tile*> served;
    for (const Systems::TileSys* sys : Systems::Systems()) served.push_back(sys->tile);
    // One system per reader whose ClickID reads source's User0; other, reading into User0 + 1,
    // gets none.
    EXPECT_EQ(served.size(), 3u);
    for (Tile* reader : readers) EXPECT_NE(std::find(served.begin(), served.end(), reader), served.end());
    // Destroying the readers drops the systems made for them.
    for (Tile* reader : readers) Sim::DestroyTile(reader);
    EXPECT_TRUE(Systems::Systems().empty());

    // The newest reader's record first: with its operator word cleared the walk ends there.
    Tile* late = Make(root_, "late");
    late->GetOrCreateValue(TileTrait::ClickID)->AddRefOperator(source, TileTrait::User0, TileOperator::Copy);
    Tile* latest = Make(root_, "latest");
    latest->GetOrCreateValue(TileTrait::ClickID)->AddRefOperator(source, TileTrait::User0, TileOperator::Copy);
    auto* value = static_cast<Sim::Layout::Value*>(Sim::FindValue(source, TileTrait::User0));
    // The record after the chain's head loses its operator; since no system is made, the walk
    // stops there before serving any reader. The operator is put back afterwards so the chain is
    // whole for teardown.
    Sim::Layout::Reader* first = value->readers->next;
    Sim::Layout::Operator* saved = first->node;
    first->node = nullptr;
    ASSERT_TRUE(Systems::AddValueSys(source, 2, TileTrait::User0));
    Systems::ProcessPendingSystems();
    EXPECT_TRUE(Systems::Systems().empty());
    first->node = saved;
}

TEST_F(TileSystems, ADyingTileTakesItsSystemsAndTheOthersKeepTheirOrder) {
    Tile* a = Make(root_, "a");
    Tile* b = Make(root_, "b");
    // The systems are made interleaved (a's scroll, b's scroll, a's focus box, b's focus box), and
    // a pending request follows for a.
    for (uint32_t kind : {1u, 2u}) {
        ASSERT_TRUE(Systems::CreateSys(a, kind));
        ASSERT_TRUE(Systems::CreateSys(b, kind));
    }
    ASSERT_TRUE(Systems::AddValueSys(a, 1, TileTrait::User0));
    // Destroying a removes its two systems and its pending request; b's systems keep their order,
    // scroll before focus box.
    Sim::DestroyTile(a);
    ASSERT_EQ(Systems::Systems().size(), 2u);
    EXPECT_EQ(Systems::Systems()[0]->kind, Systems::Scroll);
    EXPECT_EQ(Systems::Systems()[1]->kind, Systems::FocusBox);
    EXPECT_EQ(Systems::Systems()[0]->tile, b);
    EXPECT_TRUE(Systems::Pending().empty());
}

}  // namespace
}  // namespace TileSystemsTest
