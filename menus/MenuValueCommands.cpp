/*
 * Scripts read, write and probe trait values on menu tiles through these commands. Each of the
 * sixteen value commands calls Cmd_MenuValue, whose Run reads the numbers its operation code asks
 * for and picks a starting tile with RootOf. Child operations then split the text into component,
 * child name and trait path and pick the matching child, and the trait value at the path is read
 * or written. Cmd_CreateMenuValue adds a missing trait value to a component of an open menu,
 * ActiveChildIndex counts the active tile's siblings ahead of it, and Bindings pairs every command
 * record with the execute function the macros generate.
 */
#include "MenuValueCommands.h"

#include <cstring>

#include "commands/Registration.h"
#include "host/HostConstants.h"
#include "model/Menu.h"
#include "model/TilePaths.h"
#include "model/TileValue.h"
#include "model/UIManager.h"

namespace ZEL::Menus::Values {
namespace {

using PluginCore::Commands::CommandArgs;
using namespace PluginCore::Commands;

constexpr int32_t kMenuUsingFallback = 1006;  // closed, it has a tile of the manager's
// An empty remainder yields null, which is how Run and Cmd_CreateMenuValue tell that no trait path
// or trait name follows.
constexpr const char* kRest = "";             // strtok_s with no delimiters: the rest of the text

// Depends on the child codes being the lowest of the enum, 0 up to kChildCount at 6.
bool IsChild(Operation op) { return op <= kChildCount; }
// The active codes are 7 to 11; any code above both ranges is treated as global.
bool IsActive(Operation op) { return op >= kActiveFloatGet && op <= kActiveHasTrait; }
bool IsStringSetter(Operation op) { return op == kChildStringSet || op == kActiveStringSet || op == kGlobalStringSet; }
bool HasStringResult(Operation op) {
    return op == kChildStringGet || op == kChildName || op == kActiveStringGet || op == kGlobalStringGet;
}

// What the script passes after the text, preset to what an omitted optional
// parameter leaves.
struct Arguments {
    int32_t number = 0;  // the menu type, the unused integer, or the global root
    // Zero-based place among the children that match the name, counted from the end that fromHead
    // picks.
    int32_t index = 0;
    // Non-zero walks the children from the head; the default 0 walks from the tail.
    int32_t fromHead = 0;
    float value = 0;
};

// Reads the numbers after the text in the order the command's record gives them; a child float
// setter, for example, takes number, index, value and fromHead. It returns false when the script's
// arguments cannot be read, and Run then stops.
bool Extract(const CommandArgs& args, Operation op, char* text, Arguments& a) {
    switch (op) {
        case kChildFloatSet:
            return ExtractFormatStringArgs(args, kCommandInfo_bvSetMenuChildFloatValue.numParams, text, &a.number,
                                           &a.index, &a.value, &a.fromHead);
        case kChildCount:
            return ExtractFormatStringArgs(args, kCommandInfo_bvGetMenuChildCount.numParams, text, &a.number);
        case kActiveFloatSet:
            return ExtractFormatStringArgs(args, kCommandInfo_bvSetMenuActiveFloatValue.numParams, text, &a.number,
                                           &a.value);
        case kGlobalFloatSet:
            return ExtractFormatStringArgs(args, kCommandInfo_bvSetMenuGlobalFloatValue.numParams, text, &a.number,
                                           &a.value);
        // String setters land here with the getters of their group, because their new text travels
        // inside the format text and is split off in Run.
        default:
            if (IsChild(op))
                return ExtractFormatStringArgs(args, kCommandInfo_bvGetMenuChildFloatValue.numParams, text, &a.number,
                                               &a.index, &a.fromHead);
            if (IsActive(op))
                return ExtractFormatStringArgs(args, kCommandInfo_bvGetMenuActiveFloatValue.numParams, text, &a.number);
            return ExtractFormatStringArgs(args, kCommandInfo_bvGetMenuGlobalFloatValue.numParams, text, &a.number);
    }
}

// The root tile of the open menu of that type; only types of menus count.
Tile* OpenMenuRoot(int32_t menuType) {
    if (menuType < static_cast<int32_t>(MenuType::First) || menuType > static_cast<int32_t>(MenuType::Last))
        return nullptr;
    Menu* menu = Menu::GetByType(static_cast<uint32_t>(menuType));
    return menu ? menu->tile : nullptr;
}

// Child operations start from the open menu of type `number` and, when none is open, from the
// reticle tile only for kMenuUsingFallback. Active operations prefer activeTileAlt over
// activeTile, and global ones use the strings tile unless `number` is kMenuUsingFallback. A global
// getter with number 0, for example, starts at the strings tile.
Tile* RootOf(Operation op, int32_t number) {
    UIManager* ui = UIManager::GetSingleton();
    if (IsChild(op)) {
        if (Tile* open = OpenMenuRoot(number)) return open;
        return number == kMenuUsingFallback && ui ? ui->hudReticleTile : nullptr;
    }
    if (!ui) return nullptr;
    if (IsActive(op)) return ui->activeTileAlt ? ui->activeTileAlt : ui->activeTile;
    return number == kMenuUsingFallback ? ui->hudReticleTile : ui->stringsTile;
}

// A child named `name` in any letter case, or any child for a name that begins
// with "#"; a child without a name never matches.
bool Matches(Tile* child, const char* name) { return name[0] == '#' || child->name.EqualsCI(name); }

// Walks head to tail, skipping nodes with no tile; a name starting with "#" counts every child.
uint32_t CountChildren(Tile* component, const char* name) {
    uint32_t count = 0;
    for (auto* node = component->children.m_pkHead; node; node = node->next)
        if (node->data && Matches(node->data, name)) ++count;
    return count;
}

// The index-th matching child from the tail, or from the head; null past the last.
Tile* FindChild(Tile* component, const char* name, int32_t index, bool fromHead) {
    int32_t counter = 0;
    for (auto* node = fromHead ? component->children.m_pkHead : component->children.m_pkTail; node;
         node = fromHead ? node->next : node->previous) {
        if (!node->data || !Matches(node->data, name)) continue;
        if (counter == index) return node->data;
        ++counter;
    }
    return nullptr;
}

// Runs the operation; false when it fails. `stringResult` gets the text of a
// string getter or the child's name.
bool Run(const CommandArgs& args, Operation op, char* text, const char*& stringResult) {
    Arguments a;
    if (!Extract(args, op, text, a)) return false;
    char* context = nullptr;
    char* newText = nullptr;
    // String setters carry "path<separator>new text". The first token becomes the path and the
    // second the new text, and a missing second token fails the command. strtok_s passes over
    // leading separators.
    if (IsStringSetter(op)) {
        const char* separator = Utilities::GetArgSeparator(args.script);
        text = strtok_s(text, separator, &context);
        newText = text ? strtok_s(nullptr, separator, &context) : nullptr;
        if (!newText) return false;
    }
    Tile* root = RootOf(op, a.number);
    if (!root) return false;

    Tile* owner = root;  // where the trait path starts
    const char* traitPath = text;
    if (IsChild(op)) {
        char* component = strtok_s(text, "#", &context);
        char* childName = component ? strtok_s(nullptr, "\\", &context) : nullptr;
        char* rest = childName ? strtok_s(nullptr, kRest, &context) : nullptr;
        if (!childName) return false;
        // kChildName takes no trait path, kChildCount takes one or none, and every other child
        // operation needs one.
        if (op == kChildName ? rest != nullptr : op != kChildCount && !rest) return false;
        Tile* tile = Utilities::GetTileByPath(root, component);
        if (!tile) return false;
        if (op == kChildCount) {
            *args.result = CountChildren(tile, childName);
            return true;
        }
        // Past the last match this gives null and the command fails.
        owner = FindChild(tile, childName, a.index, a.fromHead != 0);
        if (!owner) return false;
        if (op == kChildName) {
            stringResult = owner->name.c_str() ? owner->name.c_str() : "";
            return true;
        }
        // The trait path is then resolved relative to the child that was found.
        traitPath = rest;
    }
    // For active and global operations the whole text is the trait path from the root.
    Tile::Value* value = Utilities::GetTileValueByPath(owner, traitPath);
    if (!value) return false;
    switch (op) {
        case kChildFloatGet:
        case kActiveFloatGet:
        case kGlobalFloatGet: *args.result = value->GetFloat(); break;
        case kChildFloatSet:
        case kActiveFloatSet:
        case kGlobalFloatSet:
            // A value with no owner is left as it is, yet Run still returns true.
            if (value->owner) value->owner->SetFloat(value->traitID, a.value);
            break;
        case kChildStringGet:
        case kActiveStringGet:
        case kGlobalStringGet: {
            const char* found = value->GetString();
            stringResult = found ? found : "";
            break;
        }
        case kChildStringSet:
        case kActiveStringSet:
        case kGlobalStringSet:
            if (value->owner) value->owner->SetString(value->traitID, newText);
            break;
        // Only kChildHasTrait and kActiveHasTrait reach here; finding the value is the whole test.
        default: *args.result = 1.0; break;  // has-trait
    }
    return true;
}

}  // namespace

// Returns true whatever Run reports, so a failed lookup leaves the script running with result 0.
bool Cmd_MenuValue(const CommandArgs& args, Operation operation) {
    char text[kFormatBufferSize] = {};  // on the stack: no allocation per call
    *args.result = 0.0;
    const char* stringResult = "";
    Run(args, operation, text, stringResult);
    // Setters answer 0 even when they set; a failure leaves 0 and "".
    if (HasStringResult(operation)) SetStringResult(args, stringResult);
    return true;
}

// The text is "component#trait name", followed for strings by the separator and the new text. The
// result is 1 when a value was created, 0 when creation gave nothing, and unwritten on every
// earlier exit.
bool Cmd_CreateMenuValue(const CommandArgs& args, CreateKind kind) {
    char text[kFormatBufferSize] = {};
    int32_t menuType = 0;
    float number = 0;
    const bool extracted =
        kind == CreateKind::Float
            ? ExtractFormatStringArgs(args, kCommandInfo_bvCreateMenuFloatValue.numParams, text, &menuType, &number)
            : ExtractFormatStringArgs(args, kCommandInfo_bvCreateMenuStringValue.numParams, text, &menuType);
    if (!extracted) return true;
    char* context = nullptr;
    char* first = text;
    char* newText = nullptr;
    if (kind == CreateKind::String) {
        const char* separator = Utilities::GetArgSeparator(args.script);
        first = strtok_s(text, separator, &context);
        newText = first ? strtok_s(nullptr, separator, &context) : nullptr;
        if (!newText) return true;
    }
    char* component = strtok_s(first, "#", &context);
    char* traitName = component ? strtok_s(nullptr, kRest, &context) : nullptr;
    if (!traitName) return true;
    // An unknown trait name gives 0, and nothing is created.
    const uint32_t traitID = Tile::TraitNameToID(traitName);
    if (traitID == 0) return true;
    // Unlike RootOf, there is no fallback tile here: the menu must be open.
    Tile* root = OpenMenuRoot(menuType);
    Tile* tile = root ? Utilities::GetTileByPath(root, component) : nullptr;
    if (!tile || tile->GetValue(traitID)) return true;  // an existing value stays as it is, the result unwritten
    Tile::Value* created = tile->GetOrCreateValue(traitID);
    *args.result = created ? 1.0 : 0.0;
    // The new value gets what the script gave, as the help texts promise.
    if (created && kind == CreateKind::Float) tile->SetFloat(traitID, number);
    if (created && kind == CreateKind::String) tile->SetString(traitID, newText);
    return true;
}

namespace {

// Counts the siblings that come before the active tile from the chosen end, taking only those with
// its name in any letter case unless anyName is non-zero. With siblings a, b and the active a,
// counting from the head with anyName 0 answers 1; from the tail the active tile comes first, so
// the answer is 0.
bool ActiveChildIndex(const CommandArgs& args) {
    *args.result = 0.0;
    UIManager* ui = UIManager::GetSingleton();
    Tile* active = ui ? (ui->activeTileAlt ? ui->activeTileAlt : ui->activeTile) : nullptr;
    int32_t anyName = 0, fromHead = 0;
    // Arguments that cannot be read leave both at 0, which means same name only, counted from the
    // tail.
    ExtractArgs(args, &anyName, &fromHead);
    Tile* parent = active ? active->parent : nullptr;
    // With no active tile, or an active tile without a parent, the answer is 0.
    if (!parent) return true;
    int32_t count = 0;
    for (auto* node = fromHead ? parent->children.m_pkHead : parent->children.m_pkTail; node;
         node = fromHead ? node->next : node->previous) {
        Tile* sibling = node->data;
        if (sibling == active) break;
        if (sibling && (anyName || sibling->name.EqualsStringCI(active->name))) ++count;
    }
    *args.result = count;
    return true;
}

// Wraps a command body so that any exception ends the call with true and whatever result was
// written so far.
#define MENU_VALUE_COMMAND(name, body)              \
    bool __cdecl Cmd_##name##_Execute(COMMAND_ARGS) { \
        try {                                       \
            return body;                            \
        } catch (...) {                             \
            return true;                            \
        }                                           \
    }
#define MENU_VALUE(name, operation) MENU_VALUE_COMMAND(name, Cmd_MenuValue(COMMAND_ARGS_FROM_EXECUTE, operation))
MENU_VALUE(bvGetMenuChildFloatValue, kChildFloatGet)
MENU_VALUE(bvSetMenuChildFloatValue, kChildFloatSet)
MENU_VALUE(bvGetMenuChildStringValue, kChildStringGet)
MENU_VALUE(bvSetMenuChildStringValue, kChildStringSet)
MENU_VALUE(bvGetMenuChildHasTrait, kChildHasTrait)
MENU_VALUE(bvGetMenuChildName, kChildName)
MENU_VALUE(bvGetMenuChildCount, kChildCount)
MENU_VALUE(bvGetMenuActiveFloatValue, kActiveFloatGet)
MENU_VALUE(bvSetMenuActiveFloatValue, kActiveFloatSet)
MENU_VALUE(bvGetMenuActiveStringValue, kActiveStringGet)
MENU_VALUE(bvSetMenuActiveStringValue, kActiveStringSet)
MENU_VALUE(bvGetMenuActiveHasTrait, kActiveHasTrait)
MENU_VALUE(bvGetMenuGlobalFloatValue, kGlobalFloatGet)
MENU_VALUE(bvSetMenuGlobalFloatValue, kGlobalFloatSet)
MENU_VALUE(bvGetMenuGlobalStringValue, kGlobalStringGet)
MENU_VALUE(bvSetMenuGlobalStringValue, kGlobalStringSet)
#undef MENU_VALUE
MENU_VALUE_COMMAND(bvCreateMenuFloatValue, Cmd_CreateMenuValue(COMMAND_ARGS_FROM_EXECUTE, CreateKind::Float))
MENU_VALUE_COMMAND(bvCreateMenuStringValue, Cmd_CreateMenuValue(COMMAND_ARGS_FROM_EXECUTE, CreateKind::String))
MENU_VALUE_COMMAND(bvGetMenuActiveChildIndex, ActiveChildIndex(COMMAND_ARGS_FROM_EXECUTE))
#undef MENU_VALUE_COMMAND

}  // namespace

