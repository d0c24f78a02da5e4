#pragma once
// The host's user-interface manager: cursor, active tiles, menu root, strings
// tile and the records of running tile actions, as the program reads them.
#include <cstddef>
#include <cstdint>

class Tile;
class Menu;
struct ActionRecord;
struct TileAction;

class UIManager {
public:
    static UIManager* GetSingleton();
    static bool IsMenuMode();
    static float GetUIWidth();
    static float GetUIHeight();
    // Both sizes, or the height alone when width is null; false for no output or
    // one pointer given twice.
    static bool GetUISize(float* width, float* height);

    void SetCursorImage(const char* path);
    const char* GetCursorImage();
    ActionRecord* FindActionRecord(TileAction* action);
    // axis 'X' or 'Y'; mode 0 a fraction of the screen, 1 pixels, 2 UI units; -1 otherwise.
    float GetCursorPos(int axis, int mode);

    uint8_t unk00[0x1C];
    Tile* cursor;               // +0x1C
    float cursorX;              // +0x20
    uint32_t unk24;
    float cursorY;              // +0x28
    uint8_t unk2C[0x0C];
    float wheelDelta;           // +0x38
    uint8_t unk3C[0x2C];
    Tile* menuRoot;             // +0x68 trait 6001: the type of the top menu
    Tile* stringsTile;          // +0x6C
    uint8_t unk70[0x10];
    Tile* hudReticleTile;       // +0x80 the HUD reticle menu's (1006) tile, kept while that menu is closed
    uint32_t unk84;
    Tile* activeTile;           // +0x88
    uint8_t unk8C[0x0C];
    Tile* activeTileAlt;        // +0x98
    Menu* activeMenu;           // +0x9C
    uint8_t unkA0[0x40];
    // Two flags the menu tracking tests for 1 before it reports a switch or a
    // closing; what else they mean is the host's.
    uint8_t menuShown;          // +0xE0
    uint8_t unkE1[3];
    uint8_t menuStarting;       // +0xE4
    uint8_t unkE5[0x4B];
    ActionRecord* actions;      // +0x130
};
static_assert(offsetof(UIManager, cursor) == 0x1C);
static_assert(offsetof(UIManager, cursorX) == 0x20);
static_assert(offsetof(UIManager, cursorY) == 0x28);
static_assert(offsetof(UIManager, wheelDelta) == 0x38);
static_assert(offsetof(UIManager, menuRoot) == 0x68);
static_assert(offsetof(UIManager, stringsTile) == 0x6C);
static_assert(offsetof(UIManager, hudReticleTile) == 0x80);
static_assert(offsetof(UIManager, activeTile) == 0x88);
static_assert(offsetof(UIManager, activeTileAlt) == 0x98);
static_assert(offsetof(UIManager, activeMenu) == 0x9C);
static_assert(offsetof(UIManager, menuShown) == 0xE0);
static_assert(offsetof(UIManager, menuStarting) == 0xE4);
static_assert(offsetof(UIManager, actions) == 0x130);
