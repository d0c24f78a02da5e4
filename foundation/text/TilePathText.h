#pragma once
// The text side of tile paths, apart from the tiles they walk: the separators
// between components and what an indexed component ("name#N", "#N") asks for.
#include <string>

namespace Utilities {

constexpr const char* kPathSeparators = "\\/";

struct IndexedComponent {
    bool anyName;      // "#N": a child of any name
    std::string name;  // the text before the last "#", less the "#"s directly before N
    int n;             // N as strtol reads it: positive from the tail, negative from the head, 0 none
};

// What a component holding "#" selects; false for one that selects nothing
// ("name#" and other components of one token that do not begin with "#").
bool SplitIndexedComponent(const char* component, IndexedComponent& out);

}  // namespace Utilities
