/*
 * Runs console and script lines against the fake extender's command table the way the game's
 * console would. RunLine splits a line into a name and typed arguments. It gives the image-line
 * hook and the game lines the first chance, then finds the command and checks its argument count.
 * It encodes the opcode and arguments as compiled script data and calls the command's execute with
 * a preset result. Afterwards it prints the host calls the command made and the result, shown
 * according to the command's registered kind. RunScript feeds a stream line by line, skipping
 * blanks and ';' comments and letting simulator lines go first.
 */
#include "console/ScriptConsole.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "commands/CommandConstants.h"
#include "commands/CommandRecords.h"
#include "console/HostLines.h"
#include "console/MenuFeatureLines.h"
#include "console/ShowNumber.h"
#include "console/SimulatorLines.h"
#include "extender/ArrayVar.h"
#include "console/GameLines.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"
#include "extender/ScriptData.h"
#include "extender/StringVar.h"
#include "fakes/Console.h"
#include "fakes/UI.h"

namespace HostSim::ScriptConsole {
namespace {

using ScriptData::Argument;

// Laid out so the form id sits at +0x0C; the rest is zero padding.
struct ConsoleScriptForm {
    uint8_t head[0x0C];
    uint32_t formId;  // +0x0C
    uint8_t rest[0x40];
};
// The script passed when a console line runs with no script of its own; g_pluginScript below is
// used for non-console lines.
ConsoleScriptForm g_consoleScript{{}, 0xFF000800, {}};
ConsoleScriptForm g_pluginScript{{}, 0x01000ABC, {}};

// Quoted text becomes Text without its quotes, "#hex" a Form, and anything strtod reads whole a
// Number. So `X "a b" #14 2.5 player` gives Text "a b", Form 0x14, Number 2.5 and Text "player".
// Fails on an unterminated quote or a line with no name.
bool SplitLine(const std::string& line, std::string& name, std::vector<Argument>& args, std::string& error) {
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    };
    skipBlanks();
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) name += line[i++];
    for (skipBlanks(); i < line.size(); skipBlanks()) {
        Argument arg;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated text";
                return false;
            }
            arg.kind = Argument::Text;
            arg.text = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            std::string token = line.substr(i, end - i);
            i = end;
            char* rest = nullptr;
            if (token[0] == '#') {
                arg.kind = Argument::Form;
                arg.formId = static_cast<uint32_t>(std::strtoul(token.c_str() + 1, &rest, 16));
            } else {
                arg.kind = Argument::Number;
                arg.number = std::strtod(token.c_str(), &rest);
            }
            // A token not read to its end falls back to Text, so "12ab" or "#zz" arrive as the
            // words themselves.
            if (!rest || *rest) {
                // A bare word: a text, as the console takes an unquoted name.
                arg = Argument{};
                arg.kind = Argument::Text;
                arg.text = token;
            }
        }
        args.push_back(arg);
    }
    return !name.empty();
}

using PluginCore::Commands::kFormatVariables;

// A format command is recognised by its first parameter being a string named "format string" with
// room for the format variables after it.
bool IsFormatCommand(const CommandInfo& info) {
    return info.numParams >= 1 + kFormatVariables && info.params &&
           info.params[0].typeId == PluginCore::Commands::ParamType::String &&
           std::strcmp(info.params[0].name, "format string") == 0;
}

// What the script compiler would refuse: too few or too many arguments.
bool CheckCount(const CommandInfo& info, const std::vector<Argument>& args, std::string& error) {
    // Counts the parameters not marked optional; for a plain command the arguments must number
    // between that count and numParams.
    int required = 0;
    for (int i = 0; i < info.numParams; ++i) required += info.params[i].isOptional ? 0 : 1;
    size_t allowed = info.numParams;
    size_t needed = required;
    // For a format command the fixed variable slots are swapped for the count the format text
    // uses. If only the format string is required and the text names two variables, exactly 3
    // arguments are needed and allowed.
    if (IsFormatCommand(info)) {
        int variables = args.empty() || args[0].kind != Argument::Text ? 0 : ScriptData::CountFormatVariables(args[0].text);
        allowed = info.numParams - kFormatVariables + variables;
        needed = required + variables;
    }
    if (args.size() < needed || args.size() > allowed) {
        error = "expects " + std::to_string(needed) + (allowed > needed ? " to " + std::to_string(allowed) : "") +
                " arguments, got " + std::to_string(args.size());
        return false;
    }
    return true;
}

