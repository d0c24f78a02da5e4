#pragma once
// The simulated host's tiles: a few lines build a tree of host tiles (host-side
// virtual tables, values with head operator nodes, lists on the tracked heap),
// set and read values as the host stores them, and see the calls that only draw
// or that a test wants to watch.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace HostSim::Tiles {

constexpr uint32_t kFirstUserTrait = 10000;  // ids of "_" traits, in registration order
// The simulated host's reference functions of a src ("me()", "parent()", "strings()");
// their codes index its switch from 5000 on.
constexpr uint32_t kRefMe = 5000, kRefParent = 5001, kRefStrings = 5007;
// The trait of a menu tile that gives its menu's type, as <class>1002</class>.
constexpr uint32_t kMenuClassTrait = 4007;
// A tile's place in a list (listindex), and its number of children (child_count),
// which the host keeps current once the value exists, so that its readers follow.
constexpr uint32_t kListIndexTrait = 4010;
constexpr uint32_t kChildCountTrait = 4054;
// The simulated host's operators beyond copy, add and sub: a product, and a
// comparison giving &true; (2) or &false; (1).
constexpr uint32_t kMultiply = 2004, kEquals = 2015;

// The host's own XML names into the name table.
void RegisterHostNames();
// The host's constant tile data laid at its addresses (the placeholder text).
void LayHostData();

// A host tile of a type TileType::First..Last under parent (null: a new tree), named.
void* MakeTile(void* parent, uint32_t type, const char* name);
template <typename T>
T* MakeTile(T* parent, uint32_t type, const char* name) {
    return static_cast<T*>(MakeTile(static_cast<void*>(parent), type, name));
}
// Destroys a tree (or a subtree: it leaves its parent first) through slot 0.
void DestroyTile(void* tile);
// The menu pointer a type-905 tile keeps at +0x44.
void SetMenu(void* menuTile, void* menu);

void SetValue(void* tile, uint32_t trait, float number);
void SetValue(void* tile, uint32_t trait, const char* text);
// A group's start or end node (the end with the group's code) behind a value's
// chain, as the host's application of nested action tags makes them.
void AddGroupMark(void* value, bool start, uint32_t code);
// The value record of the trait (host view) or null.
void* FindValue(void* tile, uint32_t trait);
float FloatOf(void* tile, uint32_t trait);
std::string TextOf(void* tile, uint32_t trait);  // "<none>" without a value or text
// Names of the children, head to tail.
std::vector<std::string> ChildNames(void* tile);

// Called with each path the host's XML reader is about to read: a test sees the
// file as the reader finds it (null: none).
void SetReadObserver(std::function<void(const char* path)> observer);
// What the host's XML reader reported of the files it read ("file(line): what").
const std::vector<std::string>& ReaderLines();
void ClearReaderLines();

// A template's tiles built under parent through the host's builder (0x590330) and
// its items applied through the host's application routine, as the host builds a
// tile from one of a menu's templates; the first tile built, or null.
void* BuildFromTemplate(void* parent, void* templ);
// Frees a template's items (24-byte records with their texts) and their nodes.
void FreeTemplateItems(void* templ);
// Frees the templates an owner (or a menu) keeps in its list at +0x08, not the owner.
void FreeOwnedTemplates(void* owner);
// A host template owner; destroyed with its templates.
void* MakeTemplateOwner();
void DestroyTemplateOwner(void* owner);

// Calls worth watching: the drawing ones and those a test checks were (not) made.
struct Call {
    std::string function;  // "FadeFloat", "SetAnimTime", "ReadXML", "Update", "ClearOperators",
                           // "SetFloat", "LinkToParent", "DestructorBody"
    const void* object;
    uint32_t trait;
    float args[3];
    std::string text;
};
const std::vector<Call>& Calls();
size_t CountCalls(const std::string& function, const void* object = nullptr);
void ClearCalls();
void Record(Call call);

}  // namespace HostSim::Tiles
