// The mutator's promise: a seed gives the same inputs again, anywhere, so that a
// failure found once is run again from its seed; byte strings pass through whole.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/Mutator.h"

namespace {

std::string Inputs(uint64_t seed, const std::string& good) {
    Fuzz::Mutator m(seed);
    m.SetDictionary({"<rect>", "#00FFFFFF", "..\\"});
    m.SetFields({{0, 4}, {4, 2}});
    std::string all;
    for (int i = 0; i < 200; ++i) all += m.Mutate(good) + "\x1F" + m.LastSteps() + "\x1E";
    return all;
}

TEST(Mutator, ASeedGivesTheSameInputsAgain) {
    const std::string good("<rect name='a'><user0>3</user0></rect>");
    EXPECT_EQ(Inputs(7, good), Inputs(7, good));
    EXPECT_NE(Inputs(7, good), Inputs(8, good));
    // Each case of a run has a seed of its own, and a reader's cases differ from another's.
    std::set<uint64_t> seeds;
    for (size_t i = 0; i < 100; ++i) seeds.insert(Fuzz::CaseSeed(1, "menu files", i));
    seeds.insert(Fuzz::CaseSeed(1, "string files", 0));
    EXPECT_EQ(seeds.size(), 101u);
}

TEST(Mutator, ByteStringsKeepEveryByteAndFieldsTakeLimits) {
    const std::string record("\x01\x00\x00\x00\x10\x00" "EXP \x00\xFF", 12);
    Fuzz::Mutator m(3);
    m.SetFields({{0, 4}});
    bool limitSeen = false;
    for (int i = 0; i < 200; ++i) {
        const std::string out = m.SetFieldToLimit(record);
        ASSERT_EQ(out.size(), record.size());
        EXPECT_EQ(out.substr(4), record.substr(4));  // only the field's bytes change
        limitSeen = limitSeen || out.substr(0, 4) == std::string("\xFF\xFF\xFF\xFF", 4);
    }
    EXPECT_TRUE(limitSeen);
    EXPECT_EQ(Fuzz::Shown(std::string("a\0\\", 3)), "a\\x00\\\\");
}

}  // namespace
