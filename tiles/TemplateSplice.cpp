/*
 * Copies the items inside a source template's outermost tile into a destination template's item
 * list. SpliceCopies walks the source, skipping the outer tile start, the attributes right after
 * it and everything from its matching end on. Each copy goes on a node allocated from the
 * destination list and is held in a Chain without being linked. Only when every copy exists does
 * Chain::LinkAfter link the whole chain after the position in one step. If a copy or node cannot
 * be made, the chain's items and nodes are freed and the destination list is left as it was.
 */
#include "TemplateSplice.h"

#include "TemplateItem.h"

namespace ZEL::Tiles {
namespace {
using Node = Tile::Template::ItemNode;

// Copies made but not yet in a list, chained through their own nodes.
struct Chain {
    // head and tail bound the unlinked chain; count is added to the list's count once the chain is
    // linked.
    Node* head = nullptr;
    Node* tail = nullptr;
    uint32_t count = 0;

    // Both links of the node are set here whatever they held, so the chain always ends in a null
    // next.
    void Add(Node* node) {
        node->next = nullptr;
        node->previous = tail;
        if (tail)
            tail->next = node;
        else
            head = node;
        tail = node;
        ++count;
    }
    // Destroys each item and returns its node to the list that allocated it; next is read before
    // the node is freed, and the chain ends empty.
    void Free(NiTList<TemplateItem*>& list) {
        for (Node* node = head; node;) {
            Node* next = node->next;
            TemplateItem::Destroy(node->data);
            list.FreeNode(node);
            node = next;
        }
        *this = {};
    }
    // Inserts the whole chain between after and its successor, or at the head when after is null;
    // a null successor makes the chain's tail the list's tail. The chain must not be empty, since
    // head and tail are dereferenced. For example, list A,B with after A and chain X,Y becomes
    // A,X,Y,B, and the count grows by 2.
    void LinkAfter(NiTList<TemplateItem*>& list, Node* after) {
        Node* before = after ? after->next : list.m_pkHead;
        head->previous = after;
        tail->next = before;
        if (after)
            after->next = head;
        else
            list.m_pkHead = head;
        if (before)
            before->previous = tail;
        else
            list.m_pkTail = tail;
        list.m_uiCount += count;
    }
};
}  // namespace

SpliceResult SpliceCopies(Tile::Template* dest, const Tile::Template* source, Node* position) {
    Chain copies;
    // depth counts open tile starts: the outer tile is depth 1, so starts and ends of nested tiles
    // are copied.
    int depth = 0;
    bool outerAttributes = false;  // right after the outer tile's start
    for (Node* node = source ? source->items.Head() : nullptr; node; node = node->next) {
        const TemplateItem* item = node->data;
        if (!item) continue;
        // The outer start's attributes are recognised by value range (3001 to 3005); the first
        // item outside that range ends the run.
        if (outerAttributes && XMLCode::IsAttribute(item->value)) continue;
        outerAttributes = false;
        // Only the start that brings depth to 1 is dropped; ++depth runs only for tile starts
        // because of the short-circuit.
        if (item->kind == TemplateItem::kTileStart && ++depth == 1) {
            outerAttributes = true;
            continue;
        }
        // The end that brings depth back to 0 closes the outer tile, and nothing after it is
        // copied.
        if (item->kind == TemplateItem::kTileEnd && --depth == 0) break;
        TemplateItem* copy = TemplateItem::Copy(*item);
        Node* copyNode = copy ? dest->items.AllocateNode() : nullptr;  // the list's own slot 1
        if (!copyNode) {
            TemplateItem::Destroy(copy);
            copies.Free(dest->items);
            return {nullptr, nullptr, false};
        }
        copyNode->data = copy;
        copies.Add(copyNode);
    }
    // Nothing to copy still counts as success: first is null and dest is unchanged.
    if (!copies.head) return {nullptr, nullptr, true};
    Node* first = copies.head;
    Node* last = copies.tail;
    copies.LinkAfter(dest->items, position ? position : dest->items.Tail());
    return {first, last, true};
}

}  // namespace ZEL::Tiles

// Returns the first copy; if nothing was copied or the heap failed, returns the node after
// position, or null when position is null.
Tile::Template::ItemNode* Tile::Template::SpliceTemplate(Tile::Template* source, ItemNode* position) {
    ZEL::Tiles::SpliceResult result = ZEL::Tiles::SpliceCopies(this, source, position);
    if (result.first) return result.first;
    return position ? position->next : nullptr;
}
