namespace ZEL::Tiles {
namespace Hooks {
// Installs the tile engine's patches; the table is still empty.
void Initialize() {}
}  // namespace Hooks
void Initialize() { Hooks::Initialize(); }
}  // namespace ZEL::Tiles
