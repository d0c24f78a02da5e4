// Texts of template items: entities decoded, numbers read, everything else kept.
#include <gtest/gtest.h>

#include <string>

#include "TemplateItem.h"
#include "XMLEntities.h"
#include "tiles/XMLTestSupport.h"

namespace {

using XMLTest::XMLFixture;

struct EntityCase {
    const char* text;
    char character;
};

TEST(DecodeEntity, TheSevenNamesInAnyCaseAndNothingElse) {
    const EntityCase cases[] = {
        {"&newline;", '\n'}, {"&nbsp;", ' '}, {"&lt;", '<'},   {"&gt;", '>'},   {"&quot;", '"'},
        {"&amp;", '&'},      {"&apos;", '\''}, {"&LT;", '<'},  {"&NewLine;", '\n'}, {"&aMp;", '&'},
        {"lt", 0},           {"&lt", 0},      {"lt;", 0},     {"&lt;x", 0},    {"& lt;", 0},
        {"&unknown;", 0},    {"", 0},         {"&;", 0},
    };
    for (const EntityCase& c : cases) EXPECT_EQ(XML::DecodeEntity(c.text), c.character) << c.text;
    EXPECT_EQ(XML::DecodeEntity(nullptr), 0);
}

struct TextCase {
    std::string text;
    bool parsed;
    std::string textAfter;
    float value;
    int32_t code;
};

class ParseText : public XMLFixture {
protected:
    // A text item as the builder makes it before parsing: value and code 0.
    TemplateItem* Parse(const TextCase& c, bool* result) {
        TemplateItem* item = TemplateItem::Create(TemplateItem::kText, 0.0f, c.text.c_str(), 0, 0);
        *result = item->ParseText();
        return item;
    }
    void Check(const TextCase& c) {
        bool result = false;
        TemplateItem* item = Parse(c, &result);
        EXPECT_EQ(result, c.parsed) << c.text;
        EXPECT_EQ(item->text.c_str() ? std::string(item->text.c_str()) : std::string(), c.textAfter) << c.text;
        EXPECT_EQ(item->value, c.value) << c.text;
        EXPECT_EQ(static_cast<int32_t>(item->code), c.code) << c.text;
        TemplateItem::Destroy(item);
    }
};

TEST_F(ParseText, EntitiesAreDecodedWhereverTheyStand) {
    const TextCase cases[] = {
        {"&lt;b&gt;", true, "<b>", 0, 0},
        {"&LT;", true, "<", 0, 0},
        {"&amp;", true, "&", 0, 0},
        {"&apos;", true, "'", 0, 0},
        {"say &quot;hi&quot;&newline;", true, "say \"hi\"\n", 0, 0},
        {"5&lt;", true, "5<", 0, 0},  // an entity makes it no number
        {"a&nbsp;b", true, "a b", 0, 0},
    };
    for (const TextCase& c : cases) Check(c);
}

TEST_F(ParseText, WhatIsNoEntityStaysAsItIs) {
    const TextCase cases[] = {
        {"&lt", false, "&lt", 0, 0},
        {"& lt;", false, "& lt;", 0, 0},
        {"&unknown;", false, "&unknown;", 0, 0},
        {"a&b;", false, "a&b;", 0, 0},
        {"&l-t;", false, "&l-t;", 0, 0},
        {"; &", false, "; &", 0, 0},
    };
    for (const TextCase& c : cases) Check(c);
}

TEST_F(ParseText, NumbersBecomeValueAndCodeAndLeaveNoText) {
    const TextCase cases[] = {
        {"-5", true, "", -5.0f, -5},
        {"3.75", true, "", 3.75f, 3},
        {"-0.5", true, "", -0.5f, 0},
        {"007", true, "", 7.0f, 7},
        {"", true, "", 0.0f, 0},  // an empty text is the number 0
    };
    for (const TextCase& c : cases) Check(c);
}

TEST_F(ParseText, AlmostNumbersKeepTheirText) {
    for (const char* text : {"5.", ".5", "1.2.3", "1-2", "abc", "+5", "1e5", " 5", "5 ", "-", "--5", "-.5"})
        Check({text, false, text, 0, 0});
}

// An entity candidate has room for "&", 77 more characters, ";" and the end: a
// longer one is dropped, and an "&" after it opens a new one.
TEST_F(ParseText, AnOverlongEntityCandidateIsDroppedAndTheNextOneDecodes) {
    for (size_t letters : {77u, 78u, 100u, 500u}) {
        const std::string run = "&" + std::string(letters, 'q');
        Check({run + "&lt;", true, run + "<", 0, 0});
        Check({run + ";", false, run + ";", 0, 0});
    }
}

// The stored length stops at 0xFFFF; the whole text is read all the same.
TEST_F(ParseText, ATextOver65535CharactersDecodesWhole) {
    const std::string body(69996, 'a');
    bool result = false;
    TemplateItem* item = Parse({body + "&lt;", true, "", 0, 0}, &result);
    EXPECT_TRUE(result);
    EXPECT_EQ(item->text.GetLength(), body.size() + 1);
    EXPECT_EQ(std::string(item->text.c_str()), body + "<");
    TemplateItem::Destroy(item);
}

}  // namespace
