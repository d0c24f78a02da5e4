/*
 * Runs the console's game-wide lines: save, load and newgame go to CoSave, and loadorder goes to
 * GameData. Any other name is offered to the skill record lines and then to the skill data lines,
 * whose answer is returned.
 */
#include "console/GameLines.h"

#include <cstdio>
#include <cstring>

#include "console/SkillDataLines.h"
#include "console/SkillRecordLines.h"
#include "extender/CoSave.h"
#include "fakes/GameData.h"

namespace HostSim::ScriptConsole {
namespace {

using ScriptData::Argument;

std::string Text(const Argument& arg) {
    if (arg.kind == Argument::Text) return arg.text;
    // A numeric argument becomes text through %g, so 3 gives "3" and a save name typed as a number
    // still works.
    char text[32];
    std::snprintf(text, sizeof text, "%g", arg.number);
    return text;
}

void Error(const std::string& what) { std::printf("[console error] %s\n", what.c_str()); }

void ShowLoadOrder() {
    std::string line;
    for (const std::string& file : GameData::LoadOrder()) line += (line.empty() ? "" : ", ") + file;
    std::printf("[host] load order: %s\n", line.c_str());
}

}  // namespace

bool RunGameLine(const std::string& name, const std::vector<Argument>& args) {
    // Flush's destructor flushes stdout on every return path, including the ones that pass into
    // the skill lines.
    struct Flush {
        ~Flush() { std::fflush(stdout); }
    } flush;
    // Names compare without case, so "Save" and "SAVE" both match.
    auto is = [&](const char* line) { return _stricmp(name.c_str(), line) == 0; };
    if (is("save") || is("load")) {
        if (args.size() != 1) {
            Error(name + " expects the name of a saved game");
        } else if (is("save")) {
            CoSave::Save(Text(args[0]));
        } else if (!CoSave::Load(Text(args[0]))) {
            Error("no saved game '" + Text(args[0]) + "'");
        }
        return true;
    }
    if (is("newgame")) {
        CoSave::NewGame();
        return true;
    }
    if (is("loadorder")) {
        std::vector<std::string> files;
        for (const Argument& arg : args) {
            files.push_back(Text(arg));
            // Each file GameData does not know is added before SetLoadOrder is called. With no
            // arguments the order is left as it is and only shown.
            if (GameData::FindFile(files.back())) continue;
            GameData::AddFile(files.back());  // a plugin file newly put in, holding no forms
            std::printf("[host] new plugin file '%s'\n", files.back().c_str());
        }
        if (!files.empty()) GameData::SetLoadOrder(files);
        ShowLoadOrder();
        return true;
    }
    if (RunSkillRecordLine(name, args)) return true;
    return RunSkillDataLine(name, args);
}

}  // namespace HostSim::ScriptConsole
