// The heap buffer that Log grows when a text does not fit its frame: how large it
// may get, what is written once it stops growing, and that it is given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "log/LogTargets.h"
#include "log/OutputLog.h"

namespace {

// The log allocates its buffers with new[]; these count them for this process.
size_t g_liveArrays = 0;
size_t g_largestArray = 0;

void* AllocateArray(size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    ++g_liveArrays;
    if (size > g_largestArray) g_largestArray = size;
    return block;
}

void FreeArray(void* block) {
    if (!block) return;
    --g_liveArrays;
    std::free(block);
}

}  // namespace

void* operator new[](size_t size) { return AllocateArray(size); }
void operator delete[](void* block) noexcept { FreeArray(block); }
void operator delete[](void* block, size_t) noexcept { FreeArray(block); }

namespace {

constexpr size_t kCap = 64 * 1024;  // the largest buffer, its NUL included

struct StringTarget : OStreamTarget {
    std::ostringstream out;
    StringTarget() : OStreamTarget(&out) {}
};

// Text whose every position is told apart from its neighbours, so that a shifted
// or shortened copy shows.
std::string Patterned(size_t length) {
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 26) % 26);
    return text;
}

TEST(LogBuffer, GrowthStopsAtTheCapAndWritesWhatFitted) {
    const std::string longText = Patterned(100000);
    const std::string capText = Patterned(kCap - 1);
    struct Case {
        const char* name;
        const char* format;
        const char* argument;
        std::string line;  // what the target receives, without its newline
    } cases[] = {
        {"a width the formatter never fits below 70001", "%70000s", "", std::string(kCap - 1, ' ')},
        {"a long argument", "%s", longText.c_str(), longText.substr(0, kCap - 1)},
        {"a long argument after a prefix", "<%s>", longText.c_str(), "<" + longText.substr(0, kCap - 2)},
        {"exactly what the cap holds", "%s", capText.c_str(), capText},
        {"one more than the cap holds", "%s!", capText.c_str(), capText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputLog log;
        LogContext& top = log.TopContext();
        top.showLevel = top.showFunction = top.showTimestamp = false;
        StringTarget target;
        log.AddTarget(&target);
        const size_t liveBefore = g_liveArrays;
        g_largestArray = 0;
        EXPECT_EQ(log.Log(0x08, "F", c.format, c.argument), 0x08u);
        EXPECT_EQ(g_liveArrays, liveBefore) << "a buffer was not given back";
        EXPECT_LE(g_largestArray, kCap);
        const std::string written = target.out.str();
        ASSERT_EQ(written.size(), c.line.size() + 1);
        EXPECT_TRUE(written == c.line + "\n") << "first difference at "
                                              << std::mismatch(written.begin(), written.end(), c.line.begin(), c.line.end())
                                                         .first -
                                                     written.begin();
    }
}

}  // namespace
