#pragma once
namespace ZEL::Tiles {
// The tile component has no settings; its registration keeps its place in the order.
void RegisterINISettings();
}  // namespace ZEL::Tiles
