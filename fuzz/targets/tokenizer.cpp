// The tokenizer against a plain reading of what a token is: every token it
// returns lies in the data at the position it gives, holds no delimiter, and the
// tokens are exactly the data's maximal runs of other characters.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "text/Tokenizer.h"

namespace {

struct Token {
    size_t at;
    std::string text;
};

bool IsDelimiter(const std::string& delimiters, char c) { return delimiters.find(c) != std::string::npos; }

std::vector<Token> Tokens(const std::string& data, const std::string& delimiters) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < data.size();) {
        if (IsDelimiter(delimiters, data[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < data.size() && !IsDelimiter(delimiters, data[end])) ++end;
        tokens.push_back({i, data.substr(i, end - i)});
        i = end;
    }
    return tokens;
}

size_t LastDelimiter(const std::string& data, const std::string& delimiters) {
    for (size_t i = data.size(); i-- > 0;)
        if (IsDelimiter(delimiters, data[i])) return i;
    return std::string::npos;
}

// Walks the tokenizer forward and checks every token, then the last-token calls.
void Check(Tokenizer& tokenizer, const std::string& data, const std::string& delimiters) {
    const std::vector<Token> expected = Tokens(data, delimiters);
    FUZZ_CHECK(tokenizer.GetData() == data, "data kept");
    FUZZ_CHECK(tokenizer.GetTokenCount() == expected.size(), "count %u, expected %zu", tokenizer.GetTokenCount(),
               expected.size());
    std::string token;
    for (size_t i = 0; i < expected.size(); ++i) {
        FUZZ_CHECK(tokenizer.GetRemainingCount() == expected.size() - i, "remaining before token %zu", i);
        const uint32_t at = tokenizer.NextToken(token);
        FUZZ_CHECK(at == expected[i].at && token == expected[i].text, "token %zu at %u, expected at %zu", i, at,
                   expected[i].at);
        FUZZ_CHECK(data.compare(at, token.size(), token) == 0, "token %zu lies in the data", i);
    }
    FUZZ_CHECK(tokenizer.NextToken(token) == Tokenizer::kEnd, "the end after %zu tokens", expected.size());
    FUZZ_CHECK(tokenizer.NextToken(token) == Tokenizer::kEnd, "the end stays");

    const size_t last = LastDelimiter(data, delimiters);
    FUZZ_CHECK(tokenizer.EndsWithDelimiter() == (data.empty() || last == data.size() - 1), "ends with a delimiter");
    FUZZ_CHECK(tokenizer.StartsWithDelimiter() == (!data.empty() && IsDelimiter(delimiters, data[0])),
               "starts with a delimiter");

    const size_t afterLast = last == std::string::npos ? 0 : last + 1;
    std::string lastText = "untouched", rest = "untouched";
    FUZZ_CHECK(tokenizer.LastToken(lastText) == afterLast && lastText == data.substr(afterLast), "last token");
    FUZZ_CHECK(tokenizer.NextToken(token) == Tokenizer::kEnd, "LastToken moves to the end");
    FUZZ_CHECK(tokenizer.GetRemainingCount() == 0, "nothing remains after LastToken");

    lastText = rest = "untouched";
    const uint32_t split = tokenizer.SplitLast(lastText, rest);
    if (expected.size() < 2) {
        FUZZ_CHECK(split == Tokenizer::kEnd && lastText == "untouched" && rest == "untouched",
                   "fewer than two tokens leave the outputs");
        return;
    }
    FUZZ_CHECK(split == afterLast && lastText == data.substr(afterLast), "split's last");
    // The rest ends with the last character that is no delimiter before the last
    // delimiter's run: the end of the token before the last non-empty one.
    size_t restEnd = last;
    while (restEnd > 0 && IsDelimiter(delimiters, data[restEnd - 1])) --restEnd;
    FUZZ_CHECK(rest == data.substr(0, restEnd), "split's rest");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    // The text APIs take C strings: what follows a NUL is not theirs.
    const std::string delimiters = input.ConsumeRandomLengthString(8).c_str();
    const std::string other = input.ConsumeRandomLengthString(8).c_str();
    const std::string data = input.ConsumeRemainingBytesAsString().c_str();

    Tokenizer tokenizer(data.c_str(), delimiters.c_str());
    Check(tokenizer, data, delimiters);
    // A change of delimiters recounts and rewinds, whatever was read before.
    tokenizer.SetDelimiters(other.c_str());
    Check(tokenizer, data, other);
    tokenizer.SetData(delimiters.c_str());
    Check(tokenizer, delimiters, other);

    Tokenizer empty;
    FUZZ_CHECK(empty.GetTokenCount() == 0, "an empty tokenizer has no tokens");
    return 0;
}
