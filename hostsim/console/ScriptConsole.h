#pragma once
// The host's console as the simulator plays it: a line names a command (long or
// short name) and its arguments (numbers, "quoted text", #hex form ids); the line
// is compiled into the simulator's script data and run through the command's
// execute function with the arguments the script engine passes.
#include <istream>
#include <string>
#include <vector>

#include "extender/ScriptData.h"

namespace HostSim::ScriptConsole {

struct Outcome {
    bool ran = false;       // a command was found and called
    bool returned = false;  // what its execute function returned
    double result = 0;      // the result as the engine holds it
    std::string text;       // the result as the console shows it
};

// Runs one line; the result line ("name >> value") and any error are printed.
// As a console line it runs in console mode from the console's script; otherwise
// as a line of `script`, by default one loaded from a plugin file.
Outcome RunLine(const std::string& line, bool asConsole = true, void* script = nullptr);
// Runs every line of a stream (blank lines and lines starting with ";" skipped),
// the simulator's own lines among them (console/SimulatorLines.h).
void RunScript(std::istream& lines);
// The console's own script, a form whose id's high byte is 0xFF.
void* ConsoleScript();
// The lines of the image the simulator plays, tried before every other line: true
// when the line was one of them (it has then run). The editor's set its own.
using ImageLines = bool (*)(const std::string& name, const std::vector<ScriptData::Argument>& args);
void SetImageLines(ImageLines lines);

}  // namespace HostSim::ScriptConsole
