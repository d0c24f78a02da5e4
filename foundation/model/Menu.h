#pragma once
// The host's menus: the base class as the program reads it, lookup by type, the
// menu's named templates, opening from an XML file, and the menus the program
// shows by the host's own functions.
#include <cstddef>
#include <cstdint>

#include "model/BSStringT.h"
#include "model/Tile.h"

class Menu {
public:
    // Virtual slots of the host's table the program calls.
    enum Slot : uint32_t { kDestroy = 0, kClick = 3, kMouseover = 4, kDrag = 8, kScroll = 10, kUpdate = 11,
                           kKeyInput = 12, kGetTypeID = 13 };

    static Menu* GetByType(uint32_t menuType);
    static void CloseByType(uint32_t menuType, bool destroy);
    // Opens a menu from an XML file; with a menuType other than 0 the file must
    // hold a menu of that type. Null on any failure.
    static Menu* OpenFromXML(const char* path, uint32_t menuType);
    // The root tile of the open menu of that type (the host's lookup).
    static Tile* GetRootTileByType(uint32_t menuType);

    void RegisterTile(Tile* menuTile);
    void Close();
    void Activate(int zero);
    Tile* CreateTileFromTemplate(Tile* parent, const char* templateName);
    // The named template, compared without regard to case; null when none.
    Tile::Template* FindTemplate(const char* name);
    uint32_t GetTypeID();
    // Slot 0 with flag 1: destroys and frees the menu.
    void Destroy();

    struct TemplateNode {
        Tile::Template* item;
        TemplateNode* next;
    };

    void** vtable;             // +0x00
    Tile* tile;                // +0x04 the menu's root tile, may be null
    TemplateNode templates;    // +0x08 the first node, embedded
    uint8_t unk10[0x10];
    uint32_t menuType;         // +0x20 1001 to 1051
    uint32_t state;            // +0x24 4 while opening
};
static_assert(offsetof(Menu, tile) == 0x04);
static_assert(offsetof(Menu, templates) == 0x08);
static_assert(offsetof(Menu, menuType) == 0x20);
static_assert(offsetof(Menu, state) == 0x24);

// Menus opened by the host's own functions.
namespace GenericMenu { bool Show(const char* filePath); }
namespace LevelUpMenu { void Show(); }
namespace MagicPopupMenu { void Create(); }
namespace MapMenu {
void RefreshWorldMap();
void UpdateLocalMap(void* mapMenu);
}  // namespace MapMenu
namespace TextEditMenu {
void Show(const char* title, const char* text);
void Close();
// Opens the menu with its text delivered into `result` (cleared first).
void ShowWithResult(const char* title, const char* text, BSStringT* result);
// Where the menu delivers its text: the last result given, else the host's own.
BSStringT* GetResultString();
// Forgets the result given, so the host's own string serves again.
void ForgetResultString();
}  // namespace TextEditMenu
