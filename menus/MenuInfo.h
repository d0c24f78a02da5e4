#pragma once
// One record per host menu class: its name, type and virtual table, and what the
// menu hooks keep for it (the host's entries of the slots they took over, the
// scratch word of the running event stub, the instance opened last).
#include <cstdint>
#include <span>

class Menu;

namespace ZEL::Menus {

struct MenuInfo {
    const char* name;           // the host's class name ("AlchemyMenu" ...)
    uint32_t type;              // the menu type its objects carry at +0x20
    uint32_t hostVtable;        // the class's virtual table in the game
    uint32_t nextHandler;       // where the running event stub goes on; 0 skips the host's handling
    uint32_t savedUpdate;       // the host's entry of slot 11 before the hook, 0 while not hooked
    uint32_t savedClick;        // slot 3
    uint32_t savedMouseover;    // slot 4
    uint32_t savedScroll;       // slot 10
    uint32_t savedDrag;         // slot 8
    uint32_t savedInput;        // slot 12
    Menu* lastOpened;           // the instance of this type opened most recently
};

// The 47 records, sorted by name; they live for the process.
std::span<MenuInfo> MenuInfoTable();
// Null for a type outside 1001..1051 or without a record.
MenuInfo* FindMenuInfoByType(uint32_t menuType);
// Null for a null menu; else the record of its type.
MenuInfo* FindMenuInfoByMenu(Menu* menu);

}  // namespace ZEL::Menus
