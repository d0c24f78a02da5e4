#pragma once
// Host menus that scripts open through the host's own functions, as the simulator
// plays them: the magic pop-up (1024, its state byte at +0x58) that
// MagicPopupMenu::Create opens, the level-up menu (1027) of LevelUpMenu::Show, and
// the map menu (1023), the text-edit menu (1051) of TextEditMenu::Show with the text in its box at
// +0x34 (activated through 0x57DD90) and its text tile at +0x28, which
// TextEditMenu::Close closes and destroys. Each records its call in UI::Calls.
#include <cstdint>

namespace HostSim::HostMenus {

constexpr uint32_t kPopupStateOffset = 0x58;

// The state byte a pop-up gets when created (2 by default).
void SetPopupStartState(uint8_t state);
// Whether MagicPopupMenu::Create opens a pop-up (true by default).
void SetPopupCreated(bool created);
// The open pop-up's state byte, or null.
uint8_t* PopupState();
// The title the open text-edit menu was given ("" when none is open).
const char* TextEditTitle();

// The map menu (1023), made and opened on first need: its world-map tile at +0x5C,
// its local-map tile (901) at +0x64, the world space shown at +0xD0, which
// MapMenu::RefreshWorldMap sets to the current world space's top.
constexpr uint32_t kWorldMapTileOffset = 0x5C, kLocalMapTileOffset = 0x64, kShownWorldOffset = 0xD0;
void* OpenMapMenu();

// Destroys the menus these functions made that are still there.
void Reset();

}  // namespace HostSim::HostMenus
