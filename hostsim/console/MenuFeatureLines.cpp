/*
 * Handles the simulator's own console lines that set the menu state the menu-feature commands
 * read: menu mode, the cursor tile and its position, the magic pop-up's state, the open map menu,
 * and the result a command starts from. Run matches the first word, runs that line, prints what it
 * set, and answers false for any other word so the caller can try elsewhere. The preset value is
 * kept in a file-level variable that the script console reads through PresetResult before each
 * command.
 */
#include "console/MenuFeatureLines.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/HostMenus.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"

namespace HostSim::MenuFeatureLines {
namespace {

// Read by PresetResult before every command; only an @preset line changes it, so it keeps its
// value for all later lines.
double g_preset = 0;

// Accepts a word only when strtod consumes all of it: "2.5" gives 2.5, while "2x" or an empty word
// is refused.
bool Number(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return !word.empty() && !*end;
}

void Cursor(const std::vector<std::string>& words) {
    UI::Layout::Manager& ui = UI::Manager();
    // "-" removes the tile outright; a later @cursor X Y makes a fresh one.
    if (words.size() == 2 && words[1] == "-") {
        if (ui.cursor) Tiles::DestroyTile(ui.cursor);
        ui.cursor = nullptr;
        std::printf("[host] no cursor tile\n");
        return;
    }
    double x = 0, y = 0;
    if (words.size() != 3 || !Number(words[1], x) || !Number(words[2], y)) {
        std::printf("[console error] @cursor X Y or @cursor -\n");
        return;
    }
    // The tile is made only when none exists, so repeated @cursor lines move one tile rather than
    // stacking new ones.
    if (!ui.cursor) ui.cursor = Tiles::MakeTile(nullptr, TileType::Image, "cursor");
    ui.cursorX = static_cast<float>(x);
    ui.cursorY = static_cast<float>(y);
    std::printf("[host] cursor at %g, %g\n", ui.cursorX, ui.cursorY);
}

}  // namespace

// words must hold at least the command word, since words[0] is read unchecked.
bool Run(const std::vector<std::string>& words) {
    double value = 0;
    // Worked out once for every line; @mapmenu ignores it, the others need exactly one number
    // after the name.
    const bool one = words.size() == 2 && Number(words[1], value);
    if (words[0] == "@menumode") {
        if (!one) {
            std::printf("[console error] @menumode 0|1\n");
        } else {
            UI::SetMenuMode(value != 0);
            std::printf("[host] menu mode %s\n", value != 0 ? "on" : "off");
        }
    } else if (words[0] == "@cursor") {
        Cursor(words);
    } else if (words[0] == "@popup") {
        if (!one) {
            std::printf("[console error] @popup STATE\n");
        } else if (uint8_t* state = HostMenus::PopupState()) {
            *state = static_cast<uint8_t>(value);
            std::printf("[host] magic pop-up state %u\n", *state);
        } else {
            HostMenus::SetPopupStartState(static_cast<uint8_t>(value));
            std::printf("[host] a new magic pop-up starts at state %u\n", static_cast<uint8_t>(value));
        }
    } else if (words[0] == "@mapmenu") {
        HostMenus::OpenMapMenu();
        std::printf("[host] the map menu (1023) is open\n");
    } else if (words[0] == "@preset") {
        if (!one) {
            std::printf("[console error] @preset VALUE\n");
        } else {
            g_preset = value;
            std::printf("[host] results start at %g\n", value);
        }
    } else {
        return false;
    }
    // Flushed so the printed lines reach the output in order with the host's own output.
    std::fflush(stdout);
    return true;
}

double PresetResult() { return g_preset; }

}  // namespace HostSim::MenuFeatureLines
