#include "model/Menu.h"

#include "host/GameAddresses.h"
#include "model/TileTemplate.h"
#include "model/TileTraits.h"
#include "model/UIManager.h"

namespace {
constexpr uint32_t kMenuTileMenu = 0x44;      // a menu tile's Menu pointer

Menu* MenuOfTile(Tile* tile) {
    return *reinterpret_cast<Menu**>(reinterpret_cast<char*>(tile) + kMenuTileMenu);
}

// Files as the host's file system sees them (loose files and archives).
bool HostFileExists(const char* path) {
    void* finder = Host::GlobalAt<void*>(Host::FileFinder::Instance);
    if (!finder) return false;
    using ExistsFn = uint32_t(__thiscall*)(void*, const char*, uint32_t, uint32_t, int32_t);
    auto exists = reinterpret_cast<ExistsFn>((*reinterpret_cast<void***>(finder))[1]);
    return exists(finder, path, 0, 0, -1) != 0;
}
}  // namespace

Tile* Menu::GetRootTileByType(uint32_t menuType) {
    return Host::At<Tile* __cdecl(uint32_t)>(Host::Menu::GetRootTileByType)(menuType);
}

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
    for (TemplateNode* node = &templates; node && node->item; node = node->next)
        if (node->item->name.EqualsCI(name)) return node->item;
    return nullptr;
}

Menu* Menu::OpenFromXML(const char* path, uint32_t menuType) {
    if (!HostFileExists(path)) return nullptr;
    UIManager* ui = UIManager::GetSingleton();
    Tile* tile = ui && ui->menuRoot ? ui->menuRoot->ReadXML(path) : nullptr;
    if (!tile) return nullptr;
    Menu* menu = tile->GetTypeID() == TileType::Menu ? MenuOfTile(tile) : nullptr;
    if (menuType != 0 && (!menu || menu->GetTypeID() != menuType)) {
        Tile::Destroy(tile);  // leaves nothing behind
        return nullptr;
    }
    if (!menu) return nullptr;
    if (Tile* openRoot = GetRootTileByType(menuType)) {
        Menu* open = openRoot->GetMenu();
        if (open && open != menu && open->tile) open->Destroy();
    }
    menu->RegisterTile(tile);
    menu->Activate(0);
    return menu;
}

void Menu::RegisterTile(Tile* menuTile) {
    Host::At<void __thiscall(Menu*, Tile*)>(Host::Menu::RegisterTile)(this, menuTile);
}

void Menu::Close() { Host::At<void __thiscall(Menu*)>(Host::Menu::Close)(this); }

void Menu::Activate(int zero) { Host::At<void __thiscall(Menu*, int)>(Host::Menu::Activate)(this, zero); }

Tile* Menu::CreateTileFromTemplate(Tile* parent, const char* templateName) {
    using Fn = Tile* __thiscall(Menu*, Tile*, const char*, int);
    return Host::At<Fn>(Host::Menu::CreateTileFromTemplate)(this, parent, templateName, 0);
}

uint32_t Menu::GetTypeID() { return reinterpret_cast<uint32_t(__thiscall*)(Menu*)>(vtable[kGetTypeID])(this); }

void Menu::Destroy() { reinterpret_cast<void(__thiscall*)(Menu*, uint32_t)>(vtable[kDestroy])(this, 1); }

namespace GenericMenu {
bool Show(const char* filePath) {
    return Host::At<bool __cdecl(const char*, int, int, int, int)>(Host::GenericMenu::Show)(filePath, 0, 0, 0, 3);
}
}  // namespace GenericMenu

namespace LevelUpMenu {
void Show() { Host::At<void __cdecl()>(Host::LevelUpMenu::Show)(); }
}  // namespace LevelUpMenu

namespace MagicPopupMenu {
void Create() { Host::At<void __cdecl()>(Host::MagicPopupMenu::Create)(); }
}  // namespace MagicPopupMenu

namespace MapMenu {
void RefreshWorldMap() { Host::At<void __cdecl()>(Host::MapMenu::RefreshWorldMap)(); }
void UpdateLocalMap(void* mapMenu) { Host::At<void __thiscall(void*)>(Host::MapMenu::UpdateLocalMap)(mapMenu); }
}  // namespace MapMenu
