#pragma once
// The layout of the script-command records that both submodules hand to the
// extender, and of one registration. The records themselves are the features'
// (each in its settings library) and the registration table the composition's.
//
// The records carry no execute function: the game submodule puts in its
// command implementations at start-up, the editor submodule its do-nothing
// function, before anything is registered.
#include <cstddef>
#include <cstdint>

// One entry of a command's parameter table (layout fixed by the extender).
struct CommandParam {
    const char* name;     // +0x00 shown by the editor
    uint32_t typeId;      // +0x04
    uint32_t isOptional;  // +0x08 1 optional, 0 required
};
static_assert(sizeof(CommandParam) == 12);
static_assert(offsetof(CommandParam, typeId) == 0x04);
static_assert(offsetof(CommandParam, isOptional) == 0x08);

// What the script engine calls; the caller removes the arguments.
using CommandExecuteFn = bool(__cdecl*)(CommandParam* params, void* scriptData, void* thisObj, void* containingObj,
                                        void* script, void* eventList, double* result, uint32_t* opcodeOffset);

namespace PluginCore::Commands {
// The eight arguments of an execute function as one record.
struct CommandArgs {
    CommandParam* params;
    void* scriptData;
    void* thisObj;
    void* containingObj;
    void* script;
    void* eventList;
    double* result;
    uint32_t* opcodeOffset;
};
}  // namespace PluginCore::Commands

// A script command's record (layout fixed by the extender, which keeps the
// pointer and writes the opcode into it when it registers the command).
struct CommandInfo {
    const char* longName;      // +0x00
    const char* shortName;     // +0x04 "" when the command has none
    uint32_t opcode;           // +0x08 0 until registered
    const char* helpText;      // +0x0C
    uint16_t needsParent;      // +0x10 1 when the command must be called on a reference
    uint16_t numParams;        // +0x12
    CommandParam* params;      // +0x14 null when there are none
    CommandExecuteFn execute;  // +0x18
    void* parse;               // +0x1C always null: the extender's default parser
    void* eval;                // +0x20 always null
    uint32_t flags;            // +0x24 always 0
};
static_assert(offsetof(CommandInfo, longName) == 0x00);
static_assert(offsetof(CommandInfo, shortName) == 0x04);
static_assert(offsetof(CommandInfo, opcode) == 0x08);
static_assert(offsetof(CommandInfo, helpText) == 0x0C);
static_assert(offsetof(CommandInfo, needsParent) == 0x10);
static_assert(offsetof(CommandInfo, numParams) == 0x12);
static_assert(offsetof(CommandInfo, params) == 0x14);
static_assert(offsetof(CommandInfo, execute) == 0x18);
static_assert(offsetof(CommandInfo, parse) == 0x1C);
static_assert(offsetof(CommandInfo, eval) == 0x20);
static_assert(offsetof(CommandInfo, flags) == 0x24);
static_assert(sizeof(CommandInfo) == 0x28);

// The kind of result the extender is told to expect from a command.
enum class CommandResultKind : uint8_t { Number = 0, Form = 1, String = 2, Array = 3 };

namespace PluginCore::Commands {

// One registration: the command's opcode, its record and the kind of result the
// extender is told to expect. The table of them is the composition's (settings/).
struct Registration {
    uint32_t opcode;
    CommandInfo* info;
    CommandResultKind kind;
};

}  // namespace PluginCore::Commands
