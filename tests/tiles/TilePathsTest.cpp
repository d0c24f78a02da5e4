/*
 * Builds a small tile tree under a menu tile before each test. The tests check that path strings
 * resolve to tiles and to values, that a tile's path is written back from its menu root, and that
 * children are chosen by name and by a count from either end of the child list. The shown cases
 * show that names match without regard to case and that either slash separates steps. They also
 * show that "..." climbs to the parent, and that "#N" counts matching children from the end away
 * from the head when N is positive and from the head when negative.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/Tiles.h"
#include "foundation/TileTestSupport.h"
#include "host/HostConstants.h"
#include "model/TilePaths.h"

namespace {

// menu tile > root > A1, B, A2, (unnamed) in child-list order from the head;
// B > item, item2; A2 > deep; root has a width value, B a width value.
class TilePaths : public TileTest::HostTreeTest {
protected:
    // "A" and "a" are a pair that differs only in case, so "a" alone finds A first from the head.
    // The unnamed child can be reached only by index.
    void SetUp() override {
        HostTreeTest::SetUp();
        menu = Make(nullptr, "MenuRoot", TileType::Menu);
        root = Make(menu, "root");
        a1 = Make(root, "A");
        b = Make(root, "B");
        a2 = Make(root, "a");
        unnamed = Make(root, nullptr);
        item = Make(b, "item");
        item2 = Make(b, "item2");
        deep = Make(a2, "deep");
        // Only root and B get a width value, so a value path through item finds nothing.
        HostSim::Tiles::SetValue(root, TileTrait::Width, 300.0f);
        HostSim::Tiles::SetValue(b, TileTrait::Width, 50.0f);
    }

public:  // named by the case table
    // The case table forms pointers to members like &TilePaths::a1 inside the test body, a derived
    // class, which needs these members to be public.
    Tile *menu, *root, *a1, *b, *a2, *unnamed, *item, *item2, *deep;
};

TEST_F(TilePaths, PathsResolveFromTheRoot) {
    struct Case {
        const char* path;
        Tile* TilePaths::*expected;  // null member: no tile
    } cases[] = {
        {"A", &TilePaths::a1},          {"a", &TilePaths::a1},         {"a#1", &TilePaths::a2},
        {"a#-1", &TilePaths::a1},       {"#2", &TilePaths::a2},        {"#1", &TilePaths::unnamed},
        {"#-2", &TilePaths::b},         {"A#3", nullptr},              {"#0", nullptr},
        {"A\\...\\B", &TilePaths::b},   {"B/item2", &TilePaths::item2}, {"b\\\\item2", &TilePaths::item2},
        {"\\/", &TilePaths::root},      {"", &TilePaths::root},        {"nobody", nullptr},
        {"..", nullptr},                {"a#", nullptr},               {"A#1\\deep", &TilePaths::deep},
        {"...#1", nullptr},             {"B\\item\\...\\...", &TilePaths::root},
        // N beyond 32 bits reads as the nearest end, whose magnitude no child count reaches.
        {"#-99999999999", nullptr},     {"#99999999999", nullptr},     {"a#-2147483648", nullptr},
    };
    for (const Case& c : cases) {
        // The member pointer is applied to this fixture, so each case names a tile that SetUp made
        // for this test.
        Tile* expected = c.expected ? this->*c.expected : nullptr;
        EXPECT_EQ(Utilities::GetTileByPath(root, c.path), expected) << "'" << c.path << "'";
    }
    EXPECT_EQ(Utilities::GetTileByPath(nullptr, ""), nullptr);
    EXPECT_EQ(Utilities::GetTileByPath(nullptr, "A"), nullptr);
    // A null path leaves the start tile as it is, like the empty path.
    EXPECT_EQ(Utilities::GetTileByPath(root, nullptr), root);
    EXPECT_EQ(Utilities::GetTileByPath(root, "..."), menu);
    EXPECT_EQ(Utilities::GetTileByPath(menu, "...\\A"), nullptr);  // the top has no parent
}

TEST_F(TilePaths, ValuePathsNameATraitLast) {
    // The last step names a trait, and the steps before it are walked as a tile path.
    EXPECT_EQ(Utilities::GetTileValueByPath(root, "B/width"), HostSim::Tiles::FindValue(b, TileTrait::Width));
    EXPECT_EQ(Utilities::GetTileValueByPath(root, "width"), HostSim::Tiles::FindValue(root, TileTrait::Width));
    EXPECT_EQ(Utilities::GetTileValueByPath(root, "B/item/width"), nullptr);  // item has none
    EXPECT_EQ(Utilities::GetTileValueByPath(root, "X/width"), nullptr);
    EXPECT_EQ(Utilities::GetTileValueByPath(root, "\\"), nullptr);
    EXPECT_EQ(Utilities::GetTileValueByPath(nullptr, "width"), nullptr);
}

TEST_F(TilePaths, PathOfATileBelowItsMenuRoot) {
    // The path starts at the menu's root tile and leaves out the menu tile above it.
    EXPECT_EQ(Utilities::GetTilePath(item), "root\\B\\item");
    EXPECT_EQ(Utilities::GetTilePath(root), "root");
    EXPECT_EQ(Utilities::GetTilePath(nullptr), "");
    Tile* loose = Make(nullptr, "list");
    Tile* child = Make(loose, "entry");
    EXPECT_EQ(Utilities::GetTilePath(child), "list\\entry");  // no menu root above
    // The unnamed tile adds an empty last step after the separator.
    EXPECT_EQ(Utilities::GetTilePath(unnamed), "root\\");
}

TEST_F(TilePaths, NthChildCountsFromEitherEnd) {
    // Positive 1 finds a2, the first "a" from the end away from the head. -2 finds a2 as the
    // second "A" from the head.
    EXPECT_EQ(Utilities::FindNthChild(root, 1, "a"), a2);
    EXPECT_EQ(Utilities::FindNthChild(root, -2, "A"), a2);
    EXPECT_EQ(Utilities::FindNthChild(root, 4, nullptr), a1);
    EXPECT_EQ(Utilities::FindNthChild(root, 5, nullptr), nullptr);
    EXPECT_EQ(Utilities::FindNthChild(item, 1, nullptr), nullptr);  // no children
    EXPECT_EQ(Utilities::FindChildByName(root, ""), nullptr);
    EXPECT_EQ(Utilities::FindIndexedChild(root, "a#b#1"), nullptr);  // a child named "a#b"
}

}  // namespace
