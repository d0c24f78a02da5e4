/*
 * Tests how BSStringT handles its buffer under the heap-checked fixture. It covers when Set,
 * Append, Erase and InsertChar keep or replace the buffer, and how a length beyond 16 bits is
 * stored. It also covers sources that point into the string's own text, and case-insensitive
 * comparison. Each test clears its strings before the fixture's heap check runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/Heap.h"
#include "image/HostImage.h"
#include "model/BSStringT.h"
#include "support/HeapCheckedTest.h"

namespace {

using BSStringTest = HeapCheckedTest;

std::string Text(const BSStringT& s) { return s.c_str() ? s.c_str() : "<none>"; }

TEST_F(BSStringTest, SetKeepsOrReplacesTheBuffer) {
    BSStringT s;
    // An empty text reports false and a null source reports true; both leave the string empty.
    EXPECT_FALSE(s.Set("", 0));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.GetLength(), 0u);
    EXPECT_TRUE(s.Set(nullptr, 0));
    EXPECT_TRUE(s.IsEmpty());

    EXPECT_TRUE(s.Set("abcdef"));
    char* buffer = s.c_str();
    EXPECT_TRUE(HostSim::Heap::IsLive(buffer));
    s.Set("xyz");  // fits: same buffer, capacity kept
    EXPECT_EQ(s.c_str(), buffer);
    EXPECT_EQ(s.capacity, 6);
    EXPECT_EQ(s.length, 3);
    s.Set("longer than six");
    EXPECT_NE(s.c_str(), buffer);
    EXPECT_FALSE(HostSim::Heap::IsLive(buffer));
    s.Clear();

    std::string huge(70000, 'h');
    s.Set(huge.c_str());
    // 70000 overflows the 16-bit fields, so both are stored as 0xFFFF and GetLength measures the
    // text instead.
    EXPECT_EQ(s.length, 0xFFFF);
    EXPECT_EQ(s.capacity, 0xFFFF);
    EXPECT_EQ(s.GetLength(), 70000u);
    char* hugeBuffer = s.c_str();
    s.Set("short");  // an unknown capacity always allocates
    EXPECT_NE(s.c_str(), hugeBuffer);
    EXPECT_EQ(Text(s), "short");
    s.Clear();

    s.Set("ab");
    HostSim::Heap::FailNextAllocations(1);
    EXPECT_FALSE(s.Set("abcdefgh"));  // growth fails: empty, the old buffer released
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.length + s.capacity, 0);
}

TEST_F(BSStringTest, SetOfOwnTextAndCopies) {
    BSStringT s;
    s.Set("abc");
    // The source points into the current buffer: "abc" plus 1 gives "bc".
    s.Set(s.c_str() + 1);  // a source inside the own buffer
    EXPECT_EQ(Text(s), "bc");
    BSStringT copy(s);
    EXPECT_EQ(Text(copy), "bc");
    EXPECT_NE(copy.c_str(), s.c_str());
    BSStringT other;
    other.AssignString(copy).Assign("q");
    EXPECT_EQ(Text(other), "q");
    s.Clear();
    copy.Clear();
    other.Clear();
}

TEST_F(BSStringTest, EraseCases) {
    struct Case {
        int pos;
        uint32_t count;
        const char* after;
    } cases[] = {{-1, 1, "ab"}, {1, 0, "a"}, {1, 100, "a"}, {-4, 1, "abc"}, {3, 1, "abc"}, {0, 3, "<none>"},
                 {1, 1, "ac"}};
    for (const Case& c : cases) {
        BSStringT s;
        s.Set("abc");
        EXPECT_TRUE(s.Erase(c.pos, c.count));
        EXPECT_EQ(Text(s), c.after) << c.pos << "," << c.count;
        EXPECT_EQ(s.GetLength(), std::string(c.after) == "<none>" ? 0u : std::string(c.after).size());
        s.Clear();
    }
}

TEST_F(BSStringTest, InsertCharCases) {
    struct Case {
        const char* before;
        int pos;
        char ch;
        bool result;
        const char* after;
    } cases[] = {{"abc", -1, 'x', true, "abxc"}, {"abc", 3, 'x', true, "abcx"}, {"abc", 0, 'x', true, "xabc"},
                 {"abc", 4, 'x', false, "abc"},  {"abc", 1, 0, false, "abc"},    {"", 5, 'x', true, "x"}};
    for (const Case& c : cases) {
        BSStringT s;
        s.Set(c.before);
        EXPECT_EQ(s.InsertChar(c.pos, c.ch), c.result) << c.before << " " << c.pos;
        EXPECT_EQ(Text(s), c.after);
        s.Clear();
    }
}

TEST_F(BSStringTest, AppendIncludingItsOwnText) {
    BSStringT s;
    s.Append(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s.Append("abc");
    EXPECT_EQ(Text(s), "abc");
    // The first Append allocates exactly the length, 3.
    EXPECT_EQ(s.capacity, 3);
    s.Append("de");
    EXPECT_EQ(Text(s), "abcde");
    EXPECT_EQ(s.GetLength(), 5u);
    s.AppendString(s);  // grows, so the old buffer goes while its text is needed
    EXPECT_EQ(Text(s), "abcdeabcde");
    // "abcdeabcde" plus 8 is "de", appended from its own buffer.
    s.Append(s.c_str() + 8);
    EXPECT_EQ(Text(s), "abcdeabcdede");
    s.Clear();
}

TEST_F(BSStringTest, CompareCaseAndPositions) {
    BSStringT empty, alsoEmpty, s;
    // An empty string equals nothing, not even "" or another empty string.
    EXPECT_FALSE(empty.EqualsCI(""));
    EXPECT_FALSE(empty.EqualsStringCI(alsoEmpty));
    s.Set("MenuRoot");
    EXPECT_TRUE(s.EqualsCI("menuroot"));
    EXPECT_FALSE(s.EqualsCI(nullptr));
    EXPECT_FALSE(s.EqualsCI("menu"));
    // -1 gives the last character; 8, the length, gives the terminator.
    EXPECT_EQ(*s.CharAt(-1), 't');
    EXPECT_EQ(*s.CharAt(8), 0);
    s.ToLower();
    EXPECT_EQ(Text(s), "menuroot");
    // ToLower on an empty string still reports true.
    EXPECT_TRUE(empty.ToLower());
    s.Clear();
}

}  // namespace
