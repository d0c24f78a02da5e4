/*
 * Keeps, per menu event, a list of script handlers in a fixed table whose index is the event's
 * value. AddHandler and RemoveHandler find a row by name and edit its list; Dispatch and
 * CallHandlers walk the list and call each receiving script through the extender's script
 * interface. Removal only marks a handler: it is freed once no walk of its list runs and no call
 * of it is in flight. Each change to a list's size is mirrored into g_handlerCounts for patch
 * stubs.
 */
#include "EventHandlers.h"

#include <cstring>
#include <deque>

#include "arrays/ArrayElement.h"
#include "GenericMenu.h"
#include "MenuEventHooks.h"
#include "core/Submodule.h"
#include "host/HostHeap.h"
#include "model/Tile.h"
#include "model/TilePaths.h"

namespace ZEL::Menus {
namespace {

// Parameter type codes, compared byte for byte with what GetFunctionParams writes for a script.
constexpr uint8_t kInt = 1, kText = 2;
constexpr uint8_t kClickParams[] = {kInt, kText, kInt};      // menu type, tile, id
constexpr uint8_t kTextEditParams[] = {kInt, kText, kText};
constexpr uint8_t kTextInputParams[] = {kInt, kInt, kText};
constexpr uint8_t kMenuParams[] = {kInt};                    // menu type
constexpr uint8_t kScrollParams[] = {kInt, kInt};
constexpr uint8_t kInputParams[] = {kInt, kInt};

// Rows stand in MenuEventType order, so an event's value indexes its row; each list is made only
// when the first handler is added.
MenuEventRow g_table[kMenuEventCount] = {
    {"OnClick", nullptr, kClickParams, 3},          {"OnMouseover", nullptr, kClickParams, 3},
    {"OnTextEdit", nullptr, kTextEditParams, 3},    {"OnTextEditDone", nullptr, kTextEditParams, 3},
    {"OnTextEditInput", nullptr, kTextInputParams, 3}, {"OnOpen", nullptr, kMenuParams, 1},
    {"OnClose", nullptr, kMenuParams, 1},           {"OnReload", nullptr, kMenuParams, 1},
    {"OnScroll", nullptr, kScrollParams, 2},        {"OnDrag", nullptr, kClickParams, 3},
    {"OnInput", nullptr, kInputParams, 2},          {"Update", nullptr, kMenuParams, 1},
};

// How many handlers each list holds, where a patch stub can read it without a call.
uint32_t g_handlerCounts[kMenuEventCount];

// Called after every change in a list's size; a row without a list counts zero.
void Recount() {
    for (uint32_t i = 0; i < kMenuEventCount; ++i)
        g_handlerCounts[i] = g_table[i].handlers ? static_cast<uint32_t>(g_table[i].handlers->handlers.size()) : 0;
}

// The events whose handler runs now, the innermost last.
std::deque<const char*> g_eventNames;

// Clears the lists at exit; made with the first list, so it goes before
// anything that was made earlier.
struct ListsClearedAtExit {
    ~ListsClearedAtExit() {
        for (MenuEventRow& row : g_table) {
            delete row.handlers;
            row.handlers = nullptr;
        }
        Recount();
    }
};

MenuEventHandlerList& ListOf(MenuEventRow& row) {
    static ListsClearedAtExit clearedAtExit;
    if (!row.handlers) row.handlers = new MenuEventHandlerList;
    return *row.handlers;
}

// The row of an event scripts can handle, by name without regard to case.
MenuEventRow* FindScriptEvent(const char* name, MenuEventType& event) {
    for (uint32_t i = 0; name && i < kMenuEventCount; ++i) {
        if (_stricmp(name, g_table[i].name) != 0) continue;
        // A matching name past kLastScriptEvent ends the search with no row, so scripts cannot
        // take those events.
        if (i > kLastScriptEvent) return nullptr;
        event = static_cast<MenuEventType>(i);
        return &g_table[i];
    }
    return nullptr;
}

OBSE::ScriptInterface* Scripts() {
    return g_interfaceMap ? static_cast<OBSE::ScriptInterface*>(g_interfaceMap->script) : nullptr;
}

bool TakesEventParameters(Script* script, const MenuEventRow& row) {
    OBSE::ScriptInterface* scripts = Scripts();
    if (!scripts || !scripts->GetFunctionParams) return false;
    // For an OnClick handler taking an int, a string and an int, count is 3 and types starts 1, 2,
    // 1, which matches kClickParams.
    uint8_t types[10] = {};
    const uint32_t count = scripts->GetFunctionParams(script, types);
    return count == row.paramCount && std::memcmp(types, row.paramTypes, count) == 0;
}

// Frees the handlers marked for removal once no walk of the list is left.
void FreeRemoved(MenuEventHandlerList& list) {
    // Inside a walk nothing is freed; the Walk that ends last calls this again. A handler still in
    // a call is kept too.
    if (list.walks) return;
    list.handlers.remove_if([](const MenuEventHandler& h) { return (h.flags & kRemovalPending) && !h.calls; });
    Recount();
}

bool Receives(const MenuEventHandler& handler, MenuEventType event, const MenuInfo& info, const uint32_t* params) {
    if (handler.flags & kRemovalPending) return false;
    if (handler.menuType != info.type) return false;
    if (event != OnClick && event != OnMouseover) return true;
    // A missing parameter block counts as id 0.
    const auto id = static_cast<int32_t>(params ? params[0] : 0);
    // idFilter 5 takes only id 5; 0 takes any id; a negative filter takes any non-zero id, so id 0
    // never reaches it.
    if (handler.idFilter > 0 && handler.idFilter != id) return false;
    return handler.idFilter == 0 || id != 0;
}

// One call of a handler: counted, with its event's name on the stack, undone
// also when the call throws.
class RunningCall {
public:
    RunningCall(MenuEventHandler& handler, MenuEventType event) : handler_(handler) {
        // A call in flight keeps FreeRemoved from freeing a handler that removes itself during its
        // call.
        ++handler_.calls;
        g_eventNames.push_back(EventHandlers::GetEventName(event));
    }
    ~RunningCall() {
        g_eventNames.pop_back();
        --handler_.calls;
    }
    RunningCall(const RunningCall&) = delete;
    RunningCall& operator=(const RunningCall&) = delete;

private:
    MenuEventHandler& handler_;
};

class Walk {
public:
    // The count nests, so removals wait for the last open walk of this list to end.
    explicit Walk(MenuEventHandlerList& list) : list_(list) { ++list_.walks; }
    ~Walk() {
        --list_.walks;
        FreeRemoved(list_);
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    MenuEventHandlerList& list_;
};

}  // namespace

// Flags and calls are not compared, so a handler marked for removal still matches.
bool SameHandler(const MenuEventHandler& a, const MenuEventHandler& b) {
    return a.script == b.script && a.menuType == b.menuType && a.idFilter == b.idFilter;
}

MenuEventRow* MenuEventTable() { return g_table; }

const volatile uint32_t* HandlerCountWord(MenuEventType event) {
    return event < kMenuEventCount ? &g_handlerCounts[event] : nullptr;
}

namespace EventHandlers {

const char* GetEventName(uint32_t event) { return event < kMenuEventCount ? g_table[event].name : "INVALID"; }

bool AddHandler(const char* eventName, const MenuEventHandler& handler) {
    MenuEventType event{};
    MenuEventRow* row = FindScriptEvent(eventName, event);
    if (!row || !TakesEventParameters(handler.script, *row)) return false;
    // The hook is installed before the duplicate check, so this also happens when the handler
    // already exists.
    Hooks::InstallEventHook(event, handler.menuType);
    MenuEventHandlerList& list = ListOf(*row);
    for (MenuEventHandler& existing : list.handlers) {
        if (!SameHandler(existing, handler)) continue;
        existing.flags &= ~kRemovalPending;  // removed during its own call and added again: it stays
        return false;
    }
    MenuEventHandler added = handler;
    // The copy starts unmarked and with no calls, whatever the caller's fields held.
    added.flags = 0;
    added.calls = 0;
    list.handlers.push_back(added);
    Recount();
    return true;
}

bool RemoveHandler(const char* eventName, const MenuEventHandler& handler) {
    MenuEventType event{};
    MenuEventRow* row = FindScriptEvent(eventName, event);
    if (!row || !row->handlers) return false;
    bool removed = false;
    for (MenuEventHandler& existing : row->handlers->handlers) {
        if (!SameHandler(existing, handler)) continue;
        // Every matching entry is marked; FreeRemoved below frees it unless a walk or a call still
        // holds it.
        existing.flags |= kRemovalPending;
        removed = true;
    }
    FreeRemoved(*row->handlers);
    return removed;
}

bool Dispatch(MenuEventType event, MenuInfo* info, void* params) {
    auto* words = static_cast<uint32_t*>(params);
    // The generic menu's hooks run only around OnClick with a parameter block.
    const bool genericClick = event == OnClick && info && info->type == GenericMenu::kMenuType && words;
    if (genericClick) GenericMenu::BeforeClickHandlers(*info, words);
    CallHandlers(event, info, params);
    if (genericClick) GenericMenu::AfterClickHandlers(words);
    return true;
}

void CallHandlers(MenuEventType event, MenuInfo* info, void* params) {
    MenuEventRow* row = event < kMenuEventCount ? &g_table[event] : nullptr;
    // Returning before the Walk is made leaves the walk count and pending removals untouched.
    if (!info || !row || !row->handlers || row->handlers->handlers.empty()) return;
    const auto* words = static_cast<const uint32_t*>(params);
    Walk walk(*row->handlers);
    // A handler added during the walk is met at the end; none is unlinked before the walk ends.
    for (MenuEventHandler& handler : row->handlers->handlers) {
        if (!Receives(handler, event, *info, words)) continue;
        // Scoped to the loop body, so the name is popped and the count dropped after each handler,
        // also when it throws.
        RunningCall call(handler, event);
        CallHandler(event, info, params, handler);
    }
}

void CallHandler(MenuEventType event, MenuInfo* info, void* params, const MenuEventHandler& handler) {
    OBSE::ScriptInterface* scripts = Scripts();
    if (!scripts || !scripts->CallFunction || !info) return;
    ArrayElement result;  // invalid until the script hands something back
    switch (event) {
        case OnClick:
        case OnMouseover: {
            const auto* words = static_cast<const uint32_t*>(params);
            // words[1] holds the clicked tile's address as a 32-bit word and words[0] the id,
            // passed last to match kClickParams.
            const std::string name = GetTileName(reinterpret_cast<Tile*>(words[1]), handler.nameMode);
            scripts->CallFunction(handler.script, nullptr, nullptr, &result, 3, info->type, name.c_str(), words[0]);
            break;
        }
        case OnOpen:
        case OnClose:
        case OnReload: scripts->CallFunction(handler.script, nullptr, nullptr, &result, 1, info->type); break;
        // OnScroll, OnDrag, OnInput and Update reach here too, and the result is then not looked
        // at.
        default: return;  // the text-edit events call nothing
    }
    // A string the script handed back is taken from the element and freed on the host heap.
    if (result.type == ArrayElementType::String) HostHeap::Free(result.ReleaseText());
}

std::string GetTileName(Tile* tile, uint8_t nameMode) {
    if (!tile) return "";
    // nameMode 1 gives the tile's full path; any other value its own name.
    if (nameMode == 1) return Utilities::GetTilePath(tile);
    const char* name = tile->name.c_str();
    return name ? name : "";
}

// The innermost running event, or an empty string outside every handler call.
const char* GetCurrentEventName() { return g_eventNames.empty() ? "" : g_eventNames.back(); }

}  // namespace EventHandlers
}  // namespace ZEL::Menus
