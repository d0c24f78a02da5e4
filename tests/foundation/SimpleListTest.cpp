// The host's two-word list over the game's heap: sequences of operations as one
// table, each checked as the host reads the list (embedded node, then 8-byte
// host-heap nodes) with the heap watching for leaks and bad frees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/Heap.h"
#include "model/SimpleList.h"
#include "support/HeapCheckedTest.h"
#include "support/SimpleListView.h"

namespace {

// Three distinct addresses used as list items; only their identity matters.
int a, b, c;
int* const A = &a;
int* const B = &b;
int* const C = &c;

struct Op {
    // FailNextAllocation arms the heap so that its next allocation fails.
    enum Kind { PushFront, Append, Remove, RemoveAll, FailNextAllocation } kind;
    int* item = nullptr;
};
Op Push(int* item) { return {Op::PushFront, item}; }
Op Add(int* item) { return {Op::Append, item}; }
Op Drop(int* item) { return {Op::Remove, item}; }
const Op kClear{Op::RemoveAll};
const Op kNoNode{Op::FailNextAllocation};

struct Case {
    const char* name;
    std::vector<Op> ops;
    // Items are listed in list order, starting at the node embedded in the list.
    std::vector<int*> expected;  // from the embedded node on
};

const Case kCases[] = {
    {"push front a then b, append c", {Push(A), Push(B), Add(C)}, {B, A, C}},
    {"remove the embedded b: a moves in", {Push(A), Push(B), Add(C), Drop(B)}, {A, C}},
    {"then remove the last c", {Push(A), Push(B), Add(C), Drop(B), Drop(C)}, {A}},
    {"then remove a: empty", {Push(A), Push(B), Add(C), Drop(B), Drop(C), Drop(A)}, {}},
    {"remove a middle node", {Add(A), Add(B), Add(C), Drop(B)}, {A, C}},
    {"append to an empty list fills the embedded node", {Add(C)}, {C}},
    {"append keeps order", {Add(A), Add(B), Add(C)}, {A, B, C}},
    {"an item held twice loses its first occurrence only", {Add(A), Add(B), Add(A), Drop(A)}, {B, A}},
    {"twice held in further nodes", {Add(C), Add(A), Add(B), Add(A), Drop(A)}, {C, B, A}},
    {"remove an absent item changes nothing", {Add(A), Add(B), Drop(C)}, {A, B}},
    {"remove from an empty list", {Drop(A)}, {}},
    {"null items never enter", {Push(nullptr), Add(nullptr), Add(A), Push(nullptr), Add(nullptr)}, {A}},
    {"removing null removes nothing", {Add(A), Add(B), Drop(nullptr)}, {A, B}},
    {"remove all frees every node", {Add(A), Add(B), Add(C), kClear}, {}},
    {"a list emptied by remove all takes items again", {Add(A), Add(B), kClear, Push(C), Add(A)}, {C, A}},
    {"no node for push front: unchanged", {Add(A), kNoNode, Push(B)}, {A}},
    {"no node for append: unchanged", {Add(A), Add(B), kNoNode, Add(C)}, {A, B}},
    {"the first item needs no node, the second does", {kNoNode, Add(A), Push(B)}, {A}},
};

// The base supplies liveBefore_ and its heap checks for leaks and bad frees.
class SimpleListCases : public HeapCheckedTest {};

TEST_F(SimpleListCases, EachSequenceAsTheHostReadsIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Zero-initialized for each case, so every case starts from an empty list.
        SimpleList<int*> list{};
        for (const Op& op : c.ops) {
            switch (op.kind) {
                case Op::PushFront: list.PushFront(op.item); break;
                case Op::Append: list.Append(op.item); break;
                case Op::Remove: list.Remove(op.item); break;
                case Op::RemoveAll: list.RemoveAll(); break;
                case Op::FailNextAllocation: HostSim::Heap::FailNextAllocations(1); break;
            }
        }
        // Disarms any failure a case armed but did not use, so it cannot reach a later case.
        HostSim::Heap::FailNextAllocations(0);
        std::vector<uint32_t> expected;
        // The view reports each item as a 32-bit word, so the expected pointers are converted the
        // same way.
        for (int* item : c.expected) expected.push_back(reinterpret_cast<uint32_t>(item));
        EXPECT_EQ(SimpleListView::Items(&list), expected);
        // Example: {B, A, C} has B in the embedded node and A and C in two heap nodes, so two
        // blocks more than before.
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), liveBefore_ + (expected.empty() ? 0 : expected.size() - 1))
            << "one host-heap node per item after the first";
        // The list's own iterators must visit the same items as the view.
        std::vector<int*> walked(list.begin(), list.end());
        EXPECT_EQ(walked, c.expected);
        // RemoveAll must leave the embedded node empty, so the list can be reused and the heap
        // check balances.
        list.RemoveAll();
        EXPECT_EQ(list.first.item, nullptr);
        EXPECT_EQ(list.first.next, nullptr);
    }
}

}  // namespace
