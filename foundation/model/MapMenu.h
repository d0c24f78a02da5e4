#pragma once
// The host's map menu: the local map and the world map's refresh.
#include <cstddef>
#include <cstdint>

#include "host/GameAddresses.h"
#include "host/HostLayout.h"
#include "model/Menu.h"

struct Worldspace;

class MapMenu : public Menu {
public:
    // Fills the map menu's world space.
    static void RefreshWorldMap() { Host::MapMenu::RefreshWorldMap(); }
    // Redraws the local map.
    void UpdateLocalMap() { Host::MapMenu::UpdateLocalMap(this); }

    uint8_t unk28[0x34];
    Tile* worldMapTile;         // +0x5C
    uint8_t unk60[0x04];
    Tile* localMapTile;         // +0x64 where UpdateLocalMap draws
    uint8_t unk68[0x68];
    Worldspace* shownWorldspace; // +0xD0 null until RefreshWorldMap has run
};
HOST_OFFSET(MapMenu, worldMapTile, 0x5C)
HOST_OFFSET(MapMenu, localMapTile, 0x64)
HOST_OFFSET(MapMenu, shownWorldspace, 0xD0)
