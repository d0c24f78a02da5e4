#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fakes/Console.h"
#include "fakes/Heap.h"
#include "host/HostConsole.h"
#include "host/HostHeap.h"
#include "image/HostImage.h"

namespace {

class HostServices : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        HostSim::Heap::Reset();
        HostSim::Console::Clear();
        HostSim::Console::SetEcho(false);
    }
};

TEST_F(HostServices, CopyStringAllocatesFromTheHostHeap) {
    size_t before = HostSim::Heap::LiveBlocks();
    struct Case {
        const char* text;
        const char* copy;
    } cases[] = {{nullptr, ""}, {"", ""}, {"Data\\Menus", "Data\\Menus"}};
    for (const Case& c : cases) {
        char* copy = HostHeap::CopyString(c.text);
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy, c.copy);
        EXPECT_TRUE(HostSim::Heap::IsLive(copy));
        EXPECT_EQ(HostSim::Heap::LiveBytes() >= std::strlen(c.copy) + 1, true);
        HostHeap::Free(copy);
        EXPECT_FALSE(HostSim::Heap::IsLive(copy));
    }
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), before);
    EXPECT_TRUE(HostSim::Heap::Errors().empty());
}

TEST_F(HostServices, HeapCatchesForeignAndDoubleFrees) {
    void* block = HostHeap::Allocate(16);
    HostHeap::Delete(block);
    HostHeap::Free(block);  // twice
    int own = 0;
    HostHeap::Free(&own);   // never the host's
    EXPECT_EQ(HostSim::Heap::Errors().size(), 2u);
    HostSim::Heap::FailNextAllocations(1);
    EXPECT_EQ(HostHeap::CopyString("x"), nullptr);
    char* copy = HostHeap::CopyString("x");
    EXPECT_NE(copy, nullptr);
    HostHeap::Free(copy);
}

TEST_F(HostServices, AFreedBlockIsPoisonedAndNotHandedOutAgainSoon) {
    auto* block = static_cast<uint32_t*>(HostHeap::Allocate(32));
    block[0] = 0x12345678;  // a pointer field the host might follow after the free
    HostHeap::Free(block);
    EXPECT_EQ(block[0], 0xDDDDDDDDu);  // unmapped for user code: following it faults
    std::vector<void*> later;
    for (int i = 0; i < 64; ++i) later.push_back(HostHeap::Allocate(32));
    for (void* other : later) EXPECT_NE(other, block);
    for (void* other : later) HostHeap::Free(other);
    EXPECT_TRUE(HostSim::Heap::Errors().empty());
    HostHeap::Free(block);
    ASSERT_EQ(HostSim::Heap::Errors().size(), 1u);
    EXPECT_EQ(HostSim::Heap::Errors()[0].find("double free"), 0u);
}

// A freed block stays in the heap's books while it is quarantined: none of the
// live counts may see it, and once it is handed back it is no block of the heap.
TEST_F(HostServices, AQuarantinedBlockIsInNoLiveCountAndLeavesTheBooksLater) {
    const size_t blocks = HostSim::Heap::LiveBlocks();
    const uint32_t bytes = HostSim::Heap::LiveBytes();
    void* freed = HostHeap::Allocate(40);
    void* kept = HostHeap::Allocate(24);
    HostHeap::Free(freed);
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks + 1);
    EXPECT_EQ(HostSim::Heap::LiveBytes(), bytes + 24);
    EXPECT_FALSE(HostSim::Heap::IsLive(freed));
    EXPECT_EQ(HostSim::Heap::SizeOf(freed), 0u);
    EXPECT_EQ(HostSim::Heap::SizeOf(kept), 24u);
    bool listed[2] = {false, false};
    for (const auto& [block, size] : HostSim::Heap::Live()) {
        listed[0] |= block == freed;
        listed[1] |= block == kept && size == 24;
    }
    EXPECT_FALSE(listed[0]);
    EXPECT_TRUE(listed[1]);
    EXPECT_EQ(HostSim::Heap::CheckLiveBlocks(), 0u);
    // Enough frees after it to push it out of the quarantine, of blocks too large
    // for the C heap to place where it stood (kept lies right behind it): a block
    // at its address again would be another block of the heap, not the freed one.
    for (int i = 0; i < 5000; ++i) HostHeap::Free(HostHeap::Allocate(1024));
    EXPECT_TRUE(HostSim::Heap::Errors().empty());
    HostHeap::Free(freed);
    ASSERT_EQ(HostSim::Heap::Errors().size(), 1u);
    EXPECT_EQ(HostSim::Heap::Errors()[0].find("free of a block the host heap does not own"), 0u);
    HostHeap::Free(kept);
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
}

TEST_F(HostServices, ConsolePrintsFormattedLinesAndReportsItsMode) {
    HostConsole::Print("GetFontLoaded >> %d", 1);
    HostConsole::Print("%s", "100% literal");
    ASSERT_EQ(HostSim::Console::Lines().size(), 2u);
    EXPECT_EQ(HostSim::Console::Lines()[0], "GetFontLoaded >> 1");
    EXPECT_EQ(HostSim::Console::Lines()[1], "100% literal");
    HostSim::Console::SetMode(false);
    EXPECT_FALSE(HostConsole::IsActive());
    HostSim::Console::SetMode(true);
    EXPECT_TRUE(HostConsole::IsActive());
    HostSim::Console::SetMode(false);
}

}  // namespace
