/*
 * Handles @frame and the on/off lines in kSwitches. Run parses the single numeric argument once,
 * up front, for every line. Then it either runs one UI frame of that many seconds or calls the
 * matching switch's setter with whether the number is nonzero.
 */
#include "console/FrameLines.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/Drawing.h"
#include "fakes/Frames.h"
#include "fakes/UI.h"

namespace HostSim::FrameLines {
namespace {
bool Number(const std::vector<std::string>& words, double& out) {
    if (words.size() != 2 || words[1].empty()) return false;
    char* end = nullptr;
    out = std::strtod(words[1].c_str(), &end);
    // The whole word must parse, so "0.5s" is rejected.
    return !*end;
}

// The lines that turn a piece of the host's state on or off.
struct Switch {
    const char* name;
    void (*set)(bool on);
    const char* on;
    const char* off;
};
// A new on/off line needs only an entry here: its name, its setter and the two messages Run
// prints.
const Switch kSwitches[] = {
    {"@paused", UI::SetHostPaused, "game paused", "game running"},
    {"@rotator", Drawing::SetRotatorAvailable, "image rotator there", "image rotator missing"},
};
const Switch* FindSwitch(const std::string& name) {
    for (const Switch& line : kSwitches)
        if (name == line.name) return &line;
    return nullptr;
}
}  // namespace

bool Run(const std::vector<std::string>& words) {
    double value = 0;
    const bool one = Number(words, value);
    if (words[0] == "@frame") {
        if (!one) {
            std::printf("[console error] @frame SECONDS\n");
        } else {
            std::printf("[host] frame of %g s\n", value);
            // Flushed before the frame runs so this line comes out ahead of anything the frame
            // prints.
            std::fflush(stdout);
            Frames::Run(static_cast<float>(value));
        }
    } else if (const Switch* line = FindSwitch(words[0])) {
        if (!one) {
            std::printf("[console error] %s 0|1\n", line->name);
        } else {
            // Any nonzero number turns the switch on, so "@paused 2" and "@paused 0.5" both pause.
            line->set(value != 0);
            std::printf("[host] %s\n", value != 0 ? line->on : line->off);
        }
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::FrameLines
