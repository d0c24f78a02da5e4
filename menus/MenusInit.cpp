namespace ZEL::Menus {
namespace Hooks {
// Installs the menu fixes and hooks; the table is still empty.
void Initialize() {}
}  // namespace Hooks
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Menus

namespace ZEL::Fonts {
namespace Hooks {
// Loads the extra fonts and installs their hooks; nothing yet.
void Initialize() {}
}  // namespace Hooks
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Fonts
