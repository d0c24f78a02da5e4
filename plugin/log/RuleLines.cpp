#include "log/RuleLines.h"

namespace LogRules {
namespace {

// \s of the classic locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsLevelLetter(char c) {
    for (char letter : std::string_view("FEWMVDA"))
        if (c == letter) return true;
    return false;
}

size_t SkipBlanks(std::string_view line, size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

bool OnlyBlanksFrom(std::string_view line, size_t at) { return SkipBlanks(line, at) == line.size(); }

// The text from `open` (a delimiter) up to the next `close`, which only blanks may
// follow to the line's end. The text cannot hold `close`, so its first one ends it.
bool DelimitedToTheEnd(std::string_view line, size_t open, char close, std::string_view& inside) {
    const size_t end = line.find(close, open + 1);
    if (end == std::string_view::npos || !OnlyBlanksFrom(line, end + 1)) return false;
    inside = line.substr(open + 1, end - open - 1);
    return true;
}

}  // namespace

bool MatchHeader(std::string_view line, std::string_view& section) {
    const size_t open = SkipBlanks(line, 0);
    if (open == line.size() || line[open] != '[') return false;
    return DelimitedToTheEnd(line, open, ']', section);
}

bool MatchRule(std::string_view line, RuleLine& rule) {
    size_t at = SkipBlanks(line, 0);
    const std::string_view word = line.substr(at, 5);
    if (word != "Print" && word != "Block") return false;
    at += word.size();
    // Neither a letter nor a quote is a blank, so each run of blanks ends where
    // the next part must begin: no other split could match.
    size_t next = SkipBlanks(line, at);
    if (next == at) return false;
    const size_t letters = next;
    while (next < line.size() && IsLevelLetter(line[next])) ++next;
    if (next == letters) return false;
    const size_t quote = SkipBlanks(line, next);
    if (quote == next || quote == line.size() || line[quote] != '"') return false;
    std::string_view pattern;
    if (!DelimitedToTheEnd(line, quote, '"', pattern)) return false;
    rule = {word, line.substr(letters, next - letters), pattern};
    return true;
}

}  // namespace LogRules
