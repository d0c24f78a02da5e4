#pragma once
// The host's pointer list: its slots allocate and free nodes on the host heap.
#include <cstddef>
#include <cstdint>
#include <new>

#include "NiTypes/NiTListBase.h"
#include "host/HostHeap.h"

template <typename T>
class NiTPointerListBase : public NiTListBase<T> {
    using Base = NiTListBase<T>;

public:
    using Node = typename Base::Node;
    using Vtable = typename Base::Vtable;

    NiTPointerListBase() { this->vtable = &kVtable; }
    ~NiTPointerListBase() {
        this->vtable = &kVtable;
        this->RemoveAll();
    }

    // The slots' functions, shared by this class's table and NiTList's.
    static Node* __thiscall AllocateNodeSlot(Base*) {
        void* block = HostHeap::Allocate(sizeof(Node));
        return block ? new (block) Node{} : nullptr;
    }
    static void __thiscall FreeNodeSlot(Base*, Node* node) {
        if (!node) return;
        node->data = T{};
        HostHeap::Free(node);
    }

    // noexcept: a new-expression then checks for null and constructs nothing.
    static void* operator new(size_t size) noexcept { return HostHeap::Allocate(static_cast<uint32_t>(size)); }
    static void operator delete(void* block) { HostHeap::Delete(block); }

    // Slot 0 of a list class's table: that class's destructor, then the host
    // heap gets the object back when bit 0 of the flags is set.
    template <typename List>
    static void __thiscall DeletingDestructorOf(Base* self, uint32_t flags) {
        auto* list = static_cast<List*>(self);
        list->~List();
        if (flags & 1) HostHeap::Free(list);
    }

    static const Vtable kVtable;
};

template <typename T>
const typename NiTPointerListBase<T>::Vtable NiTPointerListBase<T>::kVtable = {
    &DeletingDestructorOf<NiTPointerListBase>, &AllocateNodeSlot, &FreeNodeSlot};

static_assert(sizeof(NiTPointerListBase<void*>) == 16);
