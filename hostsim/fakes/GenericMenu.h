#pragma once
// The host's generic menu (type 1011): GenericMenu::Show reads the XML file under
// the menu root, makes the menu tile it builds a generic menu and activates it
// through Menu::Activate (0x585190). The class's own click closes the menu
// through the host's hiding of a menu (0x585330) for any id but -1; the host
// keeps the closed menu until the next Show replaces it.
#include <string>

namespace HostSim::GenericMenu {

// The menu the last successful Show made, open or closed; null before any.
void* Current();
bool IsOpen();
// The host activates the closed menu it kept again (same address); false when none.
bool Reopen();
// The path the last Show got, whole ("" for none).
const std::string& LastPath();
// Destroys the menus Show made.
void Reset();

}  // namespace HostSim::GenericMenu
