#pragma once
// Console lines of commands with the result each should print: the script that
// runs them, and what the console prints for one. A case may name lines run
// right after it and a text their output holds, so that what a command changed
// is read back where the host keeps it, not only through another command.
#include <algorithm>
#include <span>
#include <string>

namespace ConsoleCases {

struct Case {
    const char* line;
    const char* result;
    const char* check = nullptr;  // lines run after it, "\n" between them
    const char* shows = nullptr;  // a text of what they print
};

// The lines, one a line, each case's check after it.
inline std::string Script(std::span<const Case> cases) {
    std::string lines;
    for (const Case& c : cases) {
        lines += std::string(c.line) + "\n";
        if (c.check) lines += std::string(c.check) + "\n";
    }
    return lines;
}

// The line echoed, then "[result] COMMAND >> RESULT".
inline std::string Printed(const Case& c) {
    const std::string line = c.line;
    return "> " + line + "\n[result] " + line.substr(0, line.find(' ')) + " >> " + c.result + "\n";
}

// Where the case ends in `output`, looked for from `from` on: its line and result
// printed, then each line of its check echoed after what the one before printed,
// `shows` among what they printed. npos when it is not there.
inline size_t Find(const std::string& output, const Case& c, size_t from = 0) {
    const std::string printed = Printed(c);
    for (size_t at = output.find(printed, from); at != std::string::npos; at = output.find(printed, at + 1)) {
        size_t end = at + printed.size();
        if (!c.check) return end;
        const size_t checkStart = end;
        const std::string check = c.check;
        bool echoed = true;
        for (size_t begin = 0; echoed && begin <= check.size();) {
            const size_t stop = std::min(check.find('\n', begin), check.size());
            const std::string echo = "> " + check.substr(begin, stop - begin) + "\n";
            echoed = output.compare(end, echo.size(), echo) == 0;
            const size_t next = output.find("\n> ", end + echo.size() - 1);
            end = next == std::string::npos ? output.size() : next + 1;
            begin = stop + 1;
        }
        if (echoed && (!c.shows || output.substr(checkStart, end - checkStart).find(c.shows) != std::string::npos))
            return end;
    }
    return std::string::npos;
}

}  // namespace ConsoleCases
