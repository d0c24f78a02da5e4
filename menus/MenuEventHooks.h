#pragma once
// The menus' event hooks: on first need, one stub per event slot goes into a menu
// class's virtual table, and every call of that slot first passes through
// OnMenuEvent, which offers the event to the tile systems and the script
// handlers and decides whether the host's own handling runs.
#include <cstdint>

#include "MenuInfo.h"

class Menu;

namespace ZEL::Menus::Hooks {

// Puts the event's stub into the class's slot, once per type and event; nothing
// for events without a slot (2..7) or types without a record.
void InstallEventHook(MenuEventType event, uint32_t menuType);
// Nothing for a null menu.
void InstallEventHookForMenu(MenuEventType event, Menu* menu);
// The tile systems, then the script handlers (events 0..7). For an event of a
// slot, returns the host function its call goes on into, 0 when the host's
// handling is skipped; the running stub keeps that in its own call's frame, so a
// nested event cannot redirect it. `params` are the slot's arguments in the
// caller's stack (null for 5..7).
uint32_t OnMenuEvent(MenuEventType event, MenuInfo* info, void* params);

}  // namespace ZEL::Menus::Hooks
