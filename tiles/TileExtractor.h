#pragma once
// Addressing for the tile commands: the formatted text split into path, trait
// and extra text, the root chosen by its code, and the walk to the tile.
#include <cstdint>
#include <string>

class Tile;
class Tokenizer;

namespace ZEL {

class TileExtractor {
public:
    TileExtractor(const uint32_t* operation, Tokenizer* tokenizer) : operation(operation), tokenizer(tokenizer) {}

    // Fills the fields from the text and resolves the tile; true when found.
    bool Extract(const char* text);
    // Resolves (once) the root and the tile.
    Tile* GetTile();
    // Child count (whichInfo 0) or the 1-based position among its siblings.
    int32_t GetInfo();
    // The tile's name (whichInfo 0) or its path below its menu root.
    const char* GetName();

    const uint32_t* operation;
    Tokenizer* tokenizer;
    Tile* tile = nullptr;
    Tile* root = nullptr;
    int32_t rootCode = 0;
    std::string componentPath;
    std::string traitName;
    std::string stringValue;
    int32_t whichInfo = 0;
    std::string nameFilter;
    std::string resultPath;
};

// The root tile a tile command's code names, or null.
Tile* TileRootByCode(int32_t rootCode);

}  // namespace ZEL
