/*
 * Tests the tile model against the simulated host: a tile the program builds must match the host's
 * memory layout and slot order, and the model's helpers for visibility, locus position, target and
 * focus, moving values, trait names, menus, actions and templates must give what the host would.
 * Host trees come from the fixture's Make, which records each root so TearDown destroys it and the
 * heap check can catch leaks. Results are read through the model's members and also through raw
 * offsets with At, because the host reads fixed offsets. The simulator's call log is cleared
 * first, then counted to show which host functions ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "TileTestSupport.h"
#include "host/HostConstants.h"
#include "model/TemplateOwner.h"
#include "model/TileAction.h"
#include "model/TileTemplate.h"
#include "model/TileValue.h"

namespace {
using TileTest::At;
namespace Sim = HostSim::Tiles;

// A tile the program builds, as the linked tile will: its own table in the host's slot order.
struct OwnTile : Tile {
    // Only the table pointer is set here, yet the first test finds host-heap memory, list tables
    // and zeroed fields, so the rest of the layout is in place before this body runs.
    OwnTile() { vtable = &kTable; }
    // The second tile and the number are ignored; only the name is stored, and the first test
    // reads it back at offset 0x08.
    static void __thiscall Init(Tile* self, Tile*, const char* name, uint32_t) { self->name.Set(name); }
    static uint32_t __thiscall Zero(Tile*) { return 0; }
    static uint32_t __thiscall Type(Tile*) { return TileType::Link; }
    static const char* __thiscall TypeName(Tile*) { return "LINK"; }
    static uint32_t __thiscall Zero3(Tile*, uint32_t, uint32_t, uint32_t) { return 0; }
    static void __thiscall Nothing(Tile*) {}
    static const Vtable kTable;
};
// The order is the host's slot order, because the host calls these by index: 0 deleting
// destructor, 1 Init, 2 Zero, 3 Type, 4 TypeName, 5 Zero3, 6 Nothing. Moving an entry would send
// the slot calls below to the wrong function.
const Tile::Vtable OwnTile::kTable = {&Tile::DeletingDestructor<OwnTile>, &Init, &Zero, &Type, &TypeName,
                                      &Zero3, &Nothing};

// Reads the table pointer at offset 0 of the object and returns its entry at index, so Slot(tile,
// 4) is TypeName.
void* Slot(const void* object, int index) { return At<void* const*>(object, 0)[index]; }

class TileModelTest : public TileTest::HostTreeTest {};

TEST_F(TileModelTest, ANewTileIsWhatTheHostExpects) {
    auto* tile = new OwnTile;
    EXPECT_TRUE(HostSim::Heap::IsLive(tile)) << "the host frees tiles: they must come from its heap";
    EXPECT_EQ(At<const void*>(tile, 0x00), &OwnTile::kTable);
    EXPECT_EQ(At(tile, 0x04), 0u);
    // Nothing is named yet, so 0x08 is still zero; after the Init call it holds the name's text.
    EXPECT_EQ(At(tile, 0x08) | At(tile, 0x0C) | At(tile, 0x10), 0u);
    // The value list at 0x14 and the children list at 0x30 each start with their own list table.
    EXPECT_EQ(At<const void*>(tile, 0x14), &NiTList<Tile::Value*>::kVtable);
    EXPECT_EQ(At<const void*>(tile, 0x30), &NiTList<Tile*>::kVtable);
    // All the other fields of both lists start empty.
    for (size_t offset : {0x18, 0x1C, 0x20, 0x24, 0x28, 0x2C, 0x34, 0x38, 0x3C})
        EXPECT_EQ(At(tile, offset), 0u) << std::hex << offset;

    // The host calls the slots by index.
    reinterpret_cast<void(__thiscall*)(Tile*, Tile*, const char*, uint32_t)>(Slot(tile, 1))(tile, nullptr, "mine", 0);
    EXPECT_STREQ(At<const char*>(tile, 0x08), "mine");
    // Slot 3 is Type, so this is the TileType::Link that OwnTile::Type returns, seen by the host
    // as 906.
    EXPECT_EQ(reinterpret_cast<uint32_t(__thiscall*)(Tile*)>(Slot(tile, 3))(tile), 906u);
    EXPECT_STREQ(reinterpret_cast<const char*(__thiscall*)(Tile*)>(Slot(tile, 4))(tile), "LINK");
    // Zero3 ignores its three arguments and always returns 0.
    EXPECT_EQ(reinterpret_cast<uint32_t(__thiscall*)(Tile*, uint32_t, uint32_t, uint32_t)>(Slot(tile, 5))(tile, 1, 2, 3),
              0u);
    // Destroy on nullptr has to do nothing; the fixture's heap check then catches any block left
    // behind or freed twice.
    Tile::Destroy(tile);
    Tile::Destroy(nullptr);
}

TEST_F(TileModelTest, HostValuesOnOurTileAndItsDestructionThroughSlotZero) {
    Tile* parent = Make(nullptr, "root");
    // Bit 0 of the deleting destructor's flags decides whether the memory is freed too, so both
    // values are tried.
    for (uint32_t flags : {0u, 1u}) {
        Sim::ClearCalls();
        auto* tile = new OwnTile;
        tile->LinkToParent(parent, 0);
        tile->name.Set("linked");
        tile->SetFloat(TileTrait::X, 12.5f);  // the host grows our value list through our slot 1
        tile->SetString(TileTrait::User0, "text");
        // One float and one string were set, so the list holds two values.
        EXPECT_EQ(tile->values.Count(), 2u);
        EXPECT_EQ(Sim::FloatOf(tile, TileTrait::X), 12.5f);
        EXPECT_EQ(Sim::ChildNames(parent), std::vector<std::string>{"linked"});
        // The head node is kept so the test can check after destruction that the value memory was
        // freed, even when the tile itself is gone.
        const void* valueNode = tile->values.Head();

        using Deleting = void(__thiscall*)(Tile*, uint32_t);
        // Called through slot 0, as the host does, not through Tile::Destroy.
        reinterpret_cast<Deleting>(Slot(tile, 0))(tile, flags);

        // The destructor body runs exactly once for either flag.
        EXPECT_EQ(Sim::CountCalls("DestructorBody", tile), 1u);
        EXPECT_FALSE(HostSim::Heap::IsLive(valueNode));
        EXPECT_TRUE(Sim::ChildNames(parent).empty()) << "the dying tile left its parent";
        // Only flags 1 frees the tile's memory; with 0 the block stays live.
        EXPECT_EQ(HostSim::Heap::IsLive(tile), flags == 0);
        if (flags == 0) {
            // Destroyed, not freed: every table fell back to its base, everything empty.
            EXPECT_EQ(At<const void*>(tile, 0x00), &Tile::kAbstractVtable);
            EXPECT_EQ(At<const void*>(tile, 0x14), &NiTListBase<Tile::Value*>::kVtable);
            EXPECT_EQ(At<const void*>(tile, 0x30), &NiTListBase<Tile*>::kVtable);
            EXPECT_EQ(At(tile, 0x08) | At(tile, 0x18) | At(tile, 0x20) | At(tile, 0x34) | At(tile, 0x3C), 0u);
            // With flags 0 nothing freed the block, so without this the heap check would report a
            // leak.
            HostHeap::Free(tile);
        }
    }
}

// An OwnTile as parent of host-made tiles: destroying it must also reach the host child, the
// grandchild and the child's value.
TEST_F(TileModelTest, OurTileDestroysTheHostChildrenBelowIt) {
    auto* tile = new OwnTile;
    Tile* child = Sim::MakeTile(static_cast<Tile*>(tile), TileType::Image, "child");
    Sim::MakeTile(child, TileType::Text, "grandchild");
    Sim::SetValue(child, TileTrait::X, 3.0f);
    EXPECT_EQ(tile->children.Count(), 1u);
    Tile::Destroy(tile);  // the fixture checks that nothing of the subtree is left
}

TEST_F(TileModelTest, IsVisibleCases) {
    // Each case hides at most one tile in the chain from the tile up to the top, and gives the
    // visibility the tile should then have.
    struct Case {
        const char* what;
        int level;  // 0 the tile, 1 its parent, 2 the grandparent, 3 the topmost tile
        bool asText;
        float number;
        bool visible;
    } cases[] = {
        {"nothing set", -1, false, 0, true},          {"the tile hidden", 0, false, 1.0f, false},
        {"the grandparent hidden", 2, false, 1.0f, false}, {"only the topmost tile hidden", 3, false, 1.0f, true},
        {"shown (2.0)", 1, false, 2.0f, true},        {"a text in 4001", 1, true, 0, true},
    };
    for (const Case& c : cases) {
        Tile* top = Make(nullptr, "top");
        Tile* grand = Make(top, "grand");
        Tile* parent = Make(grand, "parent");
        Tile* tile = Make(parent, "tile");
        // Indexed like Case::level, so chain[2] is the grandparent.
        Tile* chain[] = {tile, parent, grand, top};
        if (c.level >= 0) {
            if (c.asText)
                Sim::SetValue(chain[c.level], TileTrait::Visible, "1");
            else
                Sim::SetValue(chain[c.level], TileTrait::Visible, c.number);
        }
        EXPECT_EQ(Tile::IsVisible(tile), c.visible) << c.what;
    }
    // A null tile counts as visible.
    EXPECT_TRUE(Tile::IsVisible(nullptr));
}

TEST_F(TileModelTest, LocusRotationCountsOnlyLocusTilesBelowTheTop) {
    Tile* top = Make(nullptr, "top");
    Tile* parent = Make(top, "parent");
    Tile* tile = Make(parent, "tile");
    for (Tile* t : {top, parent, tile}) Sim::SetValue(t, TileTrait::Locus, 2.0f);
    Sim::SetValue(top, TileTrait::Rotation, 100.0f);
    Sim::SetValue(parent, TileTrait::Rotation, 15.0f);
    Sim::SetValue(tile, TileTrait::Rotation, 30.0f);
    // 45 is the tile's 30 plus the parent's 15; the top's 100 is left out even though it is a
    // locus tile.
    EXPECT_EQ(Tile::GetLocusRotation(tile), 45.0f);
    Sim::SetValue(parent, TileTrait::Locus, 1.0f);  // no longer part of the locus
    // With the parent's Locus at 1.0, only the tile's own 30 remains.
    EXPECT_EQ(Tile::GetLocusRotation(tile), 30.0f);
    EXPECT_EQ(Tile::GetLocusRotation(nullptr), 0.0f);

    Sim::SetValue(top, TileTrait::X, 10.0f);
    Sim::SetValue(tile, TileTrait::X, 2.0f);
    Sim::SetValue(parent, TileTrait::Y, -4.0f);
    Sim::SetValue(tile, TileTrait::Depth, 7.0f);
    float x = -1, y = -1, depth = -1, rotation = -1;
    tile->GetLocus(&x, &y, &depth, &rotation);
    // x is the top's 10 plus the tile's 2. y takes the parent's -4 although the parent is no
    // longer a locus tile, and the rotation is the 30 GetLocusRotation gives.
    EXPECT_EQ(x, 12.0f);
    EXPECT_EQ(y, -4.0f);
    EXPECT_EQ(depth, 7.0f);
    EXPECT_EQ(rotation, 30.0f);
    float onlyY = 0;
    // A null output pointer is skipped; the other outputs are still filled.
    tile->GetLocus(nullptr, &onlyY, nullptr, nullptr);
    EXPECT_EQ(onlyY, -4.0f);
}

TEST_F(TileModelTest, TargetAndFocusLookOnlyWhereTheyShould) {
    Tile* top = Make(nullptr, "top");
    Tile* parent = Make(top, "parent");
    Tile* tile = Make(parent, "tile");
    // With no Target set anywhere the check passes; it fails only when the tile's own Target is
    // 1.0, and 2.0 passes again.
    EXPECT_TRUE(tile->PassesTrait4041());
    Sim::SetValue(parent, TileTrait::Target, 1.0f);
    EXPECT_TRUE(tile->PassesTrait4041()) << "only the tile itself counts";
    Sim::SetValue(tile, TileTrait::Target, 1.0f);
    EXPECT_FALSE(tile->PassesTrait4041());
    Sim::SetValue(tile, TileTrait::Target, 2.0f);
    EXPECT_TRUE(tile->PassesTrait4041());

    Tile* out = nullptr;
    Sim::SetValue(top, TileTrait::Focus, 2.0f);
    // Only the top has Focus 2.0 and the top is not walked, so nothing is found and out stays
    // null.
    EXPECT_FALSE(tile->FindFocusedAncestor(&out)) << "the topmost tile is not walked";
    EXPECT_EQ(out, nullptr);
    Sim::SetValue(tile, TileTrait::Focus, 1.0f);
    Sim::SetValue(parent, TileTrait::Focus, 2.0f);
    // The tile's own 1.0 does not end the search; the parent with 2.0 is returned.
    EXPECT_TRUE(tile->FindFocusedAncestor(&out));
    EXPECT_EQ(out, parent);
}

// top -> a (locus, x 10) -> b (not locus, x 5) -> c (locus, x 1)
class PropagateLocusTest : public TileTest::HostTreeTest {
protected:
    // c's LocusX starts at -1 so a test can see whether the walk rewrote it. Clearing the calls
    // last makes SetFloat counts cover only the call under test.
    void SetUp() override {
        HostTreeTest::SetUp();
        top = Make(nullptr, "top");
        a = Make(top, "a");
        b = Make(a, "b");
        c = Make(b, "c");
        Sim::SetValue(top, TileTrait::X, 100.0f);
        Sim::SetValue(a, TileTrait::X, 10.0f);
        Sim::SetValue(b, TileTrait::X, 5.0f);
        Sim::SetValue(c, TileTrait::X, 1.0f);
        Sim::SetValue(a, TileTrait::Locus, 2.0f);
        Sim::SetValue(c, TileTrait::Locus, 2.0f);
        Sim::SetValue(c, TileTrait::LocusX, -1.0f);  // stale
        Sim::ClearCalls();
    }
    Tile *top, *a, *b, *c;
};

TEST_F(PropagateLocusTest, AnUnchangedLocusStopsTheWalk) {
    // 110 is already top 100 plus a 10, so a's locus is unchanged: no SetFloat at all, and c keeps
    // its -1.
    Sim::SetValue(a, TileTrait::LocusX, 110.0f);
    a->PropagateLocus(TileTrait::X);
    EXPECT_EQ(Sim::CountCalls("SetFloat"), 0u);
    EXPECT_EQ(Sim::FloatOf(c, TileTrait::LocusX), -1.0f) << "the subtree was visited";
}

TEST_F(PropagateLocusTest, AChangedLocusIsWrittenAndTheSubtreeFollows) {
    a->PropagateLocus(TileTrait::X);
    EXPECT_EQ(Sim::FloatOf(a, TileTrait::LocusX), 110.0f);
    EXPECT_EQ(Sim::FindValue(b, TileTrait::LocusX), nullptr) << "a tile outside the locus is not written";
    // 116 is 100 + 10 + 5 + 1: b's X still counts toward c's sum, though b gets no LocusX of its
    // own.
    EXPECT_EQ(Sim::FloatOf(c, TileTrait::LocusX), 116.0f) << "but its children are";
}

TEST_F(PropagateLocusTest, EachPositionTraitFeedsItsOwnLocusTrait) {
    struct Case {
        uint32_t changed;
        uint32_t locus;
        float forA, forC;
    } cases[] = {{TileTrait::Y, TileTrait::LocusY, 3.0f, 7.0f},
                 {TileTrait::Depth, TileTrait::LocusDepth, 3.0f, 7.0f},
                 {TileTrait::Rotation, TileTrait::LocusRotation, 3.0f, 5.0f}};  // the top's 1.0 never counts
    for (const Case& k : cases) {
        // Each case writes a different trait, so earlier cases leave nothing for later ones to
        // read.
        Sim::SetValue(top, k.changed, 1.0f);
        Sim::SetValue(a, k.changed, 3.0f);
        Sim::SetValue(b, k.changed, 2.0f);  // b is no locus tile: its rotation does not count
        Sim::SetValue(c, k.changed, 2.0f);
        a->PropagateLocus(k.changed);
        EXPECT_EQ(Sim::FloatOf(a, k.locus), k.forA + (k.changed == TileTrait::Rotation ? 0.0f : 1.0f)) << k.changed;
        EXPECT_EQ(Sim::FloatOf(c, k.locus), k.forC + (k.changed == TileTrait::Rotation ? 0.0f : 1.0f)) << k.changed;
    }
}

TEST_F(PropagateLocusTest, OtherTraitsDoNothing) {
    // Only X, Y, Depth and Rotation start the walk; these traits must not write anything.
    for (uint32_t trait : {TileTrait::Visible, TileTrait::LocusX, TileTrait::Focus, 4014u}) {
        a->PropagateLocus(trait);
        EXPECT_EQ(Sim::CountCalls("SetFloat"), 0u) << trait;
    }
}

TEST_F(TileModelTest, MoveValuesToHandsOverEveryValue) {
    Tile* source = Make(nullptr, "source");
    Tile* dest = Make(nullptr, "dest");
    // dest already holds one value, so after the move it should hold four.
    Sim::SetValue(dest, TileTrait::Y, 9.0f);
    Tile::Value* moved[3];
    uint32_t traits[3] = {TileTrait::X, TileTrait::User0, TileTrait::Depth};
    for (int i = 0; i < 3; ++i) {
        Sim::SetValue(source, traits[i], static_cast<float>(i));
        moved[i] = source->GetValue(traits[i]);
    }
    EXPECT_EQ(source->MoveValuesTo(dest), 3u);
    // Every field of the source value list from 0x18 to 0x20 is cleared; 0x20 is the count, which
    // dest shows as 4.
    EXPECT_EQ(At(source, 0x18) | At(source, 0x1C) | At(source, 0x20), 0u);
    ASSERT_EQ(At(dest, 0x20), 4u);
    // The moved values come after dest's own first node, in the source's order, and each one's
    // owner at 0x00 now points to dest.
    auto* node = dest->values.Head()->next;
    for (int i = 0; i < 3; ++i, node = node->next) {
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->data, moved[i]);
        EXPECT_EQ(At<Tile*>(moved[i], 0x00), dest) << "owner";
    }
    EXPECT_EQ(dest->values.Tail()->data, moved[2]);
    EXPECT_EQ(Sim::FloatOf(dest, TileTrait::Depth), 2.0f);
    // The source is empty now, so a second move hands over nothing.
    EXPECT_EQ(source->MoveValuesTo(dest), 0u);
}

TEST_F(TileModelTest, TraitsByName) {
    Tile* tile = Make(nullptr, "tile");
    Sim::SetValue(tile, TileTrait::X, 4.0f);
    EXPECT_EQ(tile->GetValueByTraitName("X"), tile->GetValue(TileTrait::X));
    // Name lookup ignores case. "y" gives null because the tile has no Y value, and "_notyet"
    // because no such trait exists yet.
    EXPECT_NE(tile->GetValueByTraitName("x"), nullptr);
    EXPECT_EQ(tile->GetValueByTraitName("y"), nullptr);
    EXPECT_EQ(tile->GetValueByTraitName("_notyet"), nullptr);

    Tile::Value* mine = tile->GetOrCreateValueByUserTraitName("_mine");
    ASSERT_NE(mine, nullptr);
    // A second call returns the same value and does not add another; its trait id is stored at
    // 0x18.
    EXPECT_EQ(tile->GetOrCreateValueByUserTraitName("_mine"), mine);
    EXPECT_EQ(At<uint16_t>(mine, 0x18), Tile::TraitNameToID("_mine"));
    EXPECT_STREQ(Tile::TraitIDToName(Tile::TraitNameToID("_mine")), "_mine");
    EXPECT_STREQ(Tile::TraitIDToName(TileTrait::FileName), "filename");
    // A name the host already knows returns the host's trait id instead of a new user trait.
    EXPECT_EQ(Tile::GetOrAddUserTraitID("width"), TileTrait::Width);  // a host name is no user trait
}

TEST_F(TileModelTest, GetStringOrEmptyCases) {
    Tile* tile = Make(nullptr, "tile");
    Sim::SetValue(tile, TileTrait::User0, "abc");
    // The placeholder " " as the tile engine leaves an empty text: the text and the flag.
    Sim::SetValue(tile, (TileTrait::User0 + 1), " ");
    *reinterpret_cast<uint8_t*>(static_cast<char*>(Sim::FindValue(tile, TileTrait::User0 + 1)) + 0x1B) = 1;
    Sim::SetValue(tile, (TileTrait::User0 + 2), 5.0f);
    Sim::SetValue(tile, (TileTrait::User0 + 4), "");  // the host keeps an empty text empty
    struct Case {
        uint32_t trait;
        const char* expected;
    } cases[] = {{TileTrait::User0, "abc"}, {(TileTrait::User0 + 1), ""}, {(TileTrait::User0 + 2), ""},
                 {(TileTrait::User0 + 3), ""}, {(TileTrait::User0 + 4), ""}};
    // Every case must give a non-null text: the placeholder, a number, a missing trait and an
    // empty text all read as "".
    for (const Case& c : cases) {
        const char* text = tile->GetStringOrEmpty(c.trait);
        ASSERT_NE(text, nullptr) << c.trait;
        EXPECT_STREQ(text, c.expected) << c.trait;
    }
}

TEST_F(TileModelTest, MenuOfAnyTileBelowTheMenuTile) {
    Tile* outside = Make(nullptr, "outside");
    Tile* menuTile = Make(nullptr, "menu", TileType::Menu);
    Tile* deep = Make(Make(menuTile, "inner", TileType::Text), "deep", TileType::Image);
    // The int's address only has to be a distinct pointer for GetMenu to return; it is never used
    // as a menu.
    static int theMenu;
    Sim::SetMenu(menuTile, &theMenu);
    // GetMenu walks up from any tile to the tile of type Menu; a tree without one gives null.
    EXPECT_EQ(deep->GetMenu(), reinterpret_cast<Menu*>(&theMenu));
    EXPECT_EQ(outside->GetMenu(), nullptr);
    EXPECT_EQ(deep->GetTypeID(), 902u);
    EXPECT_STREQ(menuTile->GetTypeName(), "MENU");
    // The search ignores case and reaches a grandchild.
    EXPECT_EQ(Tile::FindNamedChild(menuTile, "DEEP"), deep);
    EXPECT_EQ(Tile::FindNamedChild(menuTile, "missing"), nullptr);
}

TEST_F(TileModelTest, CreateTileAndTheHostCallsThatOnlyRecord) {
    Tile* root = Make(nullptr, "root");
    // 900 is rejected with null; a valid type gets a tile added as the root's last child.
    EXPECT_EQ(Tile::CreateTile(root, 900), nullptr);
    Tile* image = Tile::CreateTile(root, TileType::Animated);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parent, root);
    EXPECT_EQ(root->children.Tail()->data, image);
    EXPECT_EQ(image->GetTypeID(), 904u);

    // In this process both calls are only recorded, and ReadXML returns null.
    image->SetAnimTime(0.25f);
    EXPECT_EQ(image->ReadXML("menus\\no_such_file.xml"), nullptr);
    ASSERT_EQ(Sim::Calls().size(), 2u);
    EXPECT_EQ(Sim::Calls()[0].function, "SetAnimTime");
    EXPECT_EQ(Sim::Calls()[0].args[0], 0.25f);
    EXPECT_EQ(Sim::Calls()[1].text, "menus\\no_such_file.xml");
}

TEST_F(TileModelTest, FadeFloatStartsAnActionTheProgramCanRead) {
    Tile* tile = Make(nullptr, "tile");
    tile->FadeFloat((TileTrait::User0 + 4), 1.0f, 0.5f, 2.0f);
    ASSERT_EQ(Sim::CountCalls("FadeFloat", tile), 1u);
    const auto& call = Sim::Calls().back();
    EXPECT_EQ(call.trait, (TileTrait::User0 + 4));
    EXPECT_EQ(call.args[0], 1.0f);
    EXPECT_EQ(call.args[1], 0.5f);
    EXPECT_EQ(call.args[2], 2.0f);
    // FadeFloat records the host call and also puts a TileAction for the trait on the tile's
    // action list.
    TileAction* action = tile->actions;
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->traitID, (TileTrait::User0 + 4));
    EXPECT_EQ(action->next, nullptr);
    tile->FadeFloat((TileTrait::User0 + 5), 0, 1, 1);
    // The newer action goes in front, so the first one is now second.
    EXPECT_EQ(tile->actions->next, action);
    TileAction::Unregister(action);  // the UI manager lets go first, as the host requires
    action->Destroy();
    EXPECT_FALSE(HostSim::Heap::IsLive(action));
    // Unregistering took the action off the tile's list before Destroy freed it.
    EXPECT_EQ(tile->actions->next, nullptr);
}

TEST_F(TileModelTest, TemplatesByName) {
    auto* owner = static_cast<TemplateOwner*>(Sim::MakeTemplateOwner());
    EXPECT_EQ(owner->FindTemplate("button"), nullptr);
    Tile::Template* button = owner->CreateTemplate("button");
    Tile::Template* label = owner->CreateTemplate("label");
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->name.c_str(), "button");
    EXPECT_EQ(button->owner, owner);
    EXPECT_EQ(button->items.Count(), 0u);
    // The first template created is still the first list entry after a second is added.
    EXPECT_EQ(owner->templates.first.item, button);
    // Template lookup ignores case.
    EXPECT_EQ(owner->FindTemplate("LABEL"), label);
    Sim::DestroyTemplateOwner(owner);
}

}  // namespace
