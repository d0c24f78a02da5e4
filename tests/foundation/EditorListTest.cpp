// The host list in the editor: the same code takes its nodes from the editor's
// heap functions. The editor's image has nothing at the game's heap addresses,
// so a node asked of the game's heap would not come back.
#include <gtest/gtest.h>

#include <vector>

#include "model/SimpleList.h"
#include "support/HeapCheckedTest.h"
#include "support/SimpleListView.h"

namespace {

class EditorList : public HeapCheckedTest {};

TEST_F(EditorList, NodesComeFromAndGoBackToTheEditorsHeap) {
    int a, b, c;
    SimpleList<int*> list{};
    list.Append(&a);
    list.Append(&b);
    list.PushFront(&c);
    EXPECT_EQ(SimpleListView::Items(&list), (std::vector<uint32_t>{reinterpret_cast<uint32_t>(&c),
                                                                  reinterpret_cast<uint32_t>(&a),
                                                                  reinterpret_cast<uint32_t>(&b)}));
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), liveBefore_ + 2);
    list.Remove(&c);
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), liveBefore_ + 1);
    list.RemoveAll();
}

}  // namespace
