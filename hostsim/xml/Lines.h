#pragma once
// Where in a text a position lies, by line, for the tokens and problem lines of a
// reader that asks for every token it gives.
#include <string_view>

namespace HostSim::XML {

// How often `c` occurs in `text`, eight bytes a step: it runs over whole files and
// between every two tokens, where a byte loop or a memchr call per match would
// cost as much as the reading itself.
size_t Count(std::string_view text, char c);

// The line of a position, counted from 1. Positions are asked for mostly in
// ascending order, so the newlines are counted from the last position asked,
// either way: a whole reading costs one pass.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}
    int At(size_t pos);

private:
    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace HostSim::XML
