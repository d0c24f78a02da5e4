#pragma once
// A fixture for code that works on host objects: the host image ready, and the
// host heap checked for leaks and bad frees when the test ends.
#include <gtest/gtest.h>

#include "fakes/Heap.h"
#include "image/HostImage.h"

class HeapCheckedTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        HostSim::Heap::Reset();
        liveBefore_ = HostSim::Heap::LiveBlocks();
    }
    void TearDown() override {
        EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), liveBefore_) << "a host-heap block leaked";
    }
    size_t liveBefore_ = 0;
};
