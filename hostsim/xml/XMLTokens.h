#pragma once
// The simulated host's menu XML as a stream of tokens, read as leniently as a
// game's menu reader reads it: a fault is reported as a problem line and the
// reading goes on, so that whatever the file holds before (and mostly after) the
// fault still arrives.
#include <string>
#include <vector>

namespace HostSim::XML {

struct Token {
    enum Kind { Open, Attribute, Text, Close } kind;
    std::string name;   // Open, Close: the tag; Attribute: the attribute. As written.
    std::string value;  // Attribute: the value; Text: the text, trimmed. Entities stay raw.
    int line;           // where the token starts, counted from 1
};

struct Result {
    std::vector<Token> tokens;           // in document order; an Open's Attributes follow it
    std::vector<std::string> problems;   // "<file>(<line>): <what>"
};

// `fileName` only names the text in problem lines.
Result Tokenize(const std::string& text, const std::string& fileName);
// A file that cannot be read gives no tokens and the one problem "cannot open".
// The text ends at the first NUL byte, as the host reads it.
Result TokenizeFile(const std::string& path);

}  // namespace HostSim::XML
