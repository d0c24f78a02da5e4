// The tiles the reference functions of a src resolve to: the parent by count,
// the strings tile or a section below it, and the linked tiles of the owner's menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileLink.h"
#include "TileReferences.h"
#include "fakes/UI.h"
#include "host/HostHeap.h"
#include "model/Menu.h"
#include "tiles/LinkTestSupport.h"
#include "tiles/XMLTestSupport.h"

namespace {

using namespace ZEL::Tiles::Hooks;
using XMLTest::XMLFixture;

// Tiles come from the XML fixture's Make; menus made by MenuRoot are kept in menus_ so that
// TearDown can free them.
class TileReferences : public XMLFixture {
protected:
    // The manager's strings tile is reset so the next case starts with none, as the strings case's
    // first check needs; links are released and menus freed before the fixture's own teardown.
    void TearDown() override {
        HostSim::UI::Manager().stringsTile = nullptr;
        LinkTest::ReleaseLinks();
        for (Menu* menu : menus_) HostHeap::Free(menu);
        XMLFixture::TearDown();
    }
    // A menu of the type on a new menu tile; the menu is freed at the end.
    Tile* MenuRoot(uint32_t menuType) {
        Tile* root = Make(nullptr, "menu", 905);
        menus_.push_back(HostSim::UI::MakeMenu<Menu>(menuType, root));
        return root;
    }
    std::vector<Menu*> menus_;
};

TEST_F(TileReferences, TheAncestorIsCountedFromTheParent) {
    Tile* top = Make(nullptr, "top");
    Tile* a = Make(top, "a");
    Tile* b = Make(a, "b");
    Tile* c = Make(b, "c");  // three ancestors
    struct Case {
        const char* argument;
        Tile* ancestor;
    };
    // Null, empty, "0" and text that is not a number all give the parent b; a count of n climbs n
    // more steps, so "2" goes b, a, top, while "3" and beyond (past c's three ancestors) and
    // negative counts give null.
    for (const Case& k : {Case{nullptr, b}, {"", b}, {"0", b}, {"1", a}, {"2", top}, {"3", nullptr}, {"5", nullptr},
                          {"-1", nullptr}, {"words", b}}) {
        EXPECT_EQ(GetAncestor(c, k.argument), k.ancestor) << (k.argument ? k.argument : "null");
        // ParentReferenceTarget answers as GetAncestor does for each case.
        EXPECT_EQ(ParentReferenceTarget(c, k.argument), k.ancestor) << (k.argument ? k.argument : "null");
    }
    // A tile without a parent has no ancestor, even at count 0.
    EXPECT_EQ(GetAncestor(top, ""), nullptr);
}

TEST_F(TileReferences, StringsGivesTheStringsTileOrANamedTileBelowIt) {
    EXPECT_EQ(StringsReferenceTarget(nullptr, ""), nullptr);  // no strings tile yet
    Tile* strings = Make(nullptr, "strings");
    Tile* section = Make(strings, "section");
    Tile* deep = Make(section, "deep");
    // The owner lies outside the strings tree: the search starts at the manager's strings tile,
    // not at the owner.
    HostSim::UI::Manager().stringsTile = strings;
    Tile* owner = Make(nullptr, "owner");
    EXPECT_EQ(StringsReferenceTarget(owner, nullptr), strings);
    EXPECT_EQ(StringsReferenceTarget(owner, ""), strings);
    // Names match without regard to case, and the search reaches below the direct children, as
    // "deep" two levels down shows.
    EXPECT_EQ(StringsReferenceTarget(owner, "Section"), section);
    EXPECT_EQ(StringsReferenceTarget(owner, "deep"), deep);
    EXPECT_EQ(StringsReferenceTarget(owner, "missing"), nullptr);
}

TEST_F(TileReferences, ActiveGivesTheLinkOfTheOwnersMenuType) {
    Tile* inMenu = Make(Make(MenuRoot(1002), "list"), "item");
    Tile* inTypelessMenu = Make(MenuRoot(0), "item");
    Tile* outside = Make(nullptr, "loose");
    // An empty argument gives the main link of type 1002, the type of the menu whose tree holds
    // the owner two levels down.
    Tile* main = ActiveReferenceTarget(inMenu, "");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main, ZEL::TileLink::GetMenuLink(1002, ""));
    EXPECT_EQ(ActiveReferenceTarget(inMenu, nullptr), main);
    Tile* row = ActiveReferenceTarget(inMenu, "row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, ZEL::TileLink::GetMenuLink(1002, "row"));
    // A named link hangs under the main link of the same menu type.
    EXPECT_EQ(row->parent, main);
    // A menu of type 0 and a tile in no menu both give null.
    EXPECT_EQ(ActiveReferenceTarget(inTypelessMenu, ""), nullptr);
    EXPECT_EQ(ActiveReferenceTarget(outside, ""), nullptr);
    EXPECT_EQ(ZEL::TileLink::GetMenuLink(1002, "")->target, nullptr) << "resolving follows nothing yet";
}

}  // namespace
