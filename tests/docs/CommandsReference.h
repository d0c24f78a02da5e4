#pragma once
// docs/Commands.md as the records and the registration table give it.
#include <string>
#include <vector>

struct CommandInfo;

namespace Docs {

// A line of what a command does and a console line that the sample run shows
// working, for commands whose use is not plain from the record.
struct CommandNote {
    const char* longName;
    const char* what;
    const char* example;
};
const std::vector<CommandNote>& CommandNotes();

// The whole reference, in registration order within each component.
std::string CommandsReference();

}  // namespace Docs
