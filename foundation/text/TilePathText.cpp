/*
 * Splits an indexed tile-path component at its last '#' with the Tokenizer.
 */
#include "text/TilePathText.h"

#include <cstdlib>

#include "text/Tokenizer.h"

namespace Utilities {

bool SplitIndexedComponent(const char* component, IndexedComponent& out) {
    Tokenizer tokens(component, "#");
    // With one token only "#N" selects: "#3" gives any name with n 3, while "name#" fails.
    if (tokens.GetTokenCount() < 2) {
        if (!component || component[0] != '#') return false;
        std::string number;
        tokens.LastToken(number);
        out = {true, std::string(), static_cast<int>(std::strtol(number.c_str(), nullptr, 10))};
        return true;
    }
    std::string last, rest;
    tokens.SplitLast(last, rest);
    // E.g. "a#b##2" gives name "a#b" and n 2.
    out = {false, rest, static_cast<int>(std::strtol(last.c_str(), nullptr, 10))};
    return true;
}

}  // namespace Utilities
