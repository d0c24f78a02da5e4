// The simulated host's XML reader (Tile::ReadXML, 0x590420) and the walk that
// its application routine (host code at 0x58CF00) runs over a read template.
// The reader sends each token to the item builder at 0x58D2F0 as it comes, builds
// the tiles through 0x590330 and applies the items through the host code, so that
// whatever the program patched there takes part. A tile built from one of a menu's
// named templates goes through the same two steps.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "fakes/TrainingMenus.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"
#include "host/HostConstants.h"
#include "xml/XMLTokens.h"

extern "C" uint32_t __cdecl HostFake_Tile_TraitNameToID(const char* name);

namespace HostSim::Tiles {
namespace {
using namespace Internal;

// Host addresses the reader goes through.
constexpr uint32_t kCreateItem = 0x58D2F0, kParseTiles = 0x590330, kApplyValues = 0x58CF00;
constexpr uint32_t kReaderRecord = 0xB3B0A8, kAddRefOperator = 0x58CC60;
constexpr uint32_t kTileSetFloat = 0x58CEB0;

// Item kinds, as the host keeps them.
enum : uint32_t {
    kOpenTag = 10, kText = 13, kCloseTag = 15, kTraitOpen = 30, kTraitClose = 35, kTileStart = 40, kTileEnd = 45,
    kActionOpen = 20, kActionClose = 25, kTraitValue = 50, kActionValue = 55, kActionReference = 60
};
constexpr uint32_t kTraitAttribute = 3004;

std::vector<std::string> g_readerLines;
std::function<void(const char*)> g_readObserver;

void ReaderLine(const std::string& line) {
    g_readerLines.push_back(line);
    std::printf("[host] xml: %s\n", line.c_str());
}

// The reader's record while it reads: its first word is the template it reads into.
struct ReaderRecord {
    Template* templ;
};

// One step of the application routine, read by its host code.
struct Step {
    uint32_t what;  // +0x00 0 end, 1 a value, 2 an action with an operand, 3 a reference, 4 a trait's close,
                    //       5 a nested action's start, 6 its end
    Tile* tile;     // +0x04
    TemplateItem* item;  // +0x08
    uint32_t trait;      // +0x0C
    ListNode* node;      // +0x10
};
static_assert(offsetof(Step, node) == 0x10);

struct Walk {
    ListNode* next;
    Tile* receiver;            // what trait elements outside every tile apply to
    std::vector<Tile*> tiles;  // the open tiles, innermost last
    uint32_t trait = 0;        // the trait whose open tag came last
    Step step{};
};

// The tile a read or a template build goes under, while its items are applied.
Tile* g_applyReceiver = nullptr;

// Applies the items of a built template through the host's application routine,
// with the receiver of the build taking the trait elements outside every tile.
void ApplyItems(Tile* receiver, Template* templ) {
    Tile* outer = g_applyReceiver;
    g_applyReceiver = receiver;
    reinterpret_cast<void(__thiscall*)(Template*, uint32_t)>(kApplyValues)(templ, 0);
    g_applyReceiver = outer;
}

}  // namespace

void SetReadObserver(std::function<void(const char*)> observer) { g_readObserver = std::move(observer); }
const std::vector<std::string>& ReaderLines() { return g_readerLines; }
void ClearReaderLines() { g_readerLines.clear(); }

}  // namespace HostSim::Tiles

using namespace HostSim::Tiles;
using namespace HostSim::Tiles::Internal;
namespace UILayout = HostSim::UI::Layout;

