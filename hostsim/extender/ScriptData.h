#pragma once
// The simulator's own encoding of a compiled script line's arguments, and the
// extraction operations (the host's and the extender's) that decode it.
//
// Layout at scriptData + *opcodeOffset: u16 argument count, then per argument a
// tag byte and its value: 'n' double (8 bytes), 's' u16 length and the bytes,
// 'r' u32 form id. A format string is followed by one number per specifier.
#include <cstdint>
#include <string>
#include <vector>

struct CommandParam;

namespace HostSim::ScriptData {

struct Argument {
    enum Kind : char { Number = 'n', Text = 's', Form = 'r' } kind;
    double number = 0;
    std::string text;
    uint32_t formId = 0;
};

std::vector<uint8_t> Encode(const std::vector<Argument>& arguments);

// Forms that form arguments resolve to, by id (the fakes register theirs).
void RegisterForm(uint32_t formId, void* form);
void* LookUpForm(uint32_t formId);

// Formats a script format string with its number variables; returns how many
// variables the text asks for (its % specifiers other than %%).
int CountFormatVariables(const std::string& format);
std::string Format(const std::string& format, const std::vector<double>& variables);

// The extender's script interface record: the function call and parameter query
// of the function scripts (extender/FunctionScripts.h), then extraction.
void* ScriptInterface();

}  // namespace HostSim::ScriptData
