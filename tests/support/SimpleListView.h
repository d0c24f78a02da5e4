#pragma once
// A host list as the host reads it: the embedded node's two words, then each
// further node's, every further node a live block of the host heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "fakes/Heap.h"

namespace SimpleListView {

inline uint32_t Word(const void* at) {
    uint32_t word;
    std::memcpy(&word, at, 4);
    return word;
}

// The items from the embedded node on; an empty list (item 0) gives none. A
// further node that is not a live heap block, or a null item in one, fails.
inline std::vector<uint32_t> Items(const void* list) {
    std::vector<uint32_t> items;
    if (Word(list) == 0) return items;
    items.push_back(Word(list));
    for (uint32_t node = Word(static_cast<const char*>(list) + 4); node;) {
        const void* at = reinterpret_cast<const void*>(node);
        EXPECT_TRUE(HostSim::Heap::IsLive(at)) << "a node that is no live host-heap block";
        if (!HostSim::Heap::IsLive(at)) break;
        EXPECT_NE(Word(at), 0u) << "a null item in a further node";
        items.push_back(Word(at));
        node = Word(static_cast<const char*>(at) + 4);
    }
    return items;
}

}  // namespace SimpleListView
