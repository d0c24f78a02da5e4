#pragma once
// The host's user-interface objects as the simulated host sees them: the
// manager, menus, the records of running actions. Its own view of the
// offsets, kept apart from the program's model (as TileLayout.h is for tiles), so
// that an offset the program gets wrong shows as a failing test.
#include <cstddef>
#include <cstdint>

#include "fakes/TileLayout.h"

namespace HostSim::UI::Layout {

using Tiles::Layout::String;
using Tiles::Layout::Template;

// The manager's record of one running tile action. The host's record ends at
// +0x14; the mode is there only in a record the tile engine enlarged.
struct ActionRecord {
    void* action;
    float elapsed;
    uint32_t word08;
    ActionRecord* next;
    uint32_t word10;
    uint8_t mode;  // 0 always runs, 1 pauses with the host, 2+ also in menu mode
    uint8_t modePad[3];
};
static_assert(offsetof(ActionRecord, elapsed) == 0x04 && offsetof(ActionRecord, next) == 0x0C);
static_assert(offsetof(ActionRecord, mode) == 0x14);

// The UI manager singleton. Tiles and menus are the tile fakes' objects.
struct Manager {
    uint8_t bytes00[0x1C];
    void* cursor;
    float cursorX;
    uint32_t word24;
    float cursorY;
    uint8_t bytes2C[0x0C];
    float wheelDelta;
    uint8_t bytes3C[0x2C];
    void* menuRoot;     // the tile all menus hang under
    void* stringsTile;
    uint8_t bytes70[0x10];
    void* hudReticleTile;  // the HUD reticle menu's (1006) tile, kept while it is closed
    uint32_t word84;
    void* activeTile;
    uint8_t bytes8C[0x0C];
    void* activeTileAlt;
    void* activeMenu;
    uint8_t bytesA0[0x40];
    uint32_t menuShown;     // 1 while the host shows menus
    uint32_t menuStarting;  // 1 while it is about to
    uint8_t bytesE8[0x48];
    ActionRecord* actions;
};
static_assert(offsetof(Manager, cursor) == 0x1C && offsetof(Manager, cursorX) == 0x20);
static_assert(offsetof(Manager, cursorY) == 0x28 && offsetof(Manager, wheelDelta) == 0x38);
static_assert(offsetof(Manager, menuRoot) == 0x68 && offsetof(Manager, stringsTile) == 0x6C);
static_assert(offsetof(Manager, hudReticleTile) == 0x80 && offsetof(Manager, activeTile) == 0x88);
static_assert(offsetof(Manager, activeTileAlt) == 0x98 && offsetof(Manager, activeMenu) == 0x9C);
static_assert(offsetof(Manager, menuShown) == 0xE0 && offsetof(Manager, menuStarting) == 0xE4);
static_assert(offsetof(Manager, actions) == 0x130);

// One node of a menu's template list; the first is embedded in the menu.
struct TemplateNode {
    Template* item;
    TemplateNode* next;
};

// A menu: the simulator's menus are this size, on the host heap.
struct Menu {
    void* const* vtable;  // 0 destroys (flag 1 frees), 13 answers the type
    void* tile;           // the root tile, a menu tile
    TemplateNode templates;
    uint8_t bytes10[0x10];
    uint32_t type;
    uint32_t state;
    uint8_t bytes28[0x18];
};
static_assert(offsetof(Menu, tile) == 0x04 && offsetof(Menu, templates) == 0x08);
static_assert(offsetof(Menu, type) == 0x20 && offsetof(Menu, state) == 0x24);
static_assert(sizeof(Menu) == 0x40);

// The training menu (1028): the menu's own words, its tiles, then the training.
struct TrainingMenu {
    uint8_t menu[0x28];  // as Menu up to its state word
    uint32_t word28;
    void* tiles[10];     // +0x2C name, icon, description, action, -, cost, trainer, refusal, player, times
    void* trainer;
    void* skill;
    uint32_t cost;
    uint32_t level;
};
static_assert(offsetof(TrainingMenu, tiles) == 0x2C && offsetof(TrainingMenu, trainer) == 0x54);
static_assert(offsetof(TrainingMenu, skill) == 0x58 && offsetof(TrainingMenu, level) == 0x60);

// The stats menu (1003): the skills page, its list pane and scroll bar, then the
// items of the 21 built-in skills by actor value - 12.
struct StatsMenu {
    uint8_t menu[0x28];  // as Menu up to its state word
    uint8_t bytes28[0x08];
    void* page;
    uint8_t bytes34[0x08];
    void* pane;
    void* scrollBar;
    uint8_t bytes44[0x1C];
    void* items[21];
};
static_assert(offsetof(StatsMenu, page) == 0x30 && offsetof(StatsMenu, pane) == 0x3C);
static_assert(offsetof(StatsMenu, scrollBar) == 0x40 && offsetof(StatsMenu, items) == 0x60);

// The host object behind the file-exists question (slot 1).
struct FileFinder {
    void* const* vtable;
};

}  // namespace HostSim::UI::Layout
