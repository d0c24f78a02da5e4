#pragma once
// The base of the host's doubly linked list (Gamebryo's NiTList) over pointer
// elements: the layout, the node format and the three virtual slots, all pure
// here. The host walks, grows and frees these lists itself, and every node lives
// on the host heap. The virtual table is built by hand: the host calls slot 0 as
// a scalar deleting destructor with a flags word, which a g++ virtual destructor
// is not.
#include <cstddef>
#include <cstdint>

namespace NiTypes {
// What the host's pure slots do: a pure slot reached is a broken object.
[[noreturn]] void PureSlotCalled();
// Keeps the stores a destructor makes: the compiler may drop stores into an object
// whose lifetime ends, but the host reads a destroyed, not freed object (slot 0
// without bit 0) and expects it emptied and on the base table.
inline void KeepStores(const void* object) { asm volatile("" : : "r"(object) : "memory"); }
}  // namespace NiTypes

template <typename T>
class NiTListBase {
public:
    struct Node {
        Node* next = nullptr;      // +0x00
        Node* previous = nullptr;  // +0x04
        T data{};                  // +0x08
    };
    // The host's table, one thiscall entry per slot.
    struct Vtable {
        void(__thiscall* deletingDestructor)(NiTListBase* self, uint32_t flags);  // slot 0
        Node*(__thiscall* allocateNode)(NiTListBase* self);                      // slot 1
        void(__thiscall* freeNode)(NiTListBase* self, Node* node);               // slot 2
    };

    NiTListBase() = default;
    NiTListBase(const NiTListBase&) = delete;
    NiTListBase& operator=(const NiTListBase&) = delete;
    ~NiTListBase() {
        vtable = &kVtable;
        NiTypes::KeepStores(this);
    }

    // Through the object's own table, as the host does: a host-owned list gets
    // the host's allocator, one of ours gets ours.
    Node* AllocateNode() { return vtable->allocateNode(this); }
    void FreeNode(Node* node) { vtable->freeNode(this, node); }

    void AddTail(const T& item) {
        Node* node = AllocateNode();
        if (!node) return;  // the host heap is not expected to fail; if it does, nothing is added
        node->data = item;
        node->next = nullptr;
        node->previous = m_pkTail;
        if (m_pkTail)
            m_pkTail->next = node;
        else
            m_pkHead = node;
        m_pkTail = node;
        ++m_uiCount;
    }

    // The pop of a stack kept at the tail; an empty list gives a null element
    // and stays as it is.
    T RemoveTail() {
        Node* node = m_pkTail;
        if (!node) return T{};
        m_pkTail = node->previous;
        if (m_pkTail)
            m_pkTail->next = nullptr;
        else
            m_pkHead = nullptr;
        T item = node->data;
        FreeNode(node);
        --m_uiCount;
        return item;
    }

    // Frees every node head to tail through slot 2 and leaves the list empty.
    void RemoveAll() {
        for (Node* node = m_pkHead; node;) {
            Node* next = node->next;
            FreeNode(node);
            node = next;
        }
        m_pkHead = m_pkTail = nullptr;
        m_uiCount = 0;
    }

    Node* Head() const { return m_pkHead; }
    Node* Tail() const { return m_pkTail; }
    uint32_t Count() const { return m_uiCount; }

    static const Vtable kVtable;  // all three slots pure

    const Vtable* vtable = &kVtable;  // +0x00
    Node* m_pkHead = nullptr;         // +0x04 first node
    Node* m_pkTail = nullptr;         // +0x08 last node
    uint32_t m_uiCount = 0;           // +0x0C

private:
    static void __thiscall PureDestructor(NiTListBase*, uint32_t) { NiTypes::PureSlotCalled(); }
    static Node* __thiscall PureAllocate(NiTListBase*) { NiTypes::PureSlotCalled(); }
    static void __thiscall PureFree(NiTListBase*, Node*) { NiTypes::PureSlotCalled(); }
};

template <typename T>
const typename NiTListBase<T>::Vtable NiTListBase<T>::kVtable = {&PureDestructor, &PureAllocate, &PureFree};

static_assert(sizeof(NiTListBase<void*>) == 16);
static_assert(sizeof(NiTListBase<void*>::Node) == 12);
static_assert(offsetof(NiTListBase<void*>::Node, previous) == 4);
static_assert(offsetof(NiTListBase<void*>::Node, data) == 8);
static_assert(sizeof(NiTListBase<void*>::Vtable) == 12);
static_assert(offsetof(NiTListBase<void*>, m_pkHead) == 0x04);
static_assert(offsetof(NiTListBase<void*>, m_pkTail) == 0x08);
static_assert(offsetof(NiTListBase<void*>, m_uiCount) == 0x0C);
