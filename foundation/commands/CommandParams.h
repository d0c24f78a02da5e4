#pragma once
// The shapes the command records are written in: parameter entries, tables of
// them, the shared prefix of the format-string commands, and the record itself.
// Everything is constexpr, so that the records stay constant-initialised: the
// extender may read them before any dynamic initialiser of the module has run,
// and they only ever change where the extender writes the opcode and start-up
// fills in the execute function.
#include <array>
#include <cstddef>
#include <cstdint>

#include "commands/CommandConstants.h"
#include "commands/CommandRecords.h"

// Some help texts are stored with a double-quote character at each end; the
// editor shows them that way.
#define QUOTED(text) "\"" text "\""

namespace PluginCore::Commands {

constexpr CommandParam Req(const char* name, uint32_t typeId) { return {name, typeId, 0}; }
constexpr CommandParam Opt(const char* name, uint32_t typeId) { return {name, typeId, 1}; }

template <std::size_t N>
using ParamTable = std::array<CommandParam, N>;

template <typename... P>
constexpr ParamTable<sizeof...(P)> Params(P... entries) {
    return {{entries...}};
}

// Commands that take a formatted text: the format string, the variables the
// extender substitutes into it, then the command's own parameters.
constexpr std::size_t kFormatPrefix = 1 + kFormatVariables;

template <typename... P>
constexpr ParamTable<kFormatPrefix + sizeof...(P)> FormatParams(P... own) {
    ParamTable<kFormatPrefix + sizeof...(P)> table{};
    table[0] = Req("format string", ParamType::String);
    for (std::size_t i = 1; i < kFormatPrefix; ++i) table[i] = Opt("variable", ParamType::Float);
    std::size_t next = kFormatPrefix;
    ((table[next++] = own), ...);
    return table;
}

template <std::size_t N>
constexpr CommandInfo Record(const char* longName, const char* shortName, const char* helpText, uint16_t needsParent,
                             ParamTable<N>& params) {
    static_assert(N > 0 && N <= 0xFFFF);
    return {longName, shortName, 0, helpText, needsParent, static_cast<uint16_t>(N), params.data(),
            nullptr,  nullptr,   nullptr, 0};
}

constexpr CommandInfo Record(const char* longName, const char* shortName, const char* helpText, uint16_t needsParent) {
    return {longName, shortName, 0, helpText, needsParent, 0, nullptr, nullptr, nullptr, nullptr, 0};
}

// Parameter tables that commands of several features share.
inline constinit auto kParams_Format = FormatParams();
inline constinit auto kParams_FormatInt = FormatParams(Req("int", ParamType::Integer));
inline constinit auto kParams_Int = Params(Req("int", ParamType::Integer));
inline constinit auto kParams_IntInt = Params(Req("int", ParamType::Integer), Req("int", ParamType::Integer));
inline constinit auto kParams_OptInt = Params(Opt("int", ParamType::Integer));
inline constinit auto kParams_OptIntOptInt = Params(Opt("int", ParamType::Integer), Opt("int", ParamType::Integer));

}  // namespace PluginCore::Commands
