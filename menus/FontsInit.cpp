/*
 * Starts the font component by handing over to its hook setup.
 */
#include "FontsInit.h"

namespace ZEL::Fonts {
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Fonts
