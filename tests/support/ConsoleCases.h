#pragma once
// Console lines of commands with the result each should print: the script that
// runs them, and what the console prints for one.
#include <span>
#include <string>

namespace ConsoleCases {

struct Case {
    const char* line;
    const char* result;
};

// The lines, one a line.
inline std::string Script(std::span<const Case> cases) {
    std::string lines;
    for (const Case& c : cases) lines += std::string(c.line) + "\n";
    return lines;
}

// The line echoed, then "[result] COMMAND >> RESULT".
inline std::string Printed(const Case& c) {
    const std::string line = c.line;
    return "> " + line + "\n[result] " + line.substr(0, line.find(' ')) + " >> " + c.result + "\n";
}

}  // namespace ConsoleCases
