#pragma once
// Scripts attached to the events of a menu type: the table of the 12 events with
// their handler lists and the parameters a handler script must take, adding and
// removing handlers, and the dispatch that calls every matching handler through
// the extender's script interface before the host handles the event.
//
// A handler removed while its list is walked is only marked, and freed once no
// walk of the list (and so no call of it) is left: a handler may remove itself or
// any other, also from inside a nested event.
#include <cstdint>
#include <list>
#include <string>

#include "MenuInfo.h"

class Tile;
struct Script;

namespace ZEL::Menus {

struct MenuEventHandler {
    Script* script;
    uint16_t menuType;  // the type whose events it receives
    int16_t idFilter;   // clicks and mouse-overs: 0 any id, > 0 that id, < 0 any id but 0
    uint8_t nameMode;   // 1: the tile's path below the menu root; else its own name
    uint8_t flags;      // kRemovalPending
    uint16_t calls;     // calls of it running now (nested dispatches)
};
constexpr uint8_t kRemovalPending = 0x01;

// Two handlers are one when script, menu type and id filter agree.
bool SameHandler(const MenuEventHandler& a, const MenuEventHandler& b);

struct MenuEventHandlerList {
    std::list<MenuEventHandler> handlers;  // in the order they were added
    uint32_t walks = 0;                    // dispatches walking it now
};

struct MenuEventRow {
    const char* name;
    MenuEventHandlerList* handlers;  // made on first use; cleared at exit
    const uint8_t* paramTypes;       // 1 integer, 2 text, as the parameter query reports them
    uint8_t paramCount;
};
// The 12 rows, indexed by MenuEventType.
MenuEventRow* MenuEventTable();
// How many handlers an event's list holds (those marked for removal until they
// are freed): 0 exactly when the event calls no script. A word a patch stub
// tests before it runs its handler; null for no event.
const volatile uint32_t* HandlerCountWord(MenuEventType event);

namespace EventHandlers {
// The row's name; "INVALID" above 11.
const char* GetEventName(uint32_t event);
// True when a new handler was added. Refused: an event without a row or above
// OnReload, a script whose parameters differ from the event's.
bool AddHandler(const char* eventName, const MenuEventHandler& handler);
// True when a handler was removed or marked for removal.
bool RemoveHandler(const char* eventName, const MenuEventHandler& handler);
// Calls the matching handlers of an event 0..7; always true.
// A click on the generic menu also passes its bookkeeping before and after them.
bool Dispatch(MenuEventType event, MenuInfo* info, void* params);
// Calls the matching handlers of an event, in the order they were added.
void CallHandlers(MenuEventType event, MenuInfo* info, void* params);
void CallHandler(MenuEventType event, MenuInfo* info, void* params, const MenuEventHandler& handler);
// "" for a null tile; name mode 1: the path below the menu root; else the tile's name.
std::string GetTileName(Tile* tile, uint8_t nameMode);
// The event whose handler runs now (the innermost), or "".
const char* GetCurrentEventName();
}  // namespace EventHandlers

}  // namespace ZEL::Menus
