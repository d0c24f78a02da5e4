#pragma once
// The host's tile: one element of a menu's tree. Tiles are host objects that the
// program reads and writes in place; the layout below is the host's. The class is
// abstract: its seven virtual slots are the host's, and only a subclass (the
// linked tile) gives them bodies, in a table built by hand in the host's order.
#include <cstddef>
#include <cstdint>

#include "NiTypes/NiTList.h"
#include "host/HostConstants.h"
#include "model/BSStringT.h"

class Menu;
struct TileAction;

class Tile {
public:
    struct Value;     // model/TileValue.h
    struct Template;  // model/TileTemplate.h

    // The host's virtual table, one thiscall entry per slot.
    struct Vtable {
        void(__thiscall* deletingDestructor)(Tile* self, uint32_t flags);                    // 0: bit 0 frees
        void(__thiscall* init)(Tile* self, Tile* parent, const char* name, uint32_t zero);  // 1
        uint32_t(__thiscall* slot2)(Tile* self);                                            // 2: host-defined
        uint32_t(__thiscall* getTypeID)(Tile* self);                                        // 3
        const char*(__thiscall* getTypeName)(Tile* self);                                   // 4
        uint32_t(__thiscall* slot5)(Tile* self, uint32_t, uint32_t, uint32_t);              // 5: host-defined
        void(__thiscall* slot6)(Tile* self);                                                // 6: host-defined
    };
    static const Vtable kAbstractVtable;  // every slot pure

    // The name clears itself after both lists are emptied (members go in reverse order).
    struct Name : BSStringT {
        ~Name() {
            Clear();
            NiTypes::KeepStores(this);
        }
    };

    Tile();
    ~Tile();
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    // The host frees tiles it owns, linked tiles included: they live on its heap.
    static void* operator new(size_t size);
    static void operator delete(void* block);

    // Slot 0 of a subclass's table: runs the subclass's destructor, frees on bit 0.
    template <typename Derived>
    static void __thiscall DeletingDestructor(Tile* self, uint32_t flags) {
        static_cast<Derived*>(self)->~Derived();
        if (flags & 1) operator delete(self);
    }

    // Destroys and frees a tile through its slot 0; nothing for null.
    static void Destroy(Tile* tile);
    uint32_t GetTypeID() { return vtable->getTypeID(this); }
    const char* GetTypeName() { return vtable->getTypeName(this); }

    // Host functions.
    static Tile* CreateTile(Tile* parent, uint32_t tileTypeID);
    static const char* TraitIDToName(uint32_t traitID);
    static uint32_t TraitNameToID(const char* name);
    static uint32_t GetOrAddUserTraitID(const char* name, int reserved = -1);
    static Tile* FindNamedChild(Tile* parent, const char* name);
    Value* GetValue(uint32_t traitID);
    Value* GetOrCreateValue(uint32_t traitID);
    float GetFloat(uint32_t traitID);
    void SetFloat(uint32_t traitID, float value);
    void FadeFloat(uint32_t traitID, float a, float b, float c);
    const char* GetString(uint32_t traitID);
    void SetString(uint32_t traitID, const char* text);
    void LinkToParent(Tile* parent, uint32_t zero = 0);
    Menu* GetMenu();
    Tile* ReadXML(const char* path);
    float GetLocusX();
    float GetLocusY();
    float GetLocusDepth();
    void SetAnimTime(float time);

    // The program's own.
    Value* GetValueByTraitName(const char* name);
    Value* GetOrCreateValueByUserTraitName(const char* name);
    // The value's text; "" when there is no value, it is a number or a placeholder.
    const char* GetStringOrEmpty(uint32_t traitID);
    // Sum of the rotations of this tile and its ancestors that take part in the
    // locus (4006 at 2.0); the topmost tile never counts. 0 for null.
    static float GetLocusRotation(Tile* tile);
    void GetLocus(float* x, float* y, float* depth, float* rotation);
    // False when this tile or an ancestor below the top has 4001 at exactly 1.0; true for null.
    static bool IsVisible(Tile* tile);
    bool PassesTrait4041();
    bool FindFocusedAncestor(Tile** out);
    // Brings the locus counterpart of a changed x, y, depth or rotation up to date in the subtree.
    void PropagateLocus(uint32_t traitID);
    // Hands every value to dest (appended at its tail, owned by it); returns how many.
    uint32_t MoveValuesTo(Tile* dest);
    // The first running action of the tile on that trait, or null.
    static TileAction* FindAction(Tile* tile, uint32_t traitID);

    // Defined by the tile system: the host's builder of tiles from a read
    // template, replaced; builds under this tile and returns the first tile built.
    Tile* __thiscall XMLParseTilesEx(Template* templ);

    const Vtable* vtable;           // +0x00
    uint8_t hostFlags[2] = {};      // +0x04
    uint8_t rotated = 0;            // +0x06 1 once a rotation was applied to the image
    uint8_t ownFlags = 0;           // +0x07 TileFlag bits, the program's
    Name name;                      // +0x08
    Tile* parent = nullptr;         // +0x10 null at the top of a tree
    NiTList<Value*> values;         // +0x14
    void* hostData = nullptr;       // +0x24 null until the host builds it
    TileAction* actions = nullptr;  // +0x28 first running action
    uint32_t changeFlags = 0;       // +0x2C TileChange bits
    NiTList<Tile*> children;        // +0x30
};
static_assert(sizeof(Tile) == 0x40);
static_assert(offsetof(Tile, hostFlags) == 0x04);
static_assert(offsetof(Tile, rotated) == 0x06);
static_assert(offsetof(Tile, ownFlags) == 0x07);
static_assert(offsetof(Tile, name) == 0x08);
static_assert(offsetof(Tile, parent) == 0x10);
static_assert(offsetof(Tile, values) == 0x14);
static_assert(offsetof(Tile, values) + offsetof(NiTList<Tile::Value*>, m_pkHead) == 0x18);
static_assert(offsetof(Tile, values) + offsetof(NiTList<Tile::Value*>, m_pkTail) == 0x1C);
static_assert(offsetof(Tile, values) + offsetof(NiTList<Tile::Value*>, m_uiCount) == 0x20);
static_assert(offsetof(Tile, hostData) == 0x24);
static_assert(offsetof(Tile, actions) == 0x28);
static_assert(offsetof(Tile, changeFlags) == 0x2C);
static_assert(offsetof(Tile, children) == 0x30);
static_assert(offsetof(Tile, children) + offsetof(NiTList<Tile*>, m_uiCount) == 0x3C);
static_assert(sizeof(Tile::Vtable) == 7 * 4);
