// Tiles from a template's items: names, attributes, src splicing, and what a
// list that includes itself, closes too often, is built twice or meets a heap
// failure still gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Menu.h"
#include "tiles/XMLTestSupport.h"

namespace {

using namespace XMLTest;
using Item = TemplateItem;

// Templates the cases splice, read into the owner before each test.
constexpr char kTemplates[] = R"(
<template name="panel"><rect name="outer"><image name="p1"/><text name="p2"><x>1</x></text></rect></template>
<template name="framed"><rect name="outer" id="5" dest="q"><image name="in"/></rect><text name="after"/></template>
<template name="loop"><rect name="o"><rect name="again" src="loop"/></rect></template>
<template name="ping"><rect name="o"><rect name="pi" src="pong"/></rect></template>
<template name="pong"><rect name="o"><rect name="po" src="ping"/></rect></template>
)";

// A piece of XML read into the template, the tree built from it, the warnings.
struct BuildCase {
    const char* xml;
    std::string tree;
    std::vector<std::string> warnings;
};

class XMLParseTilesEx : public XMLFixture {
protected:
    void SetUp() override {
        XMLFixture::SetUp();
        main_ = Define("main");
        Read(main_, kTemplates);
        ASSERT_TRUE(Items(main_).empty());
        root_ = Make(nullptr, "root");
    }
    // A fresh receiver, so that one test can build the same list more than once.
    Tile* Receiver() { return Make(nullptr, "root"); }
    // Each case read into the emptied template and built under a receiver of its own.
    template <size_t N>
    void CheckBuilds(const BuildCase (&cases)[N]) {
        for (const BuildCase& c : cases) {
            log_.Clear();
            Read(main_, c.xml);
            Tile* receiver = Receiver();
            receiver->XMLParseTilesEx(main_);
            EXPECT_EQ(Tree(receiver), c.tree) << c.xml;
            EXPECT_EQ(Warnings(), c.warnings) << c.xml;
            HostSim::Tiles::FreeTemplateItems(main_);
        }
    }

    Tile::Template* main_ = nullptr;
    Tile* root_ = nullptr;
};

TEST_F(XMLParseTilesEx, BuildsNamedTilesOfTheTagsTypesUnderTheReceiver) {
    Read(main_, R"(<rect name="a"><image name="b"></image><text name="c"><nif name="d"/></text></rect><rect name="e"/>)");
    Tile* first = root_->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(root_), "a(b,c(d)),e");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->name.c_str(), "a");
    EXPECT_EQ(first->GetTypeID(), 901u);
    Tile* c = first->children.Tail()->data;
    EXPECT_EQ(first->children.Head()->data->GetTypeID(), 902u);
    EXPECT_EQ(c->GetTypeID(), 903u);
    EXPECT_EQ(c->children.Head()->data->GetTypeID(), 904u);
    // A tile start keeps the tile built from it.
    EXPECT_EQ(main_->items.Head()->data->code, reinterpret_cast<uint32_t>(first));
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(XMLParseTilesEx, TakesTheFirstOfEachAttributeAndWarnsAboutTheRest) {
    const BuildCase cases[] = {
        {R"(<rect name="a" src="panel" src="framed"></rect>)", "a(p1,p2)",
         {"Attribute 'src' already used for tile, skipping it...."}},
        {R"(<rect name="a" dest="p" dest="q"></rect>)", "a", {"Attribute 'dest' already used for tile, skipping it...."}},
        {R"(<rect name="a" dest="p"></rect>)", "a", {}},
        {R"(<rect name="a" id="7"></rect>)", "a", {"Unknown attribute 'id=7', skipping it...."}},
        {R"(<rect name="a" trait="user1"></rect>)", "a", {"Unknown attribute 'trait=user1', skipping it...."}},
        // an unknown template is passed over
        {R"(<rect name="a" src="nowhere"><image name="b"/></rect>)", "a(b)", {}},
    };
    CheckBuilds(cases);
}

