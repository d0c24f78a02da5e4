#pragma once
// The host's magic pop-up menu, created by the host's own function.
#include "host/GameAddresses.h"

namespace MagicPopupMenu {
// Creates the menu when it does not exist.
inline void Create() { Host::MagicPopupMenu::Create(); }
}  // namespace MagicPopupMenu
