#pragma once
// The other plugin's map of actor-value tokens in its editor module (a
// std::map<u32 actorValue, avToken*> of that module's own build), read by its raw
// offsets: never through our compiler's map, and never changed. A node may hold
// no token.
#include <cstddef>
#include <cstdint>

struct ActorValueToken;

namespace ZEL::Ovarix {

struct AVTokenNode {
    AVTokenNode* left;       // +0x00
    AVTokenNode* parent;     // +0x04
    AVTokenNode* right;      // +0x08
    uint32_t actorValue;     // +0x0C the key
    ActorValueToken* token;  // +0x10 the value
    uint8_t colour;          // +0x14
    uint8_t isHead;          // +0x15 non-zero for the head, which stands for every missing child
};
static_assert(offsetof(AVTokenNode, actorValue) == 0x0C);
static_assert(offsetof(AVTokenNode, token) == 0x10);
static_assert(offsetof(AVTokenNode, isHead) == 0x15);

struct AVTokenMap {
    // The nodes in ascending order of their actor values.
    class Iterator {
    public:
        explicit Iterator(const AVTokenNode* node) : node_(node) {}
        const AVTokenNode& operator*() const { return *node_; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        const AVTokenNode* node_;
    };
    Iterator begin() const { return Iterator(head->left); }  // the head's left is the smallest node
    Iterator end() const { return Iterator(head); }
    // The node of the actor value, or null: a search, nothing inserted.
    const AVTokenNode* Find(uint32_t actorValue) const;

    uint32_t unk00;
    AVTokenNode* head;  // +0x04 its parent is the root
    uint32_t size;      // +0x08
};
static_assert(offsetof(AVTokenMap, head) == 0x04);
static_assert(offsetof(AVTokenMap, size) == 0x08);

}  // namespace ZEL::Ovarix