// The array is static, so the returned span stays valid for the whole process; it holds nineteen
// records.
std::span<const CommandBinding> Bindings() {
#define BIND(name) {&kCommandInfo_##name, Cmd_##name##_Execute}
    static const CommandBinding bindings[] = {
        BIND(bvGetMenuChildFloatValue),   BIND(bvSetMenuChildFloatValue),  BIND(bvGetMenuChildStringValue),
        BIND(bvSetMenuChildStringValue),  BIND(bvGetMenuChildHasTrait),    BIND(bvGetMenuChildName),
        BIND(bvGetMenuChildCount),        BIND(bvGetMenuActiveFloatValue), BIND(bvSetMenuActiveFloatValue),
        BIND(bvGetMenuActiveStringValue), BIND(bvSetMenuActiveStringValue), BIND(bvGetMenuActiveHasTrait),
        BIND(bvGetMenuGlobalFloatValue),  BIND(bvSetMenuGlobalFloatValue), BIND(bvGetMenuGlobalStringValue),
        BIND(bvSetMenuGlobalStringValue), BIND(bvCreateMenuFloatValue),    BIND(bvCreateMenuStringValue),
        BIND(bvGetMenuActiveChildIndex),
    };
#undef BIND
    return bindings;
}

}  // namespace ZEL::Menus::Values
