#pragma once
// The host's menu, base of all menus, as the program reads it: lookup by type,
// the menu's named templates, opening from an XML file.
#include <cstddef>
#include <cstdint>

#include "host/HostLayout.h"
#include "model/SimpleList.h"
#include "model/Tile.h"

class Menu {
public:
    // The host's virtual table; the program calls slots 0 and 13, the menu hooks
    // patch the event slots.
    struct Vtable {
        void(__thiscall* deletingDestructor)(Menu* self, uint32_t flags);  // 0: flag 1 destroys and frees
        void* slot1;
        void* slot2;
        void(__thiscall* click)(Menu* self, uint32_t id, Tile* tile);  // 3
        void* mouseover;  // 4
        void* slot5;
        void* slot6;
        void* slot7;
        void* drag;       // 8
        void* slot9;
        void* scroll;     // 10
        void* update;     // 11
        void* keyInput;   // 12
        uint32_t(__thiscall* getTypeID)(Menu* self);  // 13
    };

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
    uint32_t GetTypeID() { return vtable->getTypeID(this); }
    // Slot 0 with flag 1: destroys and frees the menu.
    void Destroy() { vtable->deletingDestructor(this, 1); }

    const Vtable* vtable;      // +0x00
    Tile* tile;                // +0x04 the menu's root tile, may be null
    SimpleList<Tile::Template*> templates;  // +0x08 the named templates
    uint8_t unk10[0x10];
    uint32_t menuType;         // +0x20 1001 to 1051
    uint32_t state;            // +0x24 4 while opening
};
static_assert(offsetof(Menu, tile) == 0x04);
static_assert(offsetof(Menu, templates) == 0x08);
static_assert(offsetof(Menu, menuType) == 0x20);
static_assert(offsetof(Menu, state) == 0x24);
// No host size of the base menu is known: 0x28 is the program's choice, the size
// the derived menus' asserted offsets imply (the map menu's from +0x28 on, a
// forwarding menu's tile at +0x28), asserted so that a field added to the base shows.
static_assert(sizeof(Menu) == 0x28);
static_assert(offsetof(Menu::Vtable, click) == 3 * 4);
static_assert(offsetof(Menu::Vtable, mouseover) == 4 * 4);
static_assert(offsetof(Menu::Vtable, drag) == 8 * 4);
static_assert(offsetof(Menu::Vtable, scroll) == 10 * 4);
static_assert(offsetof(Menu::Vtable, update) == 11 * 4);
static_assert(offsetof(Menu::Vtable, keyInput) == 12 * 4);
static_assert(offsetof(Menu::Vtable, getTypeID) == 13 * 4);
static_assert(sizeof(Menu::Vtable) == 14 * 4);

// A menu whose click the host hands on to the base menu's own click, with the
// tile it keeps first behind the base (Host::MenuClick::Forward).
class ClickForwardingMenu : public Menu {
public:
    Tile* clickedTile;  // +0x28
};
HOST_OFFSET(ClickForwardingMenu, clickedTile, 0x28)
