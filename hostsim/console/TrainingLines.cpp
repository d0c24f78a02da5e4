/*
 * Handles the simulator's console lines for the player data a training menu reads (an actor value,
 * gold, trainings at the current level) and prints the open training menu's fields and tile texts.
 * Run matches the first word, checks the number of words and that they are whole decimal integers,
 * and writes into the fake game data. It returns false for any other line and flushes stdout after
 * each line it handled.
 */
#include "console/TrainingLines.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "fakes/GameData.h"
#include "fakes/Tiles.h"
#include "fakes/TrainingMenus.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"

namespace HostSim::TrainingLines {
namespace {

// A word counts only when it is not empty and strtol used every character: "12" gives 12, but
// "12x" and "" fail. The emptiness check is needed because on "" the end pointer already rests on
// the terminator.
bool Integer(const std::string& word, long& out) {
    char* end = nullptr;
    out = std::strtol(word.c_str(), &end, 10);
    return !word.empty() && !*end;
}

// One line per tile the menu keeps: its component, its text and whether it shows.
void ShowMenu() {
    // Null when no menu of the training type is open.
    auto* menu = static_cast<UI::Layout::TrainingMenu*>(UI::OpenMenuOf(TrainingMenus::kType));
    if (!menu) {
        std::printf("[host] no training menu is open\n");
        return;
    }
    // The same object read as a plain Menu reaches its root tile, whose User0 text is printed as
    // the gold line.
    auto* plain = reinterpret_cast<UI::Layout::Menu*>(menu);
    // A null skill or trainer is printed as id 0.
    std::printf("[host] training menu: skill form %08X, cost %u, level %u, trainer %08X\n",
                menu->skill ? static_cast<GameData::Layout::Form*>(menu->skill)->id : 0u, menu->cost, menu->level,
                menu->trainer ? static_cast<GameData::Layout::Form*>(menu->trainer)->id : 0u);
    std::printf("[host]   gold line: %s\n", Tiles::TextOf(plain->tile, TileTrait::User0).c_str());
    for (size_t i = 0; i < std::size(TrainingMenus::kComponents); ++i) {
        const char* name = TrainingMenus::kComponents[i];
        void* tile = menu->tiles[i];
        // Null entries in kComponents are skipped, so a component's index i stays aligned with
        // menu->tiles[i].
        if (!name) continue;
        if (!tile) {
            std::printf("[host]   %s: not in the file\n", name);
            continue;
        }
        // Only the component at index 1 is read through its FileName trait; every other component
        // is read through its String trait.
        const uint32_t trait = i == 1 ? TileTrait::FileName : TileTrait::String;
        std::printf("[host]   %s: %s", name, Tiles::TextOf(tile, trait).c_str());
        if (Tiles::FindValue(tile, TileTrait::Visible))
            std::printf(" (%s)", Tiles::FloatOf(tile, TileTrait::Visible) == 1.0f ? "hidden" : "shown");
        // Any value under the trait after User0 marks the line as short of gold.
        if (Tiles::FindValue(tile, TileTrait::User0 + 1)) std::printf(" (short of gold)");
        std::printf("\n");
    }
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    long a = 0, b = 0;
    // Worked out once for every line, but only @gold and @trainings use it: exactly one argument
    // after the name, and that argument an integer.
    const bool one = words.size() == 2 && Integer(words[1], a);
    if (words[0] == "@playerskill") {
        if (words.size() != 3 || !Integer(words[1], a) || !Integer(words[2], b)) {
            std::printf("[console error] @playerskill AV VALUE\n");
        } else {
            // The values are narrowed by a cast with no range check, so a negative AV wraps to a
            // large uint32_t.
            GameData::SetActorValue(&GameData::Player(), static_cast<uint32_t>(a), static_cast<int32_t>(b));
            std::printf("[host] the player's actor value %ld is %ld\n", a, b);
        }
    } else if (words[0] == "@gold" || words[0] == "@trainings") {
        const bool gold = words[0] == "@gold";
        if (!one) {
            std::printf("[console error] %s N\n", words[0].c_str());
        } else if (gold) {
            GameData::Answer().gold = static_cast<int32_t>(a);
            std::printf("[host] the player has %ld gold\n", a);
        } else {
            GameData::Player().trainings = static_cast<uint32_t>(a);
            std::printf("[host] the player trained %ld times at this level\n", a);
        }
    } else if (words[0] == "@trainingmenu") {
        ShowMenu();
    } else {
        return false;
    }
    // Flushed so the answer appears before any output of whatever runs next.
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::TrainingLines
