// A fuzz program's entry: its tests, then each reader's inputs per second.
#include <gtest/gtest.h>

#include "fuzz/FuzzRun.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    FuzzRun::PrintThroughput();
    return result;
}
