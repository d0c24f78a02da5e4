#pragma once
// The two line shapes of a rules file, matched by hand in one pass over the
// line: a section header and a rule. They give what the whole-line expressions
//   header  ^\s*\[([^\]]*)\]\s*$
//   rule    ^\s*(Print|Block)\s+([FEWMVDA]+)\s+"([^"]*)"\s*$
// give (ECMAScript, \s the classic locale's blanks), for a line of any length,
// where a regular-expression matcher would recurse once per character.
#include <cstddef>
#include <string_view>

namespace LogRules {

// The text between the brackets of a header line.
bool MatchHeader(std::string_view line, std::string_view& section);

struct RuleLine {
    std::string_view kind;     // "Print" or "Block"
    std::string_view letters;  // one or more of F E W M V D A
    std::string_view pattern;  // between the quotes, possibly empty
};
bool MatchRule(std::string_view line, RuleLine& rule);

// The longest function-name pattern a rule may have: compiling and searching
// with one so long stays well within a thread's stack, whatever its shape.
constexpr size_t kLongestPattern = 512;

}  // namespace LogRules
