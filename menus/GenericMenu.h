#pragma once
// The host's generic menu (type 1011) as scripts drive it: a script opens it from
// an XML file, optionally naming the one button that may close it, and scripts
// poll which button was clicked last. Every click on a generic menu passes the
// dispatch's bookkeeping, before the handlers (the click remembered) and after
// them (a button other than the closing one reaches the host as -1, so the menu
// stays open).
#include <cstdint>

#include "MenuInfo.h"

class Menu;

namespace ZEL::Menus {

struct GenericMenuState {
    bool newClick;          // a click since GetGenericButtonPressed last consumed one
    int32_t lastButtonID;   // the id of the last click (0 before any)
    Menu* shownMenu;        // the menu the last successful ShowGenericMenu opened
    int32_t closingID;      // that command's closing id; 0: none
};

namespace GenericMenu {

constexpr uint32_t kMenuType = 1011;

// The statics, zero at load.
GenericMenuState& State();

// After the host opened the menu: the closing id and the menu it applies to.
bool OnShow(int32_t closingID);
// *id := the last button; true (and the click consumed) when one came since.
bool ConsumeButtonPressed(int32_t* id);

// The host's GenericMenu::Show, with the menu it activates taken as the script's.
bool Show(const char* filePath);

// The dispatch's bookkeeping of a click on a generic menu; params[0] is its id.
void BeforeClickHandlers(const MenuInfo& info, uint32_t* params);
void AfterClickHandlers(uint32_t* params);

// A generic menu activated by the host itself: whatever address it has, the
// closing id of a script's earlier menu does not apply to it.
void OnActivated(const MenuInfo& info, Menu* menu);

}  // namespace GenericMenu
}  // namespace ZEL::Menus
