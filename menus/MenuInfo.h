#pragma once
// The table of the host's menu classes and its lookups. The record's definition
// is the menu-event port's, which the tile systems see too.
#include <cstdint>
#include <span>

#include "ports/MenuEvents.h"

class Menu;

namespace ZEL::Menus {

// The 47 records, sorted by name; they live for the process.
std::span<MenuInfo> MenuInfoTable();
// Null for a type outside 1001..1051 or without a record.
MenuInfo* FindMenuInfoByType(uint32_t menuType);
// Null for a null menu; else the record of its type.
MenuInfo* FindMenuInfoByMenu(Menu* menu);

}  // namespace ZEL::Menus