// The reader never makes a second name attribute of a tile; a list can hold one.
TEST_F(XMLParseTilesEx, ASecondNameIsWarnedAndTheFirstStays) {
    Add(main_, Item::kTileStart, 901, "rect");
    Add(main_, Item::kAttribute, 3002, "first");
    Add(main_, Item::kAttribute, 3002, "second");
    Add(main_, Item::kTileEnd, 901, "rect");
    root_->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(root_), "first");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Attribute 'name' already used for tile, skipping it...."}));
}

TEST_F(XMLParseTilesEx, ASrcTemplatesContentComesBeforeTheTilesOwnChildren) {
    Read(main_, R"(<rect name="a" src="panel"><text name="own1"/><text name="own2"/></rect><rect name="b" src="panel"></rect><rect name="c"/>)");
    root_->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(root_), "a(p1,p2,own1,own2),b(p1,p2),c");
    // The copies stand in the list, values included, right after each src.
    size_t values = 0;
    for (const ItemView& item : Items(main_)) values += item == ItemView{50, 1, "", 4013};
    EXPECT_EQ(values, 2u);
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(XMLParseTilesEx, TheOuterTilesAttributesAndWhatFollowsItsEndAreNotCopied) {
    Read(main_, R"(<rect name="a" src="framed"></rect>)");
    root_->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(root_), "a(in)");
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(XMLParseTilesEx, AnAttributeAsTheLastItemEndsTheBuildUnapplied) {
    Read(main_, R"(<rect name="a"><rect name="b" src="panel">)");
    Tile* first = root_->XMLParseTilesEx(main_);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->name.c_str(), "a");
    EXPECT_EQ(Tree(root_), "a(rect)");  // named by its tag's text only
}

TEST_F(XMLParseTilesEx, ATileThatCannotBeMadeEndsTheBuild) {
    Read(main_, R"(<rect name="a">)");
    Add(main_, Item::kTileStart, 950, "odd");
    Add(main_, Item::kTileEnd, 950, "odd");
    EXPECT_EQ(root_->XMLParseTilesEx(main_), nullptr);
    EXPECT_EQ(Tree(root_), "a");
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Unable to create tile. Abort tile parsing."}));
}

// While the host's reader reads this very template, its src names are looked up
// in the owner's own list, where an empty first entry ends the search; otherwise
// the host's lookup, which passes over it.
TEST_F(XMLParseTilesEx, TheReaderReadingTheTemplateChoosesTheOwnersList) {
    Read(main_, R"(<rect name="a" src="panel"/>)");
    Tile::Template* firstEntry = owner_->templates.first.item;
    owner_->templates.first.item = nullptr;
    Tile::Template* reading[] = {main_};
    *Host::XMLReader::Current = reading;
    root_->XMLParseTilesEx(main_);
    *Host::XMLReader::Current = nullptr;
    Tile* other = Receiver();
    other->XMLParseTilesEx(main_);
    owner_->templates.first.item = firstEntry;
    EXPECT_EQ(Tree(root_), "a");
    EXPECT_EQ(Tree(other), "a(p1,p2)");
}

TEST_F(XMLParseTilesEx, ATemplateThatIncludesItselfIsSplicedOnce) {
    const BuildCase cases[] = {
        {R"(<rect name="a" src="loop"/>)", "a(again)", {"Template 'loop' includes itself, skipping it...."}},
        {R"(<rect name="a" src="ping"/>)", "a(pi(po))", {"Template 'ping' includes itself, skipping it...."}},
        {R"(<rect name="a" src="main"/>)", "a", {"Template 'main' includes itself, skipping it...."}},
        // a tile's own child may name the template its parent took: that is no loop
        {R"(<rect name="a" src="panel"><rect name="b" src="panel"/></rect>)", "a(p1,p2,b(p1,p2))", {}},
    };
    CheckBuilds(cases);
}

TEST_F(XMLParseTilesEx, ATileEndWithoutAnOpenTileIsSkipped) {
    Read(main_, R"(</rect><rect name="a"></rect></rect><rect name="b"/>)");
    root_->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(root_), "a,b");
    EXPECT_EQ(Warnings(), (std::vector<std::string>(2, "Tile end without an open tile, skipping it....")));
}

