// The reader's tokens into template items, sent to CreateItemEx the way the
// host's reader sends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtraTileNames.h"
#include "model/Menu.h"
#include "tiles/XMLTestSupport.h"

namespace {

using namespace XMLTest;
using Item = TemplateItem;

constexpr int32_t kRect = 901, kImage = 902, kX = 4013, kString = 4062, kUser8 = 4022, kCopy = 2001;

class CreateItemEx : public XMLFixture {
protected:
    void SetUp() override {
        XMLFixture::SetUp();
        main_ = Define("main");
    }
    Tile::Template* main_ = nullptr;
};

struct DialectCase {
    const char* xml;
    std::vector<ItemView> items;
};

TEST_F(CreateItemEx, ReadsTheDialect) {
    const DialectCase cases[] = {
        // a tile tag and its name: a tile start and its attribute, the close a tile end
        {R"(<rect name="a"></rect>)", {{40, 901, "rect", kRect}, {42, 3002, "a", 0}, {45, 901, "rect", kRect}}},
        // open tag, number, close tag of a trait: one value
        {R"(<x>5</x>)", {{50, 5, "", kX}}},
        {R"(<x>-0.5</x>)", {{50, -0.5f, "", kX}}},
        // an action with a text operand
        {R"(<copy>abc</copy>)", {{55, 0, "abc", kCopy}}},
        // a text whose name is known keeps its code and is not parsed
        {R"(<x>&true;</x>)", {{50, 2, "&true;", kX}}},
        {R"(<string>&lt;b&gt;</string>)", {{50, 0, "<b>", kString}}},
        // an action with src and trait: a reference to the trait of the source
        {R"x(<copy src="me()" trait="user8"/>)x", {{60, kUser8, "me()", kCopy}}},
        // attributes after the name belong to the tile; a second name does not
        {R"(<image name="i" id="7" dest="d" name="again">)",
         {{40, 902, "image", kImage}, {42, 3002, "i", 0}, {42, 3001, "7", 0}, {42, 3005, "d", 0},
          {3002, 0, "again", 0}}},
        // without a name first the tag never starts a tile
        {R"(<rect src="t" name="a"></rect>)",
         {{10, 901, "rect", kRect}, {3003, 0, "t", 0}, {3002, 0, "a", 0}, {45, 901, "rect", kRect}}},
        // text outside a value stays text
        {R"(hello)", {{13, 0, "hello", 0}}},
        // open and close tags of traits and actions that merged with nothing
        {R"(<x><copy></copy></x>)", {{30, kX, "x", kX}, {20, kCopy, "copy", kCopy}, {25, kCopy, "copy", kCopy}, {35, kX, "x", kX}}},
    };
    for (const DialectCase& c : cases) {
        Read(main_, c.xml);
        EXPECT_EQ(Items(main_), c.items) << c.xml;
        HostSim::Tiles::FreeTemplateItems(main_);
    }
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(CreateItemEx, AUserTraitIsRegisteredOnFirstUse) {
    ASSERT_EQ(Host::Tile::TraitNameToID("_fresh"), 0u);
    Read(main_, "<_fresh>3</_fresh><_fresh>4</_fresh>");
    const auto code = static_cast<int32_t>(Host::Tile::TraitNameToID("_fresh"));
    EXPECT_GE(code, 10000);
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{50, 3, "", code}, {50, 4, "", code}}));
}

TEST_F(CreateItemEx, TheExtraEntityNamesAreCodesNotTexts) {
    ZEL::Tiles::Hooks::LoadExtraTileTraits();
    Read(main_, "<user0>&Scroll;</user0>");
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{50, 249, "&Scroll;", 4014}}));
}

TEST_F(CreateItemEx, WithoutLookupATokenHasNoCodeAndTheHostWordIsKept) {
    main_->CreateItemEx(10, "rect", 0x1234, true);
    main_->CreateItemEx(13, "12", 0x5678, true);
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{10, 0, "rect", 0}, {13, 12, "", 12}}));
    EXPECT_EQ(main_->items.Head()->data->hostWord, 0x1234u);
    EXPECT_EQ(main_->items.Tail()->data->hostWord, 0x5678u);
}

// A code between an open and a close tag that is neither trait nor action: the
// reader cannot make such an open tag, a list can hold one.
TEST_F(CreateItemEx, ABadValueCodeIsKeptAndWarned) {
    Add(main_, Item::kTraitOpen, 2.0f, "odd");
    Read(main_, "5</&true;>");
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{-1, 5, "", 2}}));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Bad trait/action type (2) in XML"}));
}

