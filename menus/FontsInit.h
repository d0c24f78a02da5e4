#pragma once
namespace ZEL::Fonts {
namespace Hooks {
// Loads the extra fonts and installs their hooks.
void Initialize();
}  // namespace Hooks
// The component's entry in the init sequence: forwards to its hooks.
void Initialize();
}  // namespace ZEL::Fonts
