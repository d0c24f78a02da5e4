#pragma once
// The host's map menu: the local map and the world map's refresh.
#include "host/GameAddresses.h"
#include "model/Menu.h"

class MapMenu : public Menu {
public:
    // Fills the map menu's world space.
    static void RefreshWorldMap() { Host::MapMenu::RefreshWorldMap(); }
    // Redraws the local map.
    void UpdateLocalMap() { Host::MapMenu::UpdateLocalMap(this); }
};
