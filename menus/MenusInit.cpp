/*
 * Starts the menus component by running its hook installation; it holds no state.
 */
#include "MenusInit.h"

namespace ZEL::Menus {
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Menus
