#pragma once
// The host's user-interface services as the simulator plays them: the manager
// singleton with its fields, open menus by type, screen size, pause and menu
// mode, the file-exists object, fonts, and a record of the calls whose effect is
// drawing or opening a menu.
#include <cstdint>
#include <string>
#include <vector>

class UIManager;
class Menu;
class Tile;

namespace HostSim::UI {

UIManager& Manager();
void SetScreenSize(uint32_t width, uint32_t height);
void SetUISize(float width, float height);
void SetMenuMode(bool on);
void SetHostPaused(bool paused);

// Calls the program made that only draw or open something: "Name(args)".
const std::vector<std::string>& Calls();
void ClearCalls();

// A menu object of the given type with host-side table (slot 0 destroys, slot 13
// answers the type) on the given root tile (which gets it at +0x44); it counts as
// open once registered with OpenMenu.
Menu* MakeMenu(uint32_t menuType, Tile* root);
void OpenMenu(Menu* menu);
void CloseMenu(Menu* menu);
bool IsDestroyed(const Menu* menu);

// Starts the manager's record of a running action (mode 0), as a fade does.
void AddActionRecord(void* action);

// Resets the manager's fields, the open menus and the records.
void Reset();

}  // namespace HostSim::UI
