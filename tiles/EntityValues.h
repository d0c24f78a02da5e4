#pragma once
// Entity values that ask for tile behaviours ("&Scroll;" and the other five
// extra names, codes 249..254), seen while the host applies a template's values.
class Tile;
struct TemplateItem;

namespace ZEL::Tiles::Hooks {
// On trait 4008 the tile gets the system; on traits 4014..4039 every tile that reads
// that trait gets it; the trait itself always receives -1.
void ApplyEntityValue(Tile* tile, TemplateItem* item);
}  // namespace ZEL::Tiles::Hooks
