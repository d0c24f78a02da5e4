/*
 * Resolves tiles and values from text paths by walking the children lists of the host's tiles
 * without changing them. GetTileByPath splits the path with the tokenizer and, for each component,
 * goes down by name, goes down by index when the component has a '#', or goes up one level for a
 * leading "..."; a step that finds nothing ends the walk with null. GetTileValueByPath treats the
 * last component as a trait name, and GetTilePath builds the reverse path upward.
 */
#include "model/TilePaths.h"

#include <cstdint>

#include "host/HostConstants.h"
#include "text/TilePathText.h"
#include "text/Tokenizer.h"

namespace Utilities {
namespace {

// A null name matches any child, which lets a bare "#N" count every child.
bool NameMatches(Tile* child, const char* name) { return !name || child->name.EqualsCI(name); }

}  // namespace

Tile* FindChildByName(Tile* parent, const char* name) {
    if (!parent || !name || !*name) return nullptr;
    for (auto* node = parent->children.m_pkHead; node; node = node->next)
        if (node->data && node->data->name.EqualsCI(name)) return node->data;
    return nullptr;
}

Tile* FindNthChild(Tile* parent, int n, const char* name) {
    if (!parent || n == 0 || parent->children.m_uiCount == 0) return nullptr;
    // A negative n counts from the head and a positive one from the tail. Example: n = -2 with
    // name "row" gives the second child named row from the head, and n = 1 gives the last matching
    // child.
    const bool fromHead = n < 0;
    // In 64 bits: the most negative N has no 32-bit magnitude.
    const int64_t wanted = fromHead ? -static_cast<int64_t>(n) : n;
    int64_t matches = 0;
    for (auto* node = fromHead ? parent->children.m_pkHead : parent->children.m_pkTail; node;
         node = fromHead ? node->next : node->previous) {
        // Null entries and non-matching names are skipped without being counted.
        if (!node->data || !NameMatches(node->data, name)) continue;
        if (++matches == wanted) return node->data;
    }
    return nullptr;
}

Tile* FindIndexedChild(Tile* parent, const char* component) {
    IndexedComponent index;
    if (!SplitIndexedComponent(component, index)) return nullptr;
    return FindNthChild(parent, index.n, index.anyName ? nullptr : index.name.c_str());
}

Tile* GetTileByPath(Tile* root, const char* path) {
    // A null or empty path names the root itself, even when the root is null.
    if (!path || !*path) return root;
    if (!root) return nullptr;
    Tokenizer tokens(path, kPathSeparators);
    Tile* tile = root;
    for (std::string token; tile && tokens.NextToken(token) != Tokenizer::kEnd;) {
        // A '#' anywhere marks an indexed component; moving up from the root gives a null parent,
        // which ends the walk.
        if (token.find('#') != std::string::npos)
            tile = FindIndexedChild(tile, token.c_str());
        else if (token.compare(0, 3, "...") == 0)
            tile = tile->parent;
        else
            tile = FindChildByName(tile, token.c_str());
    }
    return tile;
}

Tile::Value* GetTileValueByPath(Tile* root, const char* path) {
    if (!root) return nullptr;
    Tokenizer tokens(path, kPathSeparators);
    // remaining counts down so that the last token is read as a trait name. Example: "a\b\alpha"
    // goes to child a, then to b, then returns b's value for alpha.
    uint32_t remaining = tokens.GetTokenCount();
    Tile* tile = root;
    for (std::string token; tokens.NextToken(token) != Tokenizer::kEnd; --remaining) {
        if (remaining == 1) return tile->GetValueByTraitName(token.c_str());
        tile = FindChildByName(tile, token.c_str());
        if (!tile) return nullptr;
    }
    // This is reached only when the path yields no tokens.
    return nullptr;
}

std::string GetTilePath(Tile* tile) {
    if (!tile) return "";
    std::string path;
    // Recursion stops at a parent of the menu type or at the top, so that parent's name is left
    // out.
    if (tile->parent && tile->parent->GetTypeID() != TileType::Menu) path = GetTilePath(tile->parent) + "\\";
    // A tile without a name adds nothing of its own.
    if (const char* name = tile->name.c_str()) path += name;
    return path;
}

}  // namespace Utilities
