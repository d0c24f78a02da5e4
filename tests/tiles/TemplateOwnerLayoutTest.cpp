// One owner, several definitions read from one file, splices between them: every
// definition keeps its own items, the owner's template list stays whole, and the
// file's own tiles and each definition's tiles come out right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TemplateOwner.h"
#include "tiles/XMLTestSupport.h"

namespace {

using namespace XMLTest;

constexpr char kMenuFile[] = R"(
<template name="A"><rect name="aOuter"><image name="a1"/></rect></template>
<template name="B"><rect name="bOuter"><rect name="b1" src="A"/><image name="b2"/></rect></template>
<rect name="m1" src="B"><text name="m1own"/></rect>
<rect name="m2" src="C"/>
<template name="C"><rect name="cOuter"><text name="c1" src="A"><x>3</x></text></rect>
)";

class TemplateOwnerLayout : public XMLFixture {};

TEST_F(TemplateOwnerLayout, ThreeDefinitionsWithSplicesAndOneClosedByTheReader) {
    Tile::Template* file = Define("menu");
    Tile::Template* reading[] = {file};
    *Host::XMLReader::Current = reading;
    Read(file, kMenuFile);
    Send(file, {{15, "template"}});  // the reader closes what the file left open

    // The owner lists every template in order: nothing was written over its list.
    std::vector<std::string> listed;
    for (Tile::Template* listedTemplate : owner_->templates) listed.push_back(listedTemplate->name.c_str());
    EXPECT_EQ(listed, (std::vector<std::string>{"menu", "A", "B", "C"}));
    EXPECT_EQ(ZEL::Tiles::TemplateDefinitions::Open(owner_), nullptr);

    Tile::Template* a = owner_->FindTemplate("A");
    Tile::Template* c = owner_->FindTemplate("C");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Items(a), (std::vector<ItemView>{{40, 901, "rect", 901}, {42, 3002, "aOuter", 0}, {40, 902, "image", 902},
                                               {42, 3002, "a1", 0}, {45, 902, "image", 902}, {45, 901, "rect", 901}}));
    EXPECT_EQ(Items(c).back(), (ItemView{45, 901, "rect", 901}));
    EXPECT_EQ(Items(file).front(), (ItemView{40, 901, "rect", 901}));
    EXPECT_EQ(Items(file).size(), 11u);  // m1 with its child, m2: the definitions hold the rest

    Tile* root = Make(nullptr, "root");
    root->XMLParseTilesEx(file);
    *Host::XMLReader::Current = nullptr;
    EXPECT_EQ(Tree(root), "m1(b1(a1),b2,m1own),m2(c1(a1))");

    // A definition built on its own, as a menu builds one of its templates by name.
    Tile* byName = Make(nullptr, "root");
    byName->XMLParseTilesEx(c);
    EXPECT_EQ(Tree(byName), "cOuter(c1(a1))");
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

}  // namespace
