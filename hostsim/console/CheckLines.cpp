/*
 * Handles @tree and @heapcheck. @tree picks a root tile from the manager or from an open menu and
 * prints it depth first through Show: a tile's name and counts, then its values, then its
 * children. @heapcheck has Heap check its live blocks and prints only the errors not printed
 * before. It does this by keeping an index into Heap's error list across calls, and then prints
 * the totals.
 */
#include "console/CheckLines.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fakes/Heap.h"
#include "fakes/TileLayout.h"
#include "fakes/UI.h"

namespace HostSim::CheckLines {
namespace {
using Tiles::Layout::ListNode;
using Tiles::Layout::Tile;
using Tiles::Layout::Value;

// A text as one line: what cannot be printed as itself shows as \xNN.
std::string Printable(const char* text, size_t length) {
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Backslash and quote are escaped as well, so a text printed between quotes reads
        // unambiguously; a tab (0x09), for example, shows as \x09.
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string NameOf(const Tile* tile) {
    // The stored length drives Printable, so an embedded NUL shows as \x00 instead of cutting the
    // name short.
    if (!tile->name.data) return "(null)";
    return Printable(tile->name.data, tile->name.length);
}

// Deep trees are shown to a depth no menu file reaches; a cycle stops there too.
constexpr int kDepthLimit = 64;

void Show(const Tile* tile, int depth) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::printf("[tree] %s\"%s\" (%u children, %u values)\n", indent.c_str(), NameOf(tile).c_str(), tile->children.count,
                tile->values.count);
    for (const ListNode* node = tile->values.head; node; node = node->next) {
        const auto* value = static_cast<const Value*>(node->data);
        if (!value) continue;
        if (value->numeric)
            std::printf("[tree] %s  %u = %g\n", indent.c_str(), value->trait, value->number);
        else
            std::printf("[tree] %s  %u = \"%s\"\n", indent.c_str(), value->trait,
                        value->text.data ? Printable(value->text.data, value->text.length).c_str() : "(null)");
    }
    // At the limit the tile's own line and values are still printed; only its children are cut and
    // replaced by "...".
    if (depth >= kDepthLimit) {
        std::printf("[tree] %s  ...\n", indent.c_str());
        return;
    }
    for (const ListNode* node = tile->children.head; node; node = node->next)
        if (node->data) Show(static_cast<const Tile*>(node->data), depth + 1);
}

size_t g_errorsShown = 0;

void CheckHeap() {
    Heap::CheckLiveBlocks();
    const auto& errors = Heap::Errors();
    // g_errorsShown indexes the first error not yet printed; if the list is now shorter than that,
    // printing starts over from the first error.
    if (g_errorsShown > errors.size()) g_errorsShown = 0;  // the heap was reset
    for (; g_errorsShown < errors.size(); ++g_errorsShown)
        std::printf("[host] heap error: %s\n", errors[g_errorsShown].c_str());
    std::printf("[host] heap: %zu blocks, %u bytes, %zu errors, process heaps %s\n", Heap::LiveBlocks(),
                Heap::LiveBytes(), errors.size(), Heap::ProcessHeapsValid() ? "valid" : "damaged");
}

}  // namespace

bool Run(const std::vector<std::string>& words) {
    if (words[0] == "@heapcheck") {
        CheckHeap();
        return true;
    }
    if (words[0] != "@tree") return false;
    char* end = nullptr;
    // With any word count but two, root is -1 and end stays null, so the test below rejects the
    // line.
    const long root = words.size() == 2 ? std::strtol(words[1].c_str(), &end, 10) : -1;
    const Tile* tile = nullptr;
    // The whole word must be a decimal number, so "3x" fails. Roots 0 and 1 are tested before any
    // menu lookup, so they never reach UI::OpenMenuOf.
    if (words.size() == 2 && end && !*end) {
        if (root == 0) tile = static_cast<const Tile*>(UI::Manager().menuRoot);
        else if (root == 1) tile = static_cast<const Tile*>(UI::Manager().stringsTile);
        else if (void* menu = UI::OpenMenuOf(static_cast<uint32_t>(root)))
            tile = static_cast<const Tile*>(static_cast<UI::Layout::Menu*>(menu)->tile);
    }
    if (!tile) {
        std::printf("[console error] @tree ROOT (an open menu's type, 1 the strings tile, 0 the menu root)\n");
        return true;
    }
    Show(tile, 0);
    return true;
}

}  // namespace HostSim::CheckLines
