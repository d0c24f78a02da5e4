#pragma once
namespace ZEL::Tiles {
namespace Hooks {
// Installs the tile engine's patches.
void Initialize();
}  // namespace Hooks
// The component's entry in the init sequence: forwards to its hooks.
void Initialize();
}  // namespace ZEL::Tiles
