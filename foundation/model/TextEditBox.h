#pragma once
// The host's text-edit box: the text being typed, the text shown with its cursor
// glyph, and the keys that edit it. The program's own implementation serves the
// host's boxes (the host's entries jump here once the menu fixes are in) and the
// boxes the program makes for text tiles. The statics give the text-input
// commands one view of the box being edited and of the last text shown.
#include <cstddef>
#include <cstdint>

#include "model/BSStringT.h"

class Tile;

class TextEditBox {
public:
    // Keys 0x80000000..0x8000000A edit; any other value types its low byte.
    enum Key : uint32_t {
        kBackspace = 0x80000000,
        kLeft = 0x80000001,
        kRight = 0x80000002,
        kUp = 0x80000003,
        kDown = 0x80000004,
        kHome = 0x80000005,
        kEnd = 0x80000006,
        kDelete = 0x80000007,
        kDone = 0x80000008,  // deactivates the box
        kLastEditingKey = 0x8000000A,
    };
    static constexpr uint8_t kTileBox = 1;  // the kind of a box made for a tile; any other: a host menu's
    static constexpr int32_t kNoLimit = -1;
    static constexpr char kBarGlyph = 0x7C, kBlockGlyph = 0x7F;

    // Empty texts, then the host's constructor body; the host's destructor body,
    // then both texts cleared. Boxes the program owns live on the host heap.
    TextEditBox();
    ~TextEditBox();
    TextEditBox(const TextEditBox&) = delete;
    TextEditBox& operator=(const TextEditBox&) = delete;
    static void* operator new(size_t size);
    static void operator delete(void* block);

    void SetActive(bool active);
    // The text with the cursor glyph while active; null for an empty display.
    const char* BuildDisplayText();
    void HandleKey(uint32_t key);
    // Text and display become `text`, the cursor its end, then the host rebuilds the display.
    void SetText(const char* text);
    // 0 the text, 1 the display, 2 and 3 the tile's strings (tile boxes only); "" otherwise.
    const char* GetString(uint32_t which);
    // Called as the host destroys a box: it is no longer current.
    void Forget();
    // A tile box's own tile, else the tile of the open menu that has a box.
    Tile* GetTile();

    // The first open menu of those that own a box: its box and tile through the
    // pointers given; true only when both are there.
    static bool FindInOpenMenu(TextEditBox** box, Tile** tile);
    // The current tile box, else the current menu box, else an open menu's active box.
    static TextEditBox* GetActive();
    static bool SetActiveText(const char* text);
    // The active box's text, else the last text shown; "" when there is none.
    static const char* GetActiveText();

    // Host functions.
    void Update();
    const char* RefreshDisplayText();
    bool FitsText(const char* candidate);

    uint8_t active;      // +0x00 non-zero while it takes keys
    uint8_t kind;        // +0x01 kTileBox or a host menu's
    uint8_t pad02[2];
    uint32_t cursor;     // +0x04 0 to the text's length
    uint8_t glyph;       // +0x08 non-zero: the bar, else 0x7F
    uint8_t pad09[3];
    int32_t limit;       // +0x0C kNoLimit, else every typed character is offered to FitsText
    uint32_t unk10;
    int32_t tileSetting; // +0x14 from the tile's trait 4051
    BSStringT text;      // +0x18
    BSStringT display;   // +0x20
    Tile* tile;          // +0x28 the owning tile of a tile box
};
static_assert(offsetof(TextEditBox, kind) == 0x01);
static_assert(offsetof(TextEditBox, cursor) == 0x04);
static_assert(offsetof(TextEditBox, glyph) == 0x08);
static_assert(offsetof(TextEditBox, limit) == 0x0C);
static_assert(offsetof(TextEditBox, tileSetting) == 0x14);
static_assert(offsetof(TextEditBox, text) == 0x18);
static_assert(offsetof(TextEditBox, display) == 0x20);
static_assert(offsetof(TextEditBox, tile) == 0x28);
static_assert(sizeof(TextEditBox) == 0x2C);
