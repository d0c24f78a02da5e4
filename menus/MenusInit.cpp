#include "MenusInit.h"

namespace ZEL::Menus {
namespace Hooks {
// The table is still empty.
void Initialize() {}
}  // namespace Hooks
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Menus
