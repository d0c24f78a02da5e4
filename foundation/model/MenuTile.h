#pragma once
// The root tile of a menu (type 905), which holds the menu it belongs to.
#include <cstddef>
#include <cstdint>

#include "host/HostConstants.h"
#include "host/HostLayout.h"
#include "model/Tile.h"

class Menu;

class MenuTile : public Tile {
public:
    // The tile as a menu tile, or null when it is of another type.
    static MenuTile* From(Tile* tile) {
        return tile && tile->GetTypeID() == TileType::Menu ? static_cast<MenuTile*>(tile) : nullptr;
    }

    uint32_t hostWord;  // +0x40
    Menu* menu;         // +0x44
};
HOST_OFFSET(MenuTile, menu, 0x44)
