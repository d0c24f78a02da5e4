// The reader's tokens into template items: the dialect's user traits, named
// template definitions, tile starts with their attributes, values merged from
// open tag, text and close tag, references, and texts with entities and numbers.
#include "TemplateDefinitions.h"
#include "TemplateItem.h"
#include "log/ModuleLog.h"
#include "model/TemplateOwner.h"
#include "model/TileTemplate.h"

namespace {
using Item = TemplateItem;
using Node = Tile::Template::ItemNode;
namespace Definitions = ZEL::Tiles::TemplateDefinitions;

constexpr char kFunction[] = "Tile::Template::CreateItemEx";

Item* ItemOf(Node* node) { return node ? node->data : nullptr; }
bool Is(const Item* item, uint32_t kind) { return item && item->kind == kind; }
bool IsTileItem(const Item* item) { return Is(item, Item::kTileStart) || Is(item, Item::kAttribute); }
bool IsLaterAttribute(uint32_t kind) {
    return kind == XMLCode::AttributeID || kind == XMLCode::AttributeSrc || kind == XMLCode::AttributeTrait ||
           kind == XMLCode::AttributeDest;
}

// A node the list cannot make leaves the item with no owner: it is freed.
void Append(Tile::Template* templ, Item* item) {
    const uint32_t before = templ->items.Count();
    templ->items.AddTail(item);
    if (templ->items.Count() == before) Item::Destroy(item);
}
void DropTail(Tile::Template* templ) { Item::Destroy(templ->items.RemoveTail()); }

// The merged item takes over the text's buffer; the emptied source is freed next.
void TakeText(BSStringT& to, BSStringT& from) {
    to.Clear();
    to.data = from.data;
    to.length = from.length;
    to.capacity = from.capacity;
    from.data = nullptr;
    from.length = from.capacity = 0;
}

uint32_t CodeOf(const char* text, bool noLookup) {
    if (noLookup || !text) return 0;
    // A "_" name is a user trait, registered on first use.
    return text[0] == '_' ? Tile::GetOrAddUserTraitID(text, -1) : Tile::TraitNameToID(text);
}

// A name attribute right after a raw open tag: a template definition opens, or
// the tag becomes a tile start. False when the tag is neither (the item goes on).
bool TakeNameAfterOpenTag(Tile::Template* templ, Item* item, Item* last, const char* text) {
    TemplateOwner* owner = templ->owner;
    if (last->value == static_cast<float>(XMLCode::TemplateDefinition)) {
        if (Definitions::Open(owner)) {
            LOG(LogLevel::Warning, kFunction, "Cannot have nested template definitions in an XML file.");
        } else if (owner) {
            const char* name = text ? text : "";
            Tile::Template* definition = owner->FindTemplate(name);
            if (!definition) definition = owner->CreateTemplate(name);
            Definitions::Begin(owner, definition);
        }
        DropTail(templ);
        Item::Destroy(item);
        return true;
    }
    if (!XMLCode::StartsTile(last->value)) return false;
    last->kind = Item::kTileStart;
    item->kind = Item::kAttribute;
    item->value = static_cast<float>(XMLCode::AttributeName);
    Append(templ, item);
    return true;
}

// Open tag, text, and now the close tag (or any token of the same code): one value item.
void MergeValue(Tile::Template* templ, Item* open, Item* textItem, float v) {
    if (XMLCode::IsTrait(v)) {
        open->kind = Item::kTraitValue;
    } else if (XMLCode::IsAction(v)) {
        open->kind = Item::kActionValue;
    } else {
        open->kind = Item::kBadValue;
        LOG(LogLevel::Warning, kFunction, "Bad trait/action type (%.0f) in XML", v);
    }
    open->code = Item::Truncate(open->value);
    open->value = textItem->value;
    TakeText(open->text, textItem->text);
    DropTail(templ);
}

// An action's src and trait attributes, then its close tag: one reference item.
void MergeReference(Tile::Template* templ, Item* action, Item* src, Item* trait) {
    action->kind = Item::kActionReference;
    action->code = Item::Truncate(action->value);
    action->value = trait->value;
    TakeText(action->text, src->text);
    DropTail(templ);
    DropTail(templ);
}

void Classify(Item* item, float v) {
    if (item->kind == Item::kOpenTag) {
        if (XMLCode::IsTrait(v))
            item->kind = Item::kTraitOpen;
        else if (XMLCode::IsAction(v))
            item->kind = Item::kActionOpen;
    } else if (item->kind == Item::kCloseTag) {
        if (XMLCode::IsTrait(v))
            item->kind = Item::kTraitClose;
        else if (XMLCode::IsAction(v))
            item->kind = Item::kActionClose;
        else if (XMLCode::EndsTile(v))
            item->kind = Item::kTileEnd;
    }
}

void BuildItem(Tile::Template* templ, uint32_t tokenType, const char* text, uint32_t hostWord, bool noLookup) {
    // The reader sends every token to the template it reads into; inside a
    // definition the tokens belong to the template being defined.
    Tile::Template* open = Definitions::Open(templ->owner);
    if (open && open != templ) return BuildItem(open, tokenType, text, hostWord, noLookup);

    float v = static_cast<float>(CodeOf(text, noLookup));
    Item* item = Item::Create(tokenType, v, text, Item::Truncate(v), hostWord);
    if (!item) return;
    if (tokenType == Item::kText && v == 0.0f && item->ParseText()) v = item->value;

    Node* lastNode = templ->items.Tail();
    Item* l1 = ItemOf(lastNode);
    Item* l2 = ItemOf(lastNode ? lastNode->previous : nullptr);
    Item* l3 = ItemOf(lastNode && lastNode->previous ? lastNode->previous->previous : nullptr);

    if (item->kind == XMLCode::AttributeName && Is(l1, Item::kOpenTag)) {
        if (TakeNameAfterOpenTag(templ, item, l1, text)) return;
    } else if (IsLaterAttribute(item->kind) && IsTileItem(l1)) {
        // A name that is not a tile's first attribute is not taken here: it stays unclassified.
        item->value = static_cast<float>(item->kind);
        item->kind = Item::kAttribute;
        return Append(templ, item);
    }

    if (tokenType == Item::kCloseTag && v == static_cast<float>(XMLCode::TemplateDefinition)) {
        if (Definitions::Open(templ->owner))
            Definitions::End(templ->owner);
        else
            LOG(LogLevel::Warning, kFunction, "Closing tag for template definition does not match");
        return Item::Destroy(item);
    }
    if (Is(l1, Item::kText) && (Is(l2, Item::kTraitOpen) || Is(l2, Item::kActionOpen)) && l2->value == v) {
        MergeValue(templ, l2, l1, v);
        return Item::Destroy(item);
    }
    if (tokenType == Item::kCloseTag && Is(l1, XMLCode::AttributeTrait) && Is(l2, XMLCode::AttributeSrc) &&
        Is(l3, Item::kActionOpen) && l3->value == v) {
        MergeReference(templ, l3, l2, l1);
        return Item::Destroy(item);
    }
    Classify(item, v);
    Append(templ, item);
}

}  // namespace

void __thiscall Tile::Template::CreateItemEx(uint32_t tokenType, const char* text, uint32_t hostWord, bool noLookup) {
    try {
        BuildItem(this, tokenType, text, hostWord, noLookup);
    } catch (...) {
        // The host's reader goes on with the next token.
    }
}
