#pragma once
// XML added to a tile of an open menu: a text, or a prefab file of the host's
// prefab folder, parsed by the host's own reader into the tile through a
// temporary file, as if it had stood in the menu's file.
class Tile;

namespace Utilities {
// A text ending in ".xml" names a prefab file; any other text is XML. Unless
// skipPlaceholder, a placeholder tile goes first and is removed again, so that the
// XML may be any run of tiles and trait elements. True when the reader built a tile.
bool InsertXML(Tile* target, const char* xmlOrFile, bool skipPlaceholder);
}  // namespace Utilities