TEST_F(CreateItemEx, ADefinitionTakesTheTokensUpToItsClose) {
    Read(main_, R"(<template name="button"><rect name="b"><x>1</x></rect></template><rect name="m"></rect>)");
    Tile::Template* button = owner_->FindTemplate("button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Items(button), (std::vector<ItemView>{{40, 901, "rect", kRect}, {42, 3002, "b", 0}, {50, 1, "", kX},
                                                    {45, 901, "rect", kRect}}));
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{40, 901, "rect", kRect}, {42, 3002, "m", 0}, {45, 901, "rect", kRect}}));
    // The owner's template list is whole: nothing was written into it.
    auto* owner = reinterpret_cast<Menu*>(owner_);
    EXPECT_EQ(owner->FindTemplate("main"), main_);
    EXPECT_EQ(owner->FindTemplate("button"), button);
    EXPECT_TRUE(Warnings().empty()) << testing::PrintToString(Warnings());
}

TEST_F(CreateItemEx, ADefinitionOfAKnownNameAddsToThatTemplate) {
    Read(main_, R"(<template name="main2"><x>1</x></template><template name="MAIN2"><x>2</x></template>)");
    Tile::Template* defined = owner_->FindTemplate("main2");
    ASSERT_NE(defined, nullptr);
    EXPECT_EQ(Items(defined), (std::vector<ItemView>{{50, 1, "", kX}, {50, 2, "", kX}}));
    EXPECT_TRUE(Items(main_).empty());
}

struct DefinitionCase {
    const char* xml;
    std::vector<std::string> warnings;
    std::vector<ItemView> outerItems;  // of the template "outer"
    std::vector<ItemView> mainItems;
};

TEST_F(CreateItemEx, DefinitionsDoNotNestAndAStrayCloseIsWarned) {
    const DefinitionCase cases[] = {
        // the inner open is refused, its content goes to the open one, its close
        // ends it, and the outer close matches nothing
        {R"(<template name="outer"><template name="inner"><x>1</x></template><x>2</x></template>)",
         {"Cannot have nested template definitions in an XML file.",
          "Closing tag for template definition does not match"},
         {{50, 1, "", kX}},
         {{50, 2, "", kX}}},
        {R"(</template><x>3</x>)", {"Closing tag for template definition does not match"}, {}, {{50, 3, "", kX}}},
        // a template tag whose first attribute is not its name defines nothing
        {R"(<template id="1" name="outer"><x>4</x></template>)",
         {"Closing tag for template definition does not match"},
         {},
         {{10, 999, "template", 999}, {3001, 0, "1", 0}, {3002, 0, "outer", 0}, {50, 4, "", kX}}},
    };
    for (const DefinitionCase& c : cases) {
        log_.Clear();
        Read(main_, c.xml);
        EXPECT_EQ(Warnings(), c.warnings) << c.xml;
        Tile::Template* outer = owner_->FindTemplate("outer");
        EXPECT_EQ(outer ? Items(outer) : std::vector<ItemView>{}, c.outerItems) << c.xml;
        EXPECT_EQ(owner_->FindTemplate("inner"), nullptr) << c.xml;
        EXPECT_EQ(Items(main_), c.mainItems) << c.xml;
        HostSim::Tiles::FreeTemplateItems(main_);
        if (outer) HostSim::Tiles::FreeTemplateItems(outer);
    }
}

// A template without an owner has no definitions to open or close.
TEST_F(CreateItemEx, WithoutAnOwnerADefinitionOpensNothing) {
    main_->owner = nullptr;
    Read(main_, R"(<template name="t"><x>1</x></template>)");
    main_->owner = owner_;
    EXPECT_EQ(owner_->FindTemplate("t"), nullptr);
    EXPECT_EQ(Items(main_), (std::vector<ItemView>{{50, 1, "", kX}}));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Closing tag for template definition does not match"}));
}

TEST_F(CreateItemEx, ATokenTheHeapCannotTakeIsDropped) {
    HostSim::Heap::FailNextAllocations(1);
    Read(main_, "<rect>");
    EXPECT_TRUE(Items(main_).empty());
    // An item whose node the list cannot make is freed, not lost.
    {
        FailingNodes noNodes(main_, 0);
        Read(main_, R"(<rect name="a">)");
    }
    EXPECT_TRUE(Items(main_).empty());
}

}  // namespace
