#pragma once
// The host's user-interface services as the simulator plays them: the manager
// singleton with its fields, open menus by type, screen size, pause and menu
// mode, the file-exists object, and a record of the calls whose effect is
// drawing or opening a menu. Objects are the simulator's own (fakes/UILayout.h).
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/UILayout.h"

namespace HostSim::UI {

Layout::Manager& Manager();
void SetScreenSize(uint32_t width, uint32_t height);
void SetUISize(float width, float height);
void SetMenuMode(bool on);
void SetHostPaused(bool paused);
// Whether UIManager::GetSingleton answers null, as before the host made its manager.
void SetManagerAbsent(bool absent);
// The host's own string that receives the text-edit menu's text.
Layout::String* TextEditResultString();

// Calls the program made that only draw or open something: "Name(args)".
const std::vector<std::string>& Calls();
void Record(const std::string& call);
void ClearCalls();

// A menu object of the given type with its class's table (fakes/MenuTables.h; a
// type without a class gets the plain table: slot 0 destroys, slot 13 answers the
// type) on the given root tile (which gets it at +0x44); it counts as open once
// registered with OpenMenu. A menu class that keeps more fields takes a larger block.
void* MakeMenu(uint32_t menuType, void* root, uint32_t size = sizeof(Layout::Menu));
void* const* PlainMenuTable();
// The menu becomes one of that type, with its class's table.
void SetMenuType(void* menu, uint32_t menuType);
template <typename T>
T* MakeMenu(uint32_t menuType, void* root) {
    return static_cast<T*>(MakeMenu(menuType, root));
}
void OpenMenu(void* menu);
// A closing menu that holds the active tile (+0x9C) takes the manager's
// active-tile fields (+0x88, +0x98, +0x9C) with it.
void CloseMenu(void* menu);
// The open menu of that type, or null.
void* OpenMenuOf(uint32_t menuType);
bool IsDestroyed(const void* menu);
// The open menus, in the order they opened.
const std::vector<Layout::Menu*>& OpenMenus();

// Starts the manager's record of a running action, as a fade does: allocated by
// the host's code through 0x58430B (20 bytes, or what the tile engine makes it),
// the host's five words written; nothing when the heap has no block.
void AddActionRecord(void* action);

// Resets the manager's fields, the open menus and the records.
void Reset();

}  // namespace HostSim::UI
