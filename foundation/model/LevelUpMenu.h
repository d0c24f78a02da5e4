#pragma once
// The host's level-up menu, opened by the host's own function.
#include "host/GameAddresses.h"

namespace LevelUpMenu {
inline void Show() { Host::LevelUpMenu::Show(); }
}  // namespace LevelUpMenu
