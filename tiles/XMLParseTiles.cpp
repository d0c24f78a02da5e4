// Tiles from a read template's items: a tile for every tile start, named by its
// name attribute, with the content of the template its src attribute names
// spliced in before its own; dest is accepted and has no effect.
#include <vector>

#include "TemplateItem.h"
#include "TemplateSplice.h"
#include "host/GameAddresses.h"
#include "log/ModuleLog.h"
#include "model/Menu.h"
#include "model/TemplateOwner.h"
#include "model/TileTemplate.h"

namespace {
using Item = TemplateItem;
using Node = Tile::Template::ItemNode;

constexpr char kFunction[] = "Tile::XMLParseTilesEx";

// The copies one splice linked in, up to their last node. The templates whose
// copies a node lies in make a chain up to the template being built: a src
// naming one of them would splice without end.
struct SplicedRegion {
    Node* last;
    Tile::Template* source;
    int outer;  // the region the src attribute stood in, -1 for the template built
};

class Builder {
public:
    Builder(Tile* receiver, Tile::Template* templ)
        : receiver_(receiver), current_(receiver), templ_(templ) {}

    Tile* Run() {
        for (Node* node = templ_->items.Head(); node;) {
            Node* next = node->next;  // taken first: a splice may put copies after this node
            Item* item = node->data;
            const uint32_t kind = item ? item->kind : 0;
            if (kind == Item::kAttribute) {
                if (last_) {
                    Collect(item);
                    if (!next) return first_;  // the pending attributes are not applied
                    insertAfter_ = node;
                }
            } else {
                // Spliced copies come first; this node is handled when the walk comes back to it.
                if (Node* spliced = pending_ ? FinishAttributes() : nullptr) {
                    node = spliced;
                    continue;
                }
                if (kind == Item::kTileStart && !BuildTile(item)) {
                    LOG(LogLevel::Warning, kFunction, "Unable to create tile. Abort tile parsing.");
                    return nullptr;
                }
                if (kind == Item::kTileEnd) CloseTile();
            }
            while (!open_.empty() && regions_[open_.back()].last == node) open_.pop_back();
            node = next;
        }
        return first_;
    }

private:
    bool BuildTile(Item* item) {
        Tile* tile = Tile::CreateTile(current_, Item::Truncate(item->value));
        if (!tile) return false;
        tile->vtable->init(tile, current_, nullptr, 0);
        if (!item->text.IsEmpty()) tile->name.AssignString(item->text);
        item->code = reinterpret_cast<uint32_t>(tile);
        current_ = last_ = tile;
        if (!first_) first_ = tile;
        return true;
    }

    void CloseTile() {
        // Above the receiver there is nothing of this build to close.
        if (current_ == receiver_)
            LOG(LogLevel::Warning, kFunction, "Tile end without an open tile, skipping it....");
        else
            current_ = current_->parent;
    }

    // The first of each attribute wins.
    void Collect(Item* item) {
        pending_ = last_;
        if (item->value == static_cast<float>(XMLCode::AttributeName)) {
            if (name_)
                LOG(LogLevel::Warning, kFunction, "Attribute 'name' already used for tile, skipping it....");
            else
                name_ = item;
        } else if (item->value == static_cast<float>(XMLCode::AttributeSrc)) {
            if (src_) {
                LOG(LogLevel::Warning, kFunction, "Attribute 'src' already used for tile, skipping it....");
            } else {
                src_ = item;
                srcRegion_ = open_.empty() ? -1 : open_.back();
            }
        } else if (item->value == static_cast<float>(XMLCode::AttributeDest)) {
            if (dest_)
                LOG(LogLevel::Warning, kFunction, "Attribute 'dest' already used for tile, skipping it....");
            else
                dest_ = item;
        } else {
            const char* attribute = Tile::TraitIDToName(Item::Truncate(item->value));
            const char* text = item->text.c_str();
            LOG(LogLevel::Warning, kFunction, "Unknown attribute '%s=%s', skipping it....", attribute ? attribute : "",
                text ? text : "");
        }
    }

    // Names the pending tile and splices its src; the first copy when the walk
    // is to go through copies now.
    Node* FinishAttributes() {
        if (name_) pending_->name.AssignString(name_->text);
        Node* spliced = src_ ? SpliceSource(src_) : nullptr;
        pending_ = nullptr;
        name_ = src_ = dest_ = nullptr;
        srcRegion_ = -1;
        return spliced;
    }

    Node* SpliceSource(Item* src) {
        // An earlier build of this list left the copies after the attribute: build those.
        if (src->code == Item::kSrcResolved) return nullptr;
        const char* name = src->text.c_str();
        Tile::Template* source = name ? FindSource(name) : nullptr;
        if (!source) return nullptr;
        if (InChain(srcRegion_, source)) {
            LOG(LogLevel::Warning, kFunction, "Template '%s' includes itself, skipping it....", name);
            src->code = Item::kSrcResolved;
            return nullptr;
        }
        ZEL::Tiles::SpliceResult result = ZEL::Tiles::SpliceCopies(templ_, source, insertAfter_);
        if (!result.done) return nullptr;  // the heap failed: built without the template
        src->code = Item::kSrcResolved;
        if (!result.first) return nullptr;
        regions_.push_back({result.last, source, srcRegion_});
        open_.push_back(static_cast<int>(regions_.size()) - 1);
        return result.first;
    }

    // While the host's reader is reading this very template, the owner's own list;
    // otherwise the host's lookup.
    Tile::Template* FindSource(const char* name) {
        TemplateOwner* owner = templ_->owner;
        if (!owner) return nullptr;
        Tile::Template** reading = *Host::XMLReader::Current;
        if (reading && *reading == templ_) return reinterpret_cast<Menu*>(owner)->FindTemplate(name);
        return owner->FindTemplate(name);
    }

    // Whether source is the template of that region or of one around it, or the template built.
    bool InChain(int region, const Tile::Template* source) const {
        for (; region >= 0; region = regions_[region].outer)
            if (regions_[region].source == source) return true;
        return source == templ_;
    }

    Tile* const receiver_;
    Tile* current_;  // where the next tile is built
    Tile::Template* const templ_;
    Tile* first_ = nullptr;    // the result
    Tile* last_ = nullptr;     // the last tile built: attributes belong to it
    Tile* pending_ = nullptr;  // the tile whose attributes are collected
    Item* name_ = nullptr;
    Item* src_ = nullptr;
    Item* dest_ = nullptr;
    int srcRegion_ = -1;          // the region where the src attribute stood
    Node* insertAfter_ = nullptr; // the latest attribute's node
    // Every splice of this build, kept to its end so that a region an attribute
    // stood in is still there when the attribute is finished after the region.
    std::vector<SplicedRegion> regions_;
    std::vector<int> open_;  // the regions the walk is in, innermost last
};

}  // namespace

Tile* __thiscall Tile::XMLParseTilesEx(Template* templ) {
    if (!templ) return nullptr;
    try {
        return Builder(this, templ).Run();
    } catch (...) {
        return nullptr;  // the host sees a build that failed
    }
}