TEST_F(XMLParseTilesEx, ASecondBuildGivesTheSameTiles) {
    Read(main_, R"(<rect name="a" src="panel"><text name="own"/></rect><rect name="l" src="loop"/>)");
    root_->XMLParseTilesEx(main_);
    const std::vector<ItemView> afterFirst = Items(main_);
    log_.Clear();
    Tile* again = Receiver();
    again->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(root_), "a(p1,p2,own),l(again)");
    EXPECT_EQ(Tree(again), Tree(root_));
    EXPECT_EQ(Items(main_).size(), afterFirst.size());
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(XMLParseTilesEx, AHeapFailureWhileSplicingLeavesTheListAndTheBuildGoesOn) {
    Read(main_, R"(<rect name="a" src="panel"><text name="own"/></rect>)");
    auto nodes = [&] {
        std::vector<const void*> list;
        for (auto* node = main_->items.Head(); node; node = node->next) list.push_back(node);
        return list;
    };
    const std::vector<const void*> before = nodes();
    const ItemView src = View(*main_->items.Head()->next->next->data);
    {
        FailingNodes secondNodeFails(main_, 1);
        root_->XMLParseTilesEx(main_);
    }
    EXPECT_EQ(Tree(root_), "a(own)");
    EXPECT_EQ(nodes(), before);
    EXPECT_EQ(View(*main_->items.Head()->next->next->data), src);
    // Nothing was marked: a later build splices.
    Tile* later = Receiver();
    later->XMLParseTilesEx(main_);
    EXPECT_EQ(Tree(later), "a(p1,p2,own)");
}

class SpliceTemplate : public XMLParseTilesEx {};

TEST_F(SpliceTemplate, LinksCopiesAfterThePositionAndLeavesTheSourceAsItWas) {
    Tile::Template* panel = owner_->FindTemplate("panel");
    const std::vector<ItemView> source = Items(panel);
    Add(main_, Item::kText, 0, "head");
    Add(main_, Item::kText, 0, "tail");
    auto* head = main_->items.Head();
    auto* first = main_->SpliceTemplate(panel, head);
    EXPECT_EQ(first, head->next);
    std::vector<ItemView> expected = {{13, 0, "head", 0}};
    expected.insert(expected.end(), source.begin() + 2, source.end() - 1);  // inside the outer tile
    expected.push_back({13, 0, "tail", 0});
    EXPECT_EQ(Items(main_), expected);
    EXPECT_EQ(main_->items.Count(), expected.size());
    EXPECT_EQ(main_->items.Tail()->previous->data->hostWord, kHostWord);
    EXPECT_EQ(Items(panel), source);
    // Without a position the copies go to the tail, which they become.
    auto* atTail = main_->SpliceTemplate(panel, nullptr);
    EXPECT_EQ(atTail->previous->data->text.c_str(), std::string("tail"));
    EXPECT_EQ(main_->items.Tail()->next, nullptr);
    EXPECT_EQ(View(*main_->items.Tail()->data), source[source.size() - 2]);
}

TEST_F(SpliceTemplate, WithNothingCopiedOrAHeapFailureTheWalkGoesOnAfterThePosition) {
    Tile::Template* empty = Define("empty");
    Read(empty, R"(<rect name="o"></rect>)");
    Add(main_, Item::kText, 0, "head");
    Add(main_, Item::kText, 0, "tail");
    auto* head = main_->items.Head();
    EXPECT_EQ(main_->SpliceTemplate(empty, head), head->next);
    EXPECT_EQ(main_->SpliceTemplate(empty, nullptr), nullptr);
    {
        FailingNodes thirdNodeFails(main_, 2);
        EXPECT_EQ(main_->SpliceTemplate(owner_->FindTemplate("panel"), head), head->next);
    }
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{13, 0, "head", 0}, {13, 0, "tail", 0}}));
}

}  // namespace
