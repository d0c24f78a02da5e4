#pragma once
// The tile behaviour systems: one record per behaviour a menu file gave a tile
// (scroll target, focus box, text field, drag area) or per request waiting for the
// tiles that read its trait. The manager owns them (TileSysManager.h).
#include <cstdint>

class Menu;
class TextEditBox;
class Tile;

namespace ZEL::TileSysManager {

enum SysKind : uint32_t { Scroll = 1, FocusBox = 2, TextEdit = 3, Drag = 4, Value = 7 };
// Entity values 249..254 ask for the kinds 1..6; 4..6 are drags by axis.
constexpr uint32_t kFirstRequest = 1, kLastRequest = 6, kFirstDragRequest = 4;

struct TileSys {
    TileSys(Tile* tile, uint32_t kind) : tile(tile), kind(kind) {}
    virtual ~TileSys() = default;
    Tile* tile;          // the tile served, not owned
    uint32_t kind;       // SysKind
    uint8_t active = 0;  // the text-edit state; 0 for every other system
};

struct ScrollSys : TileSys {
    explicit ScrollSys(Tile* tile) : TileSys(tile, Scroll) {}
    // Trait 4019 := the wheel delta / -120, then 0.
    bool OnScroll();
};

struct FocusBoxSys : TileSys {
    explicit FocusBoxSys(Tile* tile) : TileSys(tile, FocusBox) {}
    // Frames the focused tile at or above the hovered one, or hides the box.
    bool OnMouseover(Tile* hovered);
};

// A text field: the box being typed into lives on the host heap and is the
// system's; the tile's string 4062 shows it while the field is edited.
struct TextEditSys : TileSys {
    // Takes the box (made by Create); the box's setting word from the tile's trait 4051.
    TextEditSys(Tile* tile, TextEditBox* box);
    // The host's destructor body of the box (its Forget hook included), then the host heap.
    ~TextEditSys() override;
    // A system with a fresh box; null when the host heap or the module has no room.
    static TextEditSys* Create(Tile* tile);
    // Starts editing with the tile's text, or ends it writing the text back; false when already so.
    bool SetActive(bool on);
    // Ends this field's editing and starts other's.
    bool SwitchTo(TextEditSys* other);
    // A key for the box (0: the host's update step), the display into 4062; always true.
    bool OnInput(uint32_t key);
    // The host's update step of an active box and its display into 4062.
    void OnUpdate();
    TextEditBox* box;  // owned, host heap
};

struct DragSys : TileSys {
    DragSys(Tile* tile, uint8_t axis) : TileSys(tile, Drag), axis(axis) {}
    // The grid cell under the cursor into the tile's output traits.
    bool OnDrag();
    uint8_t axis;  // 0 rectangle, 1 horizontal, 2 vertical
};

struct ValueSys : TileSys {
    ValueSys(Tile* tile, uint32_t trait, uint32_t requestedKind)
        : TileSys(tile, Value), trait(trait), requestedKind(requestedKind) {}
    // Gives the requested behaviour to every tile whose trait 4008 reads the trait.
    bool ConvertValueSys();
    uint32_t trait;
    uint32_t requestedKind;  // 1..6
};

// Picks systems: kind 0, a null tile, a null menu match any.
struct SysFilter {
    enum : uint32_t { ChildOfTile = 0x01, Visible = 0x02, PassesTarget = 0x04, Active = 0x08 };
    uint32_t kind = 0;
    Tile* tile = nullptr;
    Menu* menu = nullptr;
    uint32_t flags = 0;
    // With no menu: the system's tile must be in a menu of this type (0: any).
    uint32_t menuType = 0;
    bool Matches(const TileSys* sys) const;
};

}  // namespace ZEL::TileSysManager
