/*
 * Checks NiTList<int*> as host code sees it: the raw layout of the list and its nodes, and removal
 * from the tail. It also calls the deleting destructor and the node allocate and free slots
 * through the object's table with __thiscall. Word and Ptr read raw 32-bit words at byte offsets,
 * and every node check goes through the simulated host heap's liveness tracking.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "support/HeapCheckedTest.h"
#include "NiTypes/NiTList.h"
#include "fakes/Heap.h"
#include "image/HostImage.h"

namespace {

// What a host that reads the list's offsets finds.
uint32_t Word(const void* object, size_t offset) {
    uint32_t w;
    // memcpy reads the word at any offset without depending on its alignment or type.
    std::memcpy(&w, static_cast<const char*>(object) + offset, 4);
    return w;
}
const void* Ptr(const void* object, size_t offset) { return reinterpret_cast<const void*>(Word(object, offset)); }

using List = NiTList<int*>;
using Node = List::Node;

// The host calls slots by index on the table the object's first word points at.
void* Slot(const void* object, int index) { return reinterpret_cast<void* const*>(Word(object, 0))[index]; }
void CallDeleting(void* list, uint32_t flags) {
    // Slot 0 is the deleting destructor and takes the flags; slot 1 allocates a node and slot 2
    // frees one, all with the list in ECX.
    reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(Slot(list, 0))(list, flags);
}
void* CallAllocate(void* list) { return reinterpret_cast<void*(__thiscall*)(void*)>(Slot(list, 1))(list); }
void CallFree(void* list, void* node) { reinterpret_cast<void(__thiscall*)(void*, void*)>(Slot(list, 2))(list, node); }

class NiTListTest : public HeapCheckedTest {
protected:
    int a = 1, b = 2, c = 3;
};

TEST_F(NiTListTest, AddTailLinksNodesAsTheHostReadsThem) {
    List list;
    EXPECT_EQ(Ptr(&list, 0), &List::kVtable);
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);

    // The list has its table at 0, head at 4, tail at 8 and count at 12. Each node has next at 0,
    // previous at 4 and the element at 8.
    const void* first = Ptr(&list, 4);
    const void* last = Ptr(&list, 8);
    EXPECT_EQ(Word(&list, 12), 3u);
    const void* middle = Ptr(first, 0);
    EXPECT_EQ(Ptr(first, 4), nullptr);
    EXPECT_EQ(Ptr(first, 8), &a);
    EXPECT_EQ(Ptr(middle, 4), first);
    EXPECT_EQ(Ptr(middle, 8), &b);
    EXPECT_EQ(Ptr(middle, 0), last);
    EXPECT_EQ(Ptr(last, 4), middle);
    EXPECT_EQ(Ptr(last, 0), nullptr);
    EXPECT_EQ(Ptr(last, 8), &c);
    // Nodes are allocated from the simulated host heap.
    for (const void* node : {first, middle, last}) EXPECT_TRUE(HostSim::Heap::IsLive(node));
}

TEST_F(NiTListTest, RemoveTailPopsInReverseAndEmptiesCleanly) {
    List list;
    list.AddTail(&a);
    list.AddTail(&b);
    const void* first = list.m_pkHead;
    // RemoveTail returns the element and unlinks its node, so the remaining node becomes both head
    // and tail.
    EXPECT_EQ(list.RemoveTail(), &b);
    EXPECT_EQ(list.m_pkTail, first);
    EXPECT_EQ(list.m_pkHead, first);
    EXPECT_EQ(Ptr(first, 0), nullptr) << "the new tail keeps a next link";
    EXPECT_EQ(list.m_uiCount, 1u);

    EXPECT_EQ(list.RemoveTail(), &a);  // the one element
    EXPECT_EQ(list.m_pkHead, nullptr);
    EXPECT_EQ(list.m_pkTail, nullptr);
    EXPECT_EQ(list.m_uiCount, 0u);
    EXPECT_FALSE(HostSim::Heap::IsLive(first));
}

TEST_F(NiTListTest, RemoveTailOnAnEmptyListGivesNullAndChangesNothing) {
    List list;
    uint32_t live = HostSim::Heap::LiveBlocks();
    // An empty list yields nullptr and allocates or frees nothing.
    EXPECT_EQ(list.RemoveTail(), nullptr);
    EXPECT_EQ(list.m_pkHead, nullptr);
    EXPECT_EQ(list.m_pkTail, nullptr);
    EXPECT_EQ(list.m_uiCount, 0u);
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), live);
}

TEST_F(NiTListTest, NodeSlotsCalledThroughTheTable) {
    struct Case {
        const char* what;
        const void* table;
    } cases[] = {{"NiTList", &List::kVtable}, {"NiTPointerListBase", &NiTPointerListBase<int*>::kVtable}};
    for (const Case& c : cases) {
        List list;
        // The allocate and free slots are taken from each table in turn; the list's own table is
        // put back before the list goes out of scope.
        list.vtable = static_cast<const List::Vtable*>(c.table);
        uint32_t bytes = HostSim::Heap::LiveBytes();
        void* node = CallAllocate(&list);
        ASSERT_NE(node, nullptr) << c.what;
        EXPECT_TRUE(HostSim::Heap::IsLive(node));
        // A node is 12 bytes: next, previous and element.
        EXPECT_EQ(HostSim::Heap::LiveBytes() - bytes, 12u) << c.what;
        CallFree(&list, node);
        EXPECT_FALSE(HostSim::Heap::IsLive(node)) << c.what;
        list.vtable = &List::kVtable;
    }
}

TEST_F(NiTListTest, DeletingDestructorSlotFreesNodesAndTheObjectOnlyWithBitZero) {
    // Bit 0 of the flags decides whether the object's memory is freed too; the nodes are freed
    // either way.
    for (uint32_t flags : {0u, 1u}) {
        auto* list = new List;  // the host heap: the host may free it
        ASSERT_TRUE(HostSim::Heap::IsLive(list));
        list->AddTail(&a);
        list->AddTail(&b);
        const void* first = list->m_pkHead;
        const void* second = list->m_pkTail;
        CallDeleting(list, flags);
        EXPECT_FALSE(HostSim::Heap::IsLive(first));
        EXPECT_FALSE(HostSim::Heap::IsLive(second));
        EXPECT_EQ(HostSim::Heap::IsLive(list), flags == 0) << "flags " << flags;
        if (flags == 0) {
            // Destroyed but kept: empty, and back on the pure base table.
            EXPECT_EQ(Ptr(list, 0), &NiTListBase<int*>::kVtable);
            EXPECT_EQ(Word(list, 4) | Word(list, 8) | Word(list, 12), 0u);
            // Flags 0 left the memory allocated, so it is freed by hand here.
            HostHeap::Free(list);
        }
    }
}

TEST_F(NiTListTest, AListOnTheStackReleasesItsNodes) {
    const void* node;
    {
        NiTList<void*> list;
        list.AddTail(&a);
        node = list.m_pkHead;
    }
    EXPECT_FALSE(HostSim::Heap::IsLive(node));
}

TEST_F(NiTListTest, AFailedNodeAllocationAddsNothing) {
    List list;
    HostSim::Heap::FailNextAllocations(1);
    list.AddTail(&a);
    EXPECT_EQ(list.m_uiCount, 0u);
    EXPECT_EQ(list.m_pkHead, nullptr);
    // After the failed allocation the list is still empty and usable: the next AddTail works.
    list.AddTail(&b);
    EXPECT_EQ(list.RemoveTail(), &b);
}

}  // namespace
