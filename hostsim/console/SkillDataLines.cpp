/*
 * Runs the console's skill-data lines through SkillData, matching names without regard to case.
 * Any other name returns false, so the caller tries its next set of lines.
 */
#include "console/SkillDataLines.h"

#include <cstdio>
#include <cstring>

#include "fakes/SkillData.h"

namespace HostSim::ScriptConsole {

bool RunSkillDataLine(const std::string& name, const std::vector<ScriptData::Argument>& args) {
    auto is = [&](const char* line) { return _stricmp(name.c_str(), line) == 0; };
    if (is("loaddata")) {
        // loaddata needs exactly one text argument. Otherwise only the usage is printed, and the
        // line still counts as run.
        if (args.size() != 1 || args[0].kind != ScriptData::Argument::Text)
            std::printf("[console error] loaddata expects the data set's file\n");
        else
            SkillData::Load(args[0].text);
    } else if (is("reloaddata")) {
        std::printf("[host] forms reloaded: %u\n", SkillData::Reload(1));
    } else if (is("cleardata")) {
        SkillData::Clear();
    } else if (is("skills")) {
        SkillData::Show();
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::ScriptConsole
