#pragma once
namespace ZEL::Menus {
namespace Hooks {
// Installs the menu fixes and hooks.
void Initialize();
}  // namespace Hooks
// The component's entry in the init sequence: forwards to its hooks.
void Initialize();
}  // namespace ZEL::Menus