extern "C" {

// A src reference ("parent(1)") as the host splits it: the function's code from
// the name table, and the text inside the parentheses into the 64-byte buffer.
uint32_t __cdecl HostFake_XML_SplitReference(const char* text, char* argument) {
    argument[0] = 0;
    if (!text) return 0;
    const char* open = std::strchr(text, '(');
    if (!open) return 0;  // a plain tile name: not resolved by the simulated host
    const std::string name(text, open);
    const char* close = std::strchr(open, ')');
    const size_t length = close ? static_cast<size_t>(close - open - 1) : std::strlen(open + 1);
    const size_t kept = length < 63 ? length : 63;
    std::memcpy(argument, open + 1, kept);
    argument[kept] = 0;
    return HostFake_Tile_TraitNameToID(name.c_str());
}

// A src that names a tile: the first of that name (without regard to case) in the
// tree of the owning tile's menu, depth first from its root; null when none.
Tile* __cdecl HostFake_XML_NamedTile(Tile* owner, const char* name) {
    if (!owner || !name || !*name) return nullptr;
    Tile* root = owner;
    while (root->parent && TypeOf(root) != TileType::Menu) root = root->parent;
    if (root->name.data && _stricmp(root->name.data, name) == 0) return root;
    return static_cast<Tile*>(HostFake_Tile_FindNamedChild(root, name));
}

void* __cdecl HostFake_XML_BeginApply(Template* templ) {
    auto* walk = new Walk;
    walk->next = templ ? templ->items.head : nullptr;
    walk->receiver = g_applyReceiver;
    return walk;
}

// The next item that asks the host for something, or null (the walk ends).
Step* __cdecl HostFake_XML_NextStep(Walk* walk) {
    while (ListNode* node = walk->next) {
        walk->next = node->next;
        auto* item = static_cast<TemplateItem*>(node->data);
        if (!item) continue;
        Tile* tile = walk->tiles.empty() ? walk->receiver : walk->tiles.back();
        switch (item->kind) {
            case kTileStart: walk->tiles.push_back(reinterpret_cast<Tile*>(item->code)); continue;
            case kTileEnd: if (!walk->tiles.empty()) walk->tiles.pop_back(); continue;
            case kTraitOpen: walk->trait = item->code; continue;
            default: break;
        }
        if (!tile) continue;
        Step& step = walk->step;
        step = Step{0, tile, item, walk->trait, node};
        switch (item->kind) {
            case kTraitValue: step.what = 1; step.trait = item->code; return &step;
            case kActionValue: step.what = 2; break;
            case kActionReference: step.what = 3; break;
            case kTraitClose: step.what = 4; walk->trait = 0; break;
            case kActionOpen: step.what = 5; break;
            case kActionClose: step.what = 6; break;
            default: continue;
        }
        if (step.trait) return &step;
    }
    delete walk;
    return nullptr;
}

// A trait's value from its item: numbers (a number text, an entity value, a name
// such as &true;) as numbers, every other text as a string.
void __cdecl HostFake_XML_ApplyValue(Tile* tile, TemplateItem* item) {
    const char* text = item->text.data;
    if (!text || !*text || item->value != 0.0f) {
        reinterpret_cast<void(__thiscall*)(Tile*, uint32_t, float)>(kTileSetFloat)(tile, item->code, item->value);
        if (item->code == kMenuClassTrait && tile->menu && TypeOf(tile) == TileType::Menu)
            HostSim::UI::SetMenuType(tile->menu, static_cast<uint32_t>(item->value));
        return;
    }
    SetStringThroughHost(GetOrCreateValue(tile, item->code), text);
}

// A reference operator: the source tile resolved, the referenced trait in the item's value.
void __cdecl HostFake_XML_AddReference(Tile* tile, uint32_t trait, TemplateItem* item, Tile* source) {
    using AddRef = void(__thiscall*)(Value*, Tile*, uint32_t, uint32_t);
    reinterpret_cast<AddRef>(kAddRefOperator)(GetOrCreateValue(tile, trait), source,
                                                static_cast<uint32_t>(item->value), item->code);
}

// A trait's close evaluates it; an action with nested actions is a group: a
// start node, the nested operators, an end node with the action's code.
void __cdecl HostFake_XML_OtherStep(Tile* tile, uint32_t trait, TemplateItem* item, uint32_t what) {
    if (what == 4) {
        if (Value* value = FindValue(tile, trait)) UpdateThroughHost(value, true);
        return;
    }
    AddGroupMark(GetOrCreateValue(tile, trait), what == 5, item->code);
}

Tile* __thiscall HostFake_Tile_ReadXML(Tile* receiver, const char* path) {
    Record({"ReadXML", receiver, 0, {}, path ? path : ""});
    if (!path) return nullptr;
    if (g_readObserver) g_readObserver(path);
    const HostSim::XML::Result read = HostSim::XML::TokenizeFile(path);
    for (const std::string& problem : read.problems) ReaderLine(problem);
    if (read.tokens.empty()) return nullptr;

    // The document's templates belong to a menu-shaped owner; it becomes the menu of
    // a menu tile the file builds, else it goes with the read.
    // Its block is large enough for the menu classes whose fields the reader fills.
    constexpr uint32_t kOwnerSize = std::max(sizeof(UILayout::TrainingMenu), sizeof(UILayout::StatsMenu));
    auto* owner = static_cast<UILayout::Menu*>(HostSim::UI::MakeMenu(0, nullptr, kOwnerSize));
    auto* templ = static_cast<Template*>(HostFake_Heap_Allocate(sizeof(Template)));
    std::memset(templ, 0, sizeof(Template));
    templ->owner = reinterpret_cast<TemplateOwner*>(owner);
    InitList(templ->items);

    ReaderRecord record{templ};
    auto*& current = *reinterpret_cast<ReaderRecord**>(kReaderRecord);
    ReaderRecord* outer = current;
    current = &record;
    using CreateItem = void(__thiscall*)(Template*, uint32_t, const char*, uint32_t, bool);
    for (const HostSim::XML::Token& token : read.tokens) {
        const auto line = static_cast<uint32_t>(token.line);  // the host word each item keeps
        switch (token.kind) {
            case HostSim::XML::Token::Open:
                reinterpret_cast<CreateItem>(kCreateItem)(templ, kOpenTag, token.name.c_str(), line, false);
                break;
            case HostSim::XML::Token::Attribute: {
                const uint32_t code = HostFake_Tile_TraitNameToID(token.name.c_str());
                if (code <= 3000 || code >= 3006) {
                    ReaderLine(std::string(path) + "(" + std::to_string(token.line) + "): attribute '" + token.name +
                               "' dropped");
                    break;
                }
                // Only the referenced trait's name is looked up; names, sources and paths are not.
                reinterpret_cast<CreateItem>(kCreateItem)(templ, code, token.value.c_str(), line,
                                                          code != kTraitAttribute);
                break;
            }
            case HostSim::XML::Token::Text:
                reinterpret_cast<CreateItem>(kCreateItem)(templ, kText, token.value.c_str(), line, false);
                break;
            case HostSim::XML::Token::Close:
                reinterpret_cast<CreateItem>(kCreateItem)(templ, kCloseTag, token.name.c_str(), line, false);
                break;
        }
    }
    using ParseTiles = Tile*(__thiscall*)(Tile*, Template*);
    Tile* first = reinterpret_cast<ParseTiles>(kParseTiles)(receiver, templ);
    // The menu exists while its values are applied, as in the game; its type
    // comes with its class value.
    const bool menuTile = first && TypeOf(first) == TileType::Menu && !first->menu;
    if (menuTile) {
        first->menu = owner;
        owner->tile = first;
    }
    ApplyItems(receiver, templ);
    current = outer;

    FreeTemplateItems(templ);
    HostFake_Heap_Free(templ);
    if (menuTile) {
        HostSim::UI::SetMenuType(owner, static_cast<uint32_t>(HostFake_Tile_GetFloat(first, kMenuClassTrait)));
        if (owner->type == HostSim::TrainingMenus::kType) HostSim::TrainingMenus::Bind(owner);
    } else {
        FreeOwnedTemplates(owner);
        HostFake_Heap_Free(owner);
    }
    return first;
}

}  // extern "C"

namespace HostSim::Tiles {

void* BuildFromTemplate(void* parent, void* templBlock) {
    auto* templ = static_cast<Template*>(templBlock);
    using ParseTiles = Tile*(__thiscall*)(Tile*, Template*);
    Tile* first = reinterpret_cast<ParseTiles>(kParseTiles)(static_cast<Tile*>(parent), templ);
    // A build that stopped leaves items naming no tile of this build: nothing is applied.
    if (first) ApplyItems(static_cast<Tile*>(parent), templ);
    return first;
}

}  // namespace HostSim::Tiles
