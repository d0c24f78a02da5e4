// The simulated host's tiles: lists, virtual tables, creation, destruction and
// the tree functions (locus, menu, named children, linking, fades).
#include "fakes/Tiles.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "fakes/Drawing.h"
#include "fakes/TileInternals.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"

// Called by DestroyRest for each of a tile's actions before that action is freed.
extern "C" void __cdecl HostFake_TileAction_Unregister(void* action);

namespace HostSim::Tiles {
using namespace Internal;

namespace {
// Record appends to this log and Calls and CountCalls read it. It grows until ClearCalls empties
// it.
std::vector<Call> g_calls;

// --- host lists -----------------------------------------------------------
void __thiscall ListDeletingDestructor(List* list, uint32_t flags) {
    // Slot 0 of the list table frees the nodes but not the data they hold. When bit 0 of flags is
    // set, it also frees the list itself, like a deleting destructor.
    ListRemoveAll(*list);
    if (flags & 1) HostFake_Heap_Free(list);
}
// Slot 1 returns a zeroed node from the tracked heap. ListAppend reaches it through vtable[1].
ListNode* __thiscall ListAllocateNode(List*) {
    auto* node = static_cast<ListNode*>(HostFake_Heap_Allocate(sizeof(ListNode)));
    if (node) *node = {};
    return node;
}
void __thiscall ListFreeNode(List*, ListNode* node) {
    // Data is cleared before freeing because a list does not own what its nodes point to.
    node->data = nullptr;
    HostFake_Heap_Free(node);
}
// The slot order matters: ListAppend uses index 1, while ListRemove and ListRemoveAll use index 2.
void* const kListVtable[3] = {reinterpret_cast<void*>(&ListDeletingDestructor),
                              reinterpret_cast<void*>(&ListAllocateNode), reinterpret_cast<void*>(&ListFreeNode)};

using AllocateSlot = ListNode*(__thiscall*)(List*);
using FreeSlot = void(__thiscall*)(List*, ListNode*);
using DeletingSlot = void(__thiscall*)(Tile*, uint32_t);

// --- host tiles -----------------------------------------------------------
const char* TypeName(uint32_t type) {
    // Indexed by type - TileType::First. The static_assert keeps the name count equal to the size
    // of the type range.
    static const char* const names[] = {"RECT", "IMAGE", "TEXT", "NIF", "MENU", "LINK", "WINDOW"};
    static_assert(std::size(names) == TileType::Last - TileType::First + 1);
    return type >= TileType::First && type <= TileType::Last ? names[type - TileType::First] : "";
}

// Once a tile has the value, it follows each child that comes or goes.
void ChildrenChanged(Tile* tile) {
    if (!tile) return;
    // Only an existing child-count value is refreshed, never created. SetFloat then passes the new
    // count on to its readers.
    if (Value* value = FindValue(tile, kChildCountTrait)) HostFake_TileValue_SetFloat(value, ChildCount(tile));
}

// Does not leave any earlier parent, so a caller must Unlink first. With a null parent the tile is
// a root, and ChildrenChanged(null) returns at once.
void Link(Tile* tile, Tile* parent) {
    tile->parent = parent;
    if (parent) ListAppend(parent->children, tile);
    ChildrenChanged(parent);
}

// Leaves tile->parent unchanged; callers that need it cleared, as DestroyRest does, clear it
// themselves.
void Unlink(Tile* tile) {
    Tile* parent = tile->parent;
    if (!parent) return;
    ListRemove(parent->children, tile);
    ChildrenChanged(parent);
}

// A menu tile takes the menu it holds with it (the menu lets go of the tile first).
void ReleaseMenuOf(Tile* tile) {
    // tile->menu is cleared first. The menu is deleted only when it points back to this tile, and
    // its back pointer is cleared before its slot 0 runs with flag 1.
    auto* menu = static_cast<HostSim::UI::Layout::Menu*>(tile->menu);
    tile->menu = nullptr;
    if (!menu || menu->tile != tile) return;
    menu->tile = nullptr;
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(menu->vtable[0])(menu, 1);
}

// Each instantiation gives one tile type its own seven-slot table. The tables differ only in the
// type id and name, and in the menu type releasing its menu.
template <uint32_t Type>
struct TileSlots {
    // Runs the menu release, then the host's destructor part, and then frees the list nodes whose
    // data DestroyRest has already nulled. Last come the name and, with bit 0 of flags, the tile's
    // storage.
    static void __thiscall DeletingDestructor(Tile* tile, uint32_t flags) {
        if constexpr (Type == TileType::Menu) ReleaseMenuOf(tile);
        HostFake_Tile_DestructorBody(tile);
        ListRemoveAll(tile->children);
        ListRemoveAll(tile->values);
        ClearText(tile->name);
        if (flags & 1) HostFake_Heap_Free(tile);
    }
    // Slot 1 passes everything on to HostFake_Tile_Init, whose last parameter is unused.
    static void __thiscall Init(Tile* tile, Tile* parent, const char* name, uint32_t zero) {
        HostFake_Tile_Init(tile, parent, name, zero);
    }
    // Slots 2, 5 and 6 do nothing: they return 0 or nothing.
    static uint32_t __thiscall Slot2(Tile*) { return 0; }
    static uint32_t __thiscall GetTypeID(Tile*) { return Type; }
    static const char* __thiscall GetTypeName(Tile*) { return TypeName(Type); }
    static uint32_t __thiscall Slot5(Tile*, uint32_t, uint32_t, uint32_t) { return 0; }
    static void __thiscall Slot6(Tile*) {}
    static inline void* const vtable[7] = {
        reinterpret_cast<void*>(&DeletingDestructor), reinterpret_cast<void*>(&Init),
        reinterpret_cast<void*>(&Slot2),              reinterpret_cast<void*>(&GetTypeID),
        reinterpret_cast<void*>(&GetTypeName),        reinterpret_cast<void*>(&Slot5),
        reinterpret_cast<void*>(&Slot6)};
};

// Expands to one table per offset 0..Last-First, so tables[k] is the table of type First + k.
template <uint32_t... Offsets>
void* const* VtableFor(uint32_t type, std::integer_sequence<uint32_t, Offsets...>) {
    void* const* const tables[] = {TileSlots<TileType::First + Offsets>::vtable...};
    return type >= TileType::First && type <= TileType::Last ? tables[type - TileType::First] : nullptr;
}
// Gives null for a type outside the range, which makes CreateTile return null.
void* const* VtableFor(uint32_t type) {
    return VtableFor(type, std::make_integer_sequence<uint32_t, TileType::Last - TileType::First + 1>{});
}

// Adds the trait over the tile and each of its ancestors, counting a missing value as 0. For
// example, X = 5 under a parent with X = 10, under a root with no X, gives 15.
float SumUp(Tile* tile, uint32_t trait) {
    float sum = 0.0f;
    for (; tile; tile = tile->parent) sum += HostFake_Tile_GetFloat(tile, trait);
    return sum;
}

// A depth-first, preorder, case-insensitive search. Each child is tested before its own subtree,
// so a match deep in an earlier child wins over a later direct child. The parent itself is not
// tested.
Tile* FindBelow(Tile* parent, const char* name) {
    for (ListNode* node = parent->children.head; node; node = node->next) {
        auto* child = static_cast<Tile*>(node->data);
        if (!child) continue;
        if (child->name.data && _stricmp(child->name.data, name) == 0) return child;
        if (Tile* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

namespace Internal {
// Counts only nodes that hold data, so nodes nulled during destruction are left out. It returns a
// float because the result is stored as a value's number.
float ChildCount(Tile* tile) {
    float count = 0;
    for (ListNode* node = tile->children.head; node; node = node->next) count += node->data ? 1 : 0;
    return count;
}

// Any old text is freed first, and a null or empty text leaves data null. The whole text is
// copied, but length and capacity stop at 0xFFFF, so 70000 characters give 65535.
void SetText(String& s, const char* text) {
    ClearText(s);
    size_t n = text ? std::strlen(text) : 0;
    if (!n) return;
    s.data = static_cast<char*>(HostFake_Heap_Allocate(static_cast<uint32_t>(n + 1)));
    std::memcpy(s.data, text, n + 1);
    s.length = s.capacity = static_cast<uint16_t>(n > 0xFFFF ? 0xFFFF : n);
}
// Resets data, length and capacity to zero after the free.
void ClearText(String& s) {
    HostFake_Heap_Free(s.data);
    s = {};
}
// The fields are vtable, head, tail and count, with the list starting empty.
void InitList(List& list) { list = {kListVtable, nullptr, nullptr, 0}; }
// The node comes from the list's own slot 1. The conditional assignment links it after the tail,
// or as the head when the list is empty.
void ListAppend(List& list, void* data) {
    ListNode* node = reinterpret_cast<AllocateSlot>(list.vtable[1])(&list);
    node->data = data;
    node->next = nullptr;
    node->previous = list.tail;
    (list.tail ? list.tail->next : list.head) = node;
    list.tail = node;
    ++list.count;
}
// Unhooks and frees, through slot 2, only the first node holding data. When no node holds it,
// nothing changes.
void ListRemove(List& list, void* data) {
    for (ListNode* node = list.head; node; node = node->next) {
        if (node->data != data) continue;
        (node->previous ? node->previous->next : list.head) = node->next;
        (node->next ? node->next->previous : list.tail) = node->previous;
        --list.count;
        reinterpret_cast<FreeSlot>(list.vtable[2])(&list, node);
        return;
    }
}
// Frees every node through slot 2, leaving the data untouched, then resets the list to empty.
void ListRemoveAll(List& list) {
    for (ListNode* node = list.head; node;) {
        ListNode* next = node->next;
        reinterpret_cast<FreeSlot>(list.vtable[2])(&list, node);
        node = next;
    }
    list.head = list.tail = nullptr;
    list.count = 0;
}
uint32_t TypeOf(Tile* tile) {
    // Slot 3 is GetTypeID in every TileSlots table.
    return reinterpret_cast<uint32_t(__thiscall*)(Tile*)>(tile->vtable[3])(tile);
}
}  // namespace Internal

// --- helpers for tests ------------------------------------------------------
void* MakeTile(void* parent, uint32_t type, const char* name) {
    // CreateTile has already linked the tile, so the parent's child count is refreshed before the
    // name is set.
    auto* tile = static_cast<Tile*>(HostFake_Tile_CreateTile(static_cast<Tile*>(parent), type));
    if (tile) SetText(tile->name, name);
    return tile;
}
void DestroyTile(void* tile) {
    // Slot 0 with flag 1 destroys the tile and its whole subtree and frees its storage.
    if (tile) reinterpret_cast<DeletingSlot>(static_cast<Tile*>(tile)->vtable[0])(static_cast<Tile*>(tile), 1);
}
// Only stores the pointer. ReleaseMenuOf later deletes the menu if menu->tile points back to this
// tile.
void SetMenu(void* menuTile, void* menu) { static_cast<Tile*>(menuTile)->menu = menu; }
std::vector<std::string> ChildNames(void* tile) {
    std::vector<std::string> names;
    for (ListNode* node = static_cast<Tile*>(tile)->children.head; node; node = node->next) {
        auto* child = static_cast<Tile*>(node->data);
        // Null or unnamed children appear as "".
        names.push_back(child && child->name.data ? child->name.data : "");
    }
    return names;
}
const std::vector<Call>& Calls() { return g_calls; }
// A null object matches calls on any object.
size_t CountCalls(const std::string& function, const void* object) {
    size_t n = 0;
    for (const Call& call : g_calls)
        if (call.function == function && (!object || call.object == object)) ++n;
    return n;
}
void ClearCalls() { g_calls.clear(); }

void Record(Call call) { g_calls.push_back(std::move(call)); }

}  // namespace HostSim::Tiles

using namespace HostSim::Tiles;
using namespace HostSim::Tiles::Internal;

extern "C" {

// An unknown type returns null before anything is allocated.
Tile* __cdecl HostFake_Tile_CreateTile(Tile* parent, uint32_t type) {
    void* const* vtable = VtableFor(type);
    if (!vtable) return nullptr;
    // An animated tile keeps its time past the common fields.
    const size_t size = type == TileType::Animated ? sizeof(AnimatedTile) : sizeof(Tile);
    // Zero-filling leaves parent, name, menu and actions null. Link then appends the tile to its
    // parent and refreshes the parent's child count.
    auto* tile = static_cast<Tile*>(HostFake_Heap_Allocate(static_cast<uint32_t>(size)));
    std::memset(tile, 0, size);
    tile->vtable = vtable;
    InitList(tile->values);
    InitList(tile->children);
    Link(tile, parent);
    return tile;
}

// The host's part of every tile's destructor runs through the host code laid at
// 0x58DA70 (its site tests the tile's flag bytes), which ends in DestroyRest.
void __thiscall HostFake_Tile_DestructorBody(Tile* tile) {
    constexpr uint32_t kDestructorHostPart = 0x58DA70;
    reinterpret_cast<void(__thiscall*)(Tile*)>(kDestructorHostPart)(tile);
}

// The rest: the tile leaves its parent, its children are destroyed, its values
// (texts, operator chains) and actions freed. The list nodes stay for the list
// owner to free.
void __cdecl HostFake_Tile_DestroyRest(Tile* tile) {
    // Logged before anything is torn down.
    Record({"DestructorBody", tile, 0, {}, {}});
    HostSim::Drawing::ReleaseRenderObject(tile);
    // The tile leaves its parent's list, and the parent's child count follows. The parent is then
    // cleared, so the tile counts as a root from here on.
    Unlink(tile);
    tile->parent = nullptr;
    // Each node is nulled and each child's parent cleared before the child is deleted. The child's
    // own Unlink therefore returns at once and does not edit this list while it is being walked.
    for (ListNode* node = tile->children.head; node; node = node->next) {
        auto* child = static_cast<Tile*>(node->data);
        node->data = nullptr;
        if (!child) continue;
        child->parent = nullptr;  // already leaving: no unlink from this list
        reinterpret_cast<DeletingSlot>(child->vtable[0])(child, 1);
    }
    // Each value is freed with its readers and operator chain. The nulled nodes stay for slot 0's
    // ListRemoveAll.
    for (ListNode* node = tile->values.head; node; node = node->next) {
        ReleaseValue(static_cast<Value*>(node->data));
        node->data = nullptr;
    }
    // Walks the singly linked action chain, saving next before each action is unregistered and
    // freed.
    for (Action* action = tile->actions; action;) {
        Action* next = action->next;
        HostFake_TileAction_Unregister(action);
        HostFake_Heap_Free(action);
        action = next;
    }
    tile->actions = nullptr;
}

float __thiscall HostFake_Tile_GetLocusX(Tile* tile) { return SumUp(tile, TileTrait::X); }
float __thiscall HostFake_Tile_GetLocusY(Tile* tile) { return SumUp(tile, TileTrait::Y); }
float __thiscall HostFake_Tile_GetLocusDepth(Tile* tile) { return SumUp(tile, TileTrait::Depth); }

// Gives the menu pointer of the nearest menu-type tile at or above this one, which may itself be
// null, or null when there is none.
void* __thiscall HostFake_Tile_GetMenu(Tile* tile) {
    for (; tile; tile = tile->parent)
        if (TypeOf(tile) == TileType::Menu) return tile->menu;
    return nullptr;
}

Tile* __cdecl HostFake_Tile_FindNamedChild(Tile* parent, const char* name) {
    // A null parent or name gives null.
    return parent && name ? FindBelow(parent, name) : nullptr;
}

// The host's tile initialisation (0x58DA00): the name, and the parent unless the
// tile hangs there already.
void __thiscall HostFake_Tile_Init(Tile* tile, Tile* parent, const char* name, uint32_t) {
    SetText(tile->name, name);
    // Linking only when the parent differs avoids adding a second node to a list the tile is
    // already in.
    if (parent && tile->parent != parent) Link(tile, parent);
}

void __thiscall HostFake_Tile_LinkToParent(Tile* tile, Tile* parent, uint32_t) {
    Record({"LinkToParent", tile, 0, {}, {}});
    // The call is logged even when nothing changes. Otherwise the tile leaves its old parent and
    // joins the new one, and a null parent just detaches it.
    if (tile->parent == parent) return;
    Unlink(tile);
    Link(tile, parent);
}

void __thiscall HostFake_Tile_SetAnimTime(Tile* tile, float time) {
    // Only logs and prints the time. Nothing is stored on the tile.
    Record({"SetAnimTime", tile, 0, {time, 0, 0}, {}});
    std::printf("[host] %s animated to time %g\n", tile->name.data ? tile->name.data : "(unnamed)", time);
    std::fflush(stdout);
}

void __thiscall HostFake_Tile_FadeFloat(Tile* tile, uint32_t trait, float start, float end, float speed) {
    Record({"FadeFloat", tile, trait, {start, end, speed}, {}});
    auto* action = static_cast<Action*>(HostFake_Heap_Allocate(sizeof(Action)));
    *action = {tile, trait, start, end, speed, tile->actions};
    tile->actions = action;
    HostSim::UI::AddActionRecord(action);
}

void __thiscall HostFake_TileAction_Destroy(Action* action) {
    if (Tile* tile = action->tile) {
        // Unhooks the action from its tile's chain by pointer, if it is there. Unlike DestroyRest,
        // it does not unregister it before the free.
        for (Action** link = &tile->actions; *link; link = &(*link)->next) {
            if (*link == action) {
                *link = action->next;
                break;
            }
        }
    }
    HostFake_Heap_Free(action);
}

}  // extern "C"
