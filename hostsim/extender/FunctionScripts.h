#pragma once
// Function scripts as the simulated extender runs them: forms with parameter
// types and a body, found by form id in script data and by the host's cast as
// scripts. The extender's parameter query answers a script's types; its function
// call prints the script's id and arguments (texts copied when the call is made)
// and runs the body.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HostSim::FunctionScripts {

constexpr uint8_t kInt = 1, kText = 2;

struct Argument {
    uint8_t type;  // kInt or kText
    int32_t number = 0;
    std::string text;
};

// What the body of a script does when it is called; a text it returns is handed
// back as the call's result, on the host heap.
using Body = std::function<std::optional<std::string>(void* script, const std::vector<Argument>& arguments)>;

// The script of that form id (made on first definition, the same object after).
void* Define(uint32_t formId, const std::vector<uint8_t>& types, Body body);
void* Find(uint32_t formId);
uint32_t FormIdOf(const void* script);  // 0 for anything else

struct Call {
    uint32_t formId;
    std::vector<Argument> arguments;
};
const std::vector<Call>& Calls();
void ClearCalls();
// "#01001000 (1002, \"list\\item\", 1)"
std::string Describe(const Call& call);

// The script interface's two operations.
uint32_t __cdecl GetFunctionParams(void* script, uint8_t* types);
bool __cdecl CallFunction(void* script, void* callingRef, void* container, void* result, uint8_t argCount, ...);

}  // namespace HostSim::FunctionScripts