uint32_t ResultKindOf(const CommandInfo* info) {
    // A kind given at registration wins over what the command table derives.
    for (const FakeExtender::Registration& registration : FakeExtender::GetJournal().registrations)
        if (registration.info == info) return registration.resultKind;
    return CommandTable::ResultKind(info);
}

std::string ShowResult(uint32_t kind, double result, size_t stringsBefore) {
    char text[64];
    switch (kind) {
        case 1: {  // form: the id in the low 32 bits
            uint32_t id = 0;
            // Copies the first four bytes of the double, which on this little-endian host are its
            // low 32 bits.
            std::memcpy(&id, &result, 4);
            std::snprintf(text, sizeof text, "%08X", id);
            return text;
        }
        case 2: {
            const auto& assigned = StringVar::Assigned();
            // A string result shows only when the command assigned a new string; the last one
            // assigned is shown.
            if (assigned.size() == stringsBefore) return "(no string)";
            return "\"" + assigned.back() + "\"";
        }
        case 3:  // the id, and what the array holds
            std::snprintf(text, sizeof text, "array %g ", result);
            return text + ArrayVar::Describe(static_cast<uint32_t>(result));
        default: return ShowNumber(result);
    }
}

}  // namespace

void* ConsoleScript() { return &g_consoleScript; }

namespace {
ImageLines g_imageLines = nullptr;
}  // namespace
void SetImageLines(ImageLines lines) { g_imageLines = lines; }

// Lines are tried in order: the image-line hook when set, then game lines, then the command table.
// A line taken earlier never reaches a command, and the returned outcome then stays default.
Outcome RunLine(const std::string& line, bool asConsole, void* script) {
    Outcome outcome;
    std::string name, error;
    std::vector<Argument> args;
    std::printf("> %s\n", line.c_str());
    if (!SplitLine(line, name, args, error)) {
        std::printf("[console error] %s\n", error.empty() ? "no command" : error.c_str());
        return outcome;
    }
    if (g_imageLines && g_imageLines(name, args)) return outcome;
    if (RunGameLine(name, args)) return outcome;
    CommandInfo* info = CommandTable::Find(name.c_str());
    if (!info || !info->execute) {
        std::printf("[console error] unknown command '%s'\n", name.c_str());
        return outcome;
    }
    if (!CheckCount(*info, args, error)) {
        std::printf("[console error] %s %s\n", info->longName, error.c_str());
        return outcome;
    }
    // The opcode goes in front of the arguments, as compiled script data has it.
    std::vector<uint8_t> data(4);
    std::memcpy(data.data(), &info->opcode, 4);
    std::vector<uint8_t> encoded = ScriptData::Encode(args);
    data.insert(data.end(), encoded.begin(), encoded.end());
    // The offset starts past the four opcode bytes, where the arguments begin.
    uint32_t offset = 4;
    uint8_t eventList[0x20] = {};
    // The result starts at the @preset value, so a command that writes nothing shows that value.
    double result = MenuFeatureLines::PresetResult();
    size_t stringsBefore = StringVar::Assigned().size();

    const size_t hostCallsBefore = UI::Calls().size();
    // Console mode holds only during the call and is turned off again before any output.
    Console::SetMode(asConsole);  // a console line runs in console mode
    outcome.returned = info->execute(info->params, data.data(), HostLines::CallingReference(), nullptr,
                                     script ? script : asConsole ? static_cast<void*>(&g_consoleScript) : &g_pluginScript,
                                     eventList, &result, &offset);
    Console::SetMode(false);
    outcome.ran = true;
    outcome.result = result;
    // What the command had the host draw or open, with the arguments it passed.
    for (size_t i = hostCallsBefore; i < UI::Calls().size(); ++i) std::printf("[host] %s\n", UI::Calls()[i].c_str());
    outcome.text = ShowResult(ResultKindOf(info), result, stringsBefore);
    std::printf("[result] %s >> %s%s\n", info->longName, outcome.text.c_str(), outcome.returned ? "" : " (returned false)");
    std::fflush(stdout);
    return outcome;
}

void RunScript(std::istream& lines) {
    for (std::string line; std::getline(lines, line);) {
        // A trailing carriage return is dropped, so files with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ';') continue;
        // Simulator lines are tried before commands and are handed the stream as well; all other
        // lines run through RunLine with its declared defaults.
        if (SimulatorLines::Run(line, &lines)) continue;
        RunLine(line);
    }
}

}  // namespace HostSim::ScriptConsole
