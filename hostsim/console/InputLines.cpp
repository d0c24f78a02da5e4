/*
 * Handles @wheel, which stores a wheel delta in the manager. It also offers WritesSoFar and
 * PrintTraitWrites. A caller notes the size of Tiles' call log before an event, then prints only
 * the SetFloat writes appended since.
 */
#include "console/InputLines.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"

namespace HostSim::InputLines {
namespace {

bool Float(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    // Rejects an empty word (end stays at its start) and any trailing text.
    return end && end != word.c_str() && *end == 0;
}

std::string NameOf(const void* tile) {
    const auto* t = static_cast<const Tiles::Layout::Tile*>(tile);
    // A null tile or one without a name prints "?".
    return t && t->name.data ? t->name.data : "?";
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    auto& ui = UI::Manager();
    if (words[0] == "@wheel") {
        float delta = 0;
        if (words.size() != 2 || !Float(words[1], delta)) {
            std::printf("[console error] @wheel DELTA\n");
        } else {
            ui.wheelDelta = delta;
            std::printf("[host] wheel delta %g\n", delta);
        }
        return true;
    }
    return false;
}

size_t WritesSoFar() { return Tiles::Calls().size(); }

void PrintTraitWrites(size_t since) {
    const auto& calls = Tiles::Calls();
    // Only SetFloat calls are printed; other recorded calls are skipped, though WritesSoFar counts
    // them.
    for (size_t i = since; i < calls.size(); ++i)
        if (calls[i].function == "SetFloat")
            std::printf("[host] %s trait %u := %g\n", NameOf(calls[i].object).c_str(), calls[i].trait, calls[i].args[0]);
}

}  // namespace HostSim::InputLines
