/*
 * Finds, closes and opens the host's menus by type, mostly through host calls. A type leads to its
 * open root tile, and from there to the menu that tile holds. Closing either destroys the menu or
 * sets its root tile's closing trait to 2 and calls the host's close. Opening reads an XML file
 * under the UI manager's menu root, checks the type, then registers and activates the new menu.
 */
#include "model/Menu.h"

#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "model/FileFinder.h"
#include "model/MenuTile.h"
#include "model/TileTemplate.h"
#include "model/UIManager.h"

Tile* Menu::GetRootTileByType(uint32_t menuType) { return Host::Menu::GetRootTileByType(menuType); }

Menu* Menu::GetByType(uint32_t menuType) {
    Tile* root = GetRootTileByType(menuType);
    return root ? root->GetMenu() : nullptr;
}

void Menu::CloseByType(uint32_t menuType, bool destroy) {
    Menu* menu = GetByType(menuType);
    if (!menu || !menu->tile) return;
    if (destroy) {
        menu->Destroy();
        return;
    }
    menu->tile->SetFloat(TileTrait::MenuClosing, 2.0f);
    menu->Close();
}

Tile::Template* Menu::FindTemplate(const char* name) {
    for (Tile::Template* item : templates)
        if (item->name.EqualsCI(name)) return item;
    return nullptr;
}

Menu* Menu::OpenFromXML(const char* path, uint32_t menuType) {
    if (!FileFinder::Exists(path)) return nullptr;
    UIManager* ui = UIManager::GetSingleton();
    Tile* tile = ui && ui->menuRoot ? ui->menuRoot->ReadXML(path) : nullptr;
    if (!tile) return nullptr;
    MenuTile* menuTile = MenuTile::From(tile);
    Menu* menu = menuTile ? menuTile->menu : nullptr;
    // A requested type with no menu, or a menu of another type, destroys the tile just read.
    if (menuType != 0 && (!menu || menu->GetTypeID() != menuType)) {
        Tile::Destroy(tile);  // leaves nothing behind
        return nullptr;
    }
    if (!menu) return nullptr;
    // An older open menu of the same type is destroyed first, so the new one is the only one
    // registered.
    if (Tile* openRoot = GetRootTileByType(menuType)) {
        Menu* open = openRoot->GetMenu();
        if (open && open != menu && open->tile) open->Destroy();
    }
    menu->RegisterTile(tile);
    menu->Activate(0);
    return menu;
}

void Menu::RegisterTile(Tile* menuTile) { Host::Menu::RegisterTile(this, menuTile); }

void Menu::Close() { Host::Menu::Close(this); }

void Menu::Activate(int zero) { Host::Menu::Activate(this, zero); }

Tile* Menu::CreateTileFromTemplate(Tile* parent, const char* templateName) {
    return Host::Menu::CreateTileFromTemplate(this, parent, templateName, 0);
}
