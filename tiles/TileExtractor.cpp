/*
 * Resolves the tile a tile command names from its root code and formatted text. Extract splits the
 * text: for SetString and GetInfo the first token is the path, and a second token becomes the new
 * string or the child-name filter. Operations numbered below kGetInfo also split the last path
 * component off as the trait name. GetTile picks the root with TileRootByCode, walks componentPath
 * from it and caches both. GetInfo and GetName read the resolved tile, so Extract must succeed
 * first.
 */
#include "TileExtractor.h"

#include "TileIdRegistry.h"
#include "TileOperation.h"
#include "host/HostConstants.h"
#include "model/Menu.h"
#include "model/TilePaths.h"
#include "model/UIManager.h"
#include "text/Tokenizer.h"

namespace ZEL {
namespace {

using Tiles::kGetInfo;
using Tiles::kSetString;

constexpr int32_t kMenuUsingFallback = 1006;  // closed, it has a tile of the manager's
constexpr int32_t kStringsTile = 1, kActiveTile = 2;

}  // namespace

// A code in the menu-type range names that menu's tile. Only kMenuUsingFallback falls back to
// hudReticleTile when its menu is absent. Codes from kFirstTileID up are registered ids; any other
// code gives null.
Tile* TileRootByCode(int32_t rootCode) {
    UIManager* ui = UIManager::GetSingleton();
    if (rootCode >= static_cast<int32_t>(MenuType::First) && rootCode <= static_cast<int32_t>(MenuType::Last)) {
        if (Menu* menu = Menu::GetByType(static_cast<uint32_t>(rootCode))) return menu->tile;
        return rootCode == kMenuUsingFallback && ui ? ui->hudReticleTile : nullptr;
    }
    if (rootCode == kStringsTile) return ui ? ui->stringsTile : nullptr;
    // The alternate active tile wins when it is set.
    if (rootCode == kActiveTile) return ui ? (ui->activeTileAlt ? ui->activeTileAlt : ui->activeTile) : nullptr;
    if (rootCode >= static_cast<int32_t>(TileSysManager::kFirstTileID))
        return TileSysManager::GetTileByID(static_cast<uint32_t>(rootCode));
    return nullptr;
}

bool TileExtractor::Extract(const char* text) {
    if (!text || !*text) return false;
    tokenizer->SetData(text);
    std::string path;
    // Only two tokens are read: the path, then an optional second token; any text after them is
    // not used.
    if (*operation == kSetString || *operation == kGetInfo) {
        tokenizer->NextToken(path);
        std::string second;
        if (tokenizer->NextToken(second) != Tokenizer::kEnd) (*operation == kSetString ? stringValue : nameFilter) = second;
    } else {
        path = tokenizer->GetData();
    }
    // The tokenizer is pointed at the path alone for the split that follows.
    tokenizer->SetData(path.c_str());
    // SplitLast takes the last component as traitName when there are two or more tokens. A single
    // token becomes the trait of the root itself. A path ending in a delimiter leaves traitName
    // empty and fails.
    if (*operation < kGetInfo) {
        tokenizer->SetDelimiters("\\/");
        if (tokenizer->GetTokenCount() >= 2) {
            tokenizer->SplitLast(traitName, componentPath);
        } else if (!tokenizer->EndsWithDelimiter()) {
            componentPath.assign(1, '\\');  // the root itself
            tokenizer->NextToken(traitName);
        }
        if (traitName.empty()) return false;
    } else {
        // Info and name operations take the whole path as the tile's path, with no trait.
        componentPath = path;
    }
    return GetTile() != nullptr;
}

// Each is resolved only while still unset, so later calls reuse it; a null root leaves tile null.
Tile* TileExtractor::GetTile() {
    if (!root) root = TileRootByCode(rootCode);
    if (!tile && root) tile = Utilities::GetTileByPath(root, componentPath.c_str());
    return tile;
}

// whichInfo 0 counts the children, or only those whose name matches nameFilter case-insensitively.
int32_t TileExtractor::GetInfo() {
    if (whichInfo == 0) {
        if (nameFilter.empty()) return static_cast<int32_t>(tile->children.m_uiCount);
        int32_t count = 0;
        for (auto* node = tile->children.m_pkHead; node; node = node->next)
            if (node->data && node->data->name.EqualsCI(nameFilter.c_str())) ++count;
        return count;
    }
    // A root tile has no siblings to be counted among.
    Tile* parent = tile->parent;
    if (!parent || parent->children.m_uiCount == 0) return 0;
    // Positive values count from the tail, negative ones from the head, and 1 or -1 count only
    // same-named siblings. For example, with siblings A,B,A and the tile being the last A: -1
    // gives 2, 1 gives 1 and -2 gives 3.
    const bool fromTail = whichInfo >= 1;
    const bool sameNameOnly = whichInfo == 1 || whichInfo == -1;
    int32_t counter = 0;
    for (auto* node = fromTail ? parent->children.m_pkTail : parent->children.m_pkHead; node;
         node = fromTail ? node->previous : node->next) {
        Tile* sibling = node->data;
        if (!sibling) continue;
        if (!sameNameOnly || sibling->name.EqualsStringCI(tile->name)) ++counter;
        if (sibling == tile) return counter;
    }
    // Reached only if the tile is not among its parent's children; returns the count of all
    // siblings that matched.
    return counter;
}

const char* TileExtractor::GetName() {
    // The path is rebuilt on every call, and the returned pointer stays valid until the next
    // GetName.
    resultPath = Utilities::GetTilePath(tile);
    if (whichInfo != 0) return resultPath.c_str();
    // A tile without a name answers the empty text.
    return tile->name.c_str() ? tile->name.c_str() : "";
}

}  // namespace ZEL
