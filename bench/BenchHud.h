#pragma once
// The benchmarks' start over the host image: the image prepared, the extender's
// interfaces handed over, and an open HUD (menu 1004) with an empty root tile.
#include "BenchExtender.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/Tile.h"

namespace BenchHud {

// The HUD's root tile; null when the image could not be prepared.
inline void* Open() {
    if (!HostImage::Prepare()) return nullptr;
    BenchExtender::Use();
    void* root = HostSim::Tiles::MakeTile(nullptr, TileType::Menu, "BenchMenu");
    HostSim::UI::OpenMenu(HostSim::UI::MakeMenu(1004, static_cast<Tile*>(root)));
    return root;
}

}  // namespace BenchHud
