#pragma once
// The host's generic menu, opened from an XML file by the host's own function.
#include "host/GameAddresses.h"

namespace GenericMenu {
inline bool Show(const char* filePath) { return Host::GenericMenu::Show(filePath, 0, 0, 0, 3); }
}  // namespace GenericMenu
