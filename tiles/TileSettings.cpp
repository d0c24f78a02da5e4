// The tile component has no settings; its registration keeps its place in the order.
namespace ZEL::Tiles {
void RegisterINISettings() {}
}  // namespace ZEL::Tiles
