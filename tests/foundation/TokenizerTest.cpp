/*
 * Table-driven checks of Tokenizer: the forward walk with its counts and delimiter flags, the
 * last-token and split-last queries, and how changing the text or delimiters rewinds a walk. Each
 * case builds its own Tokenizer because a walk's position is state that earlier calls leave
 * behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Tokenizer.h"

namespace {

// The position NextToken gives once no token is left; the split and last-token cases expect it
// too.
constexpr uint32_t kEnd = Tokenizer::kEnd;

// One walk case: the tokens expected in order, each with the offset where it starts, and the two
// delimiter flags.
struct WalkCase {
    const char* data;
    const char* delimiters;
    std::vector<std::pair<std::string, uint32_t>> tokens;  // token and its position
    bool startsWithDelimiter;
    bool endsWithDelimiter;
};

TEST(Tokenizer, WalksTokensForward) {
    // Worked case: in "a\\b//c" with backslash and slash as delimiters, "a" is at 0 and "b" at 2,
    // and the run "//" separates once, so "c" starts at 5. Empty text has no token yet still
    // counts as ending with a delimiter, and an empty delimiter set leaves the whole text as one
    // token.
    const WalkCase cases[] = {
        {"a\\b//c", "\\/", {{"a", 0}, {"b", 2}, {"c", 5}}, false, false},
        {"\\\\//", "\\/", {}, true, true},
        {"", "|", {}, false, true},
        {"#2", "#", {{"2", 1}}, true, false},
        {"a|b|", "|", {{"a", 0}, {"b", 2}}, false, true},
        {"  x  y", " ", {{"x", 2}, {"y", 5}}, true, false},
        {"abc", "", {{"abc", 0}}, false, false},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.data);
        Tokenizer tokens(c.data, c.delimiters);
        EXPECT_EQ(tokens.GetTokenCount(), c.tokens.size());
        EXPECT_EQ(tokens.StartsWithDelimiter(), c.startsWithDelimiter);
        EXPECT_EQ(tokens.EndsWithDelimiter(), c.endsWithDelimiter);
        std::string token;
        for (size_t i = 0; i < c.tokens.size(); ++i) {
            // Each NextToken takes one token, so before the i-th call exactly size - i remain.
            EXPECT_EQ(tokens.GetRemainingCount(), c.tokens.size() - i);
            EXPECT_EQ(tokens.NextToken(token), c.tokens[i].second);
            EXPECT_EQ(token, c.tokens[i].first);
        }
        EXPECT_EQ(tokens.GetRemainingCount(), 0u);
        // Past the last token the walk keeps answering kEnd rather than wrapping round.
        EXPECT_EQ(tokens.NextToken(token), kEnd);
    }
}

// Expected outputs of LastToken and SplitLast; outputs start as "-", so an expected "-" proves the
// call left them alone.
struct LastCase {
    const char* data;
    const char* delimiters;
    std::string last;
    uint32_t lastPosition;
    uint32_t splitResult;
    std::string splitLast;  // outputs of SplitLast, "-" when left untouched
    std::string splitRest;
};

TEST(Tokenizer, TakesAndSplitsOffTheLastToken) {
    // Worked case: "menu#2" gives last "2" at 5, and the split gives "2" and "menu". Text with a
    // single token makes SplitLast return kEnd without writing, and in "a#b##3" the whole run "##"
    // is cut from the rest.
    const LastCase cases[] = {
        {"menu#2", "#", "2", 5, 5, "2", "menu"},
        {"#2", "#", "2", 1, kEnd, "-", "-"},           // one token: nothing to split
        {"a|b|", "|", "", 4, 4, "", "a|b"},            // the text after the last delimiter is empty
        {"", "|", "", 0, kEnd, "-", "-"},
        {"a#b##3", "#", "3", 5, 5, "3", "a#b"},        // the run before the number is dropped
        {"//a/b", "/", "b", 4, 4, "b", "//a"},         // leading delimiters stay in the rest
        {"plain", "#", "plain", 0, kEnd, "-", "-"},
    };
    for (const LastCase& c : cases) {
        SCOPED_TRACE(c.data);
        Tokenizer tokens(c.data, c.delimiters);
        std::string last = "-";
        EXPECT_EQ(tokens.LastToken(last), c.lastPosition);
        EXPECT_EQ(last, c.last);

        // A second Tokenizer, because LastToken moves the first one's walk to its end.
        Tokenizer splitter(c.data, c.delimiters);
        std::string splitLast = "-", rest = "-";
        EXPECT_EQ(splitter.SplitLast(splitLast, rest), c.splitResult);
        EXPECT_EQ(splitLast, c.splitLast);
        EXPECT_EQ(rest, c.splitRest);
    }
}

TEST(Tokenizer, LastTokenEndsTheWalkUntilTheTextChanges) {
    Tokenizer tokens("a/b/c", "/");
    std::string token;
    // LastToken leaves the walk at the end, so nothing is left for NextToken.
    tokens.LastToken(token);
    EXPECT_EQ(tokens.NextToken(token), kEnd);
    EXPECT_EQ(tokens.GetRemainingCount(), 0u);
    // Setting even the same delimiters recounts and restarts the walk at offset 0.
    tokens.SetDelimiters("/");  // recounts and rewinds
    EXPECT_EQ(tokens.NextToken(token), 0u);
    EXPECT_EQ(token, "a");
    // The "/" delimiters survive SetData, so "x y" is one token until the space is made a
    // delimiter.
    tokens.SetData("x y");
    EXPECT_EQ(tokens.GetTokenCount(), 1u);
    tokens.SetDelimiters(" ");
    EXPECT_EQ(tokens.GetTokenCount(), 2u);
    EXPECT_EQ(tokens.GetData(), "x y");
    // A default-built Tokenizer has no text: no token, and the walk ends at once.
    Tokenizer empty;
    EXPECT_EQ(empty.GetTokenCount(), 0u);
    EXPECT_EQ(empty.NextToken(token), kEnd);
}

}  // namespace
