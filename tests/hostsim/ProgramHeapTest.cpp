// The long run's measure of the program's own memory: a watched module's blocks of
// the C run time's heap counted while it holds them. Here the test's own EXE is the
// watched module, its imports of the allocators led through the counters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "extender/ProgramHeap.h"

namespace {

namespace PH = HostSim::ProgramHeap;

// Through a pointer the compiler cannot see through, so that no call is folded away.
void* (*volatile g_malloc)(size_t) = std::malloc;
void* (*volatile g_realloc)(void*, size_t) = std::realloc;
void (*volatile g_free)(void*) = std::free;

TEST(ProgramHeap, CountsWhatAWatchedModuleTakesUntilItGivesItBack) {
    void* before = g_malloc(10);  // taken before the watch: neither counted nor its release
    ASSERT_TRUE(PH::Watch(nullptr)) << "the test EXE imports the allocators";
    g_malloc = std::malloc;  // the import slot's value now, the counting one
    g_realloc = std::realloc;
    g_free = std::free;
    const size_t blocks = PH::LiveBlocks(), bytes = PH::LiveBytes();

    void* a = g_malloc(100);
    char* text = _strdup("seven!");
    EXPECT_EQ(PH::LiveBlocks(), blocks + 2);
    EXPECT_EQ(PH::LiveBytes(), bytes + 107);
    a = g_realloc(a, 4000);  // moved or not, it counts at its new size
    EXPECT_EQ(PH::LiveBytes(), bytes + 4007);
    g_free(before);
    EXPECT_EQ(PH::LiveBytes(), bytes + 4007);
    g_free(text);
    EXPECT_EQ(g_realloc(a, 0), nullptr);  // a realloc to nothing frees
    EXPECT_EQ(PH::LiveBlocks(), blocks);
    EXPECT_EQ(PH::LiveBytes(), bytes);
}

TEST(ProgramHeap, AModuleNotLoadedIsNotWatched) { EXPECT_FALSE(PH::Watch("NoSuchModule.dll")); }

}  // namespace
