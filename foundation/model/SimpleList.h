#pragma once
// The host's two-word singly linked list. Its first node is embedded in the
// owner; further nodes are 8-byte blocks of the running host's heap, so the host
// can walk and free them as its own. An empty list holds item 0 in the embedded
// node, and a null item never stands in a list, so a walk ends at the first one.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "host/SubmoduleHeap.h"

template <typename T>
class SimpleList {
public:
    static_assert(sizeof(T) == 4, "the host keeps one word per item");

    struct Node {
        T item;      // +0x00
        Node* next;  // +0x04
    };

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = T;

        explicit Iterator(const Node* node) : node_(node && node->item ? node : nullptr) {}
        T operator*() const { return node_->item; }
        Iterator& operator++() {
            node_ = node_->next && node_->next->item ? node_->next : nullptr;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        const Node* node_;
    };

    Iterator begin() const { return Iterator(&first); }
    Iterator end() const { return Iterator(nullptr); }
    bool Empty() const { return !first.item; }
    bool Contains(T item) const {
        for (T held : *this)
            if (held == item) return true;
        return false;
    }

    // The item goes first. When the heap gives no node, the list stays as it was.
    void PushFront(T item) {
        if (!item) return;
        if (Empty()) {
            first.item = item;  // the next pointer is the embedded node's own
            return;
        }
        Node* node = NewNode(first.item, first.next);
        if (!node) return;
        first.item = item;
        first.next = node;
    }

    // The item goes last. When the heap gives no node, the list stays as it was.
    void Append(T item) {
        if (!item) return;
        if (Empty()) {
            first.item = item;
            return;
        }
        Node* node = NewNode(item, nullptr);
        if (!node) return;
        Node* last = &first;
        while (last->next) last = last->next;
        last->next = node;
    }

    // Only the first occurrence goes; an item the list does not hold changes nothing.
    void Remove(T item) {
        if (!item || Empty()) return;
        if (first.item == item) {
            Node* second = first.next;
            if (!second) {
                first.item = T{};
                return;
            }
            first = *second;
            SubmoduleHeap::Free(second);
            return;
        }
        for (Node* before = &first; before->next; before = before->next) {
            Node* node = before->next;
            if (node->item != item) continue;
            before->next = node->next;
            SubmoduleHeap::Free(node);
            return;
        }
    }

    // Frees every further node, first to last; the list ends empty.
    void RemoveAll() {
        for (Node* node = first.next; node;) {
            Node* next = node->next;
            SubmoduleHeap::Free(node);
            node = next;
        }
        first.item = T{};
        first.next = nullptr;
    }

    Node first;  // +0x00 the embedded node
private:
    static Node* NewNode(T item, Node* next) {
        auto* node = static_cast<Node*>(SubmoduleHeap::Allocate(sizeof(Node)));
        if (node) *node = Node{item, next};
        return node;
    }
};
static_assert(sizeof(SimpleList<void*>) == 8);
static_assert(offsetof(SimpleList<void*>::Node, next) == 0x04);
static_assert(sizeof(SimpleList<void*>::Node) == 8);
