/*
 * Handles @redraws. It prints each redraw LocalMapRedraw recorded, then clears the record so the
 * next @redraws shows only newer ones. Each line shows the target tile, the grid side, the switch,
 * the first byte of each site, the entries fetched and, when the tile has a render object, its
 * scale.
 */
#include "console/LocalMapLines.h"

#include <cstdio>

#include "fakes/LocalMapRedraw.h"
#include "fakes/TileLayout.h"

namespace HostSim::LocalMapLines {

bool Run(const std::vector<std::string>& words) {
    if (words[0] != "@redraws") return false;
    if (LocalMapRedraw::Redraws().empty()) std::printf("[host] no local-map redraw\n");
    for (const LocalMapRedraw::Redraw& redraw : LocalMapRedraw::Redraws()) {
        auto* tile = static_cast<Tiles::Layout::Tile*>(redraw.target);
        std::printf("[host] local map drawn into %s: grid side %u, switch %u, sites %02X/%02X, %zu entries:",
                    tile && tile->name.data ? tile->name.data : "(none)", redraw.side, redraw.redrawSwitch,
                    redraw.siteBytes[0][0], redraw.siteBytes[1][0], redraw.entries.size());
        for (uint32_t entry : redraw.entries) std::printf(" %u", entry);
        if (tile && tile->renderObject)
            std::printf("; scale %g", static_cast<LocalMapRedraw::RenderObject*>(tile->renderObject)->scale);
        std::printf("\n");
    }
    // Cleared even when nothing was recorded, so every @redraws starts the next batch afresh.
    LocalMapRedraw::Clear();
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::LocalMapLines
