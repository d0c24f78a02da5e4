#pragma once
// The host's font manager: one font slot per id, slot index id - 1. The host's
// own manager ends after its five fonts and a word of its own where id 6 would
// be; enlarged, it has slots up to id 31.
#include <cstddef>
#include <cstdint>

class Font;

class FontManager {
public:
    static constexpr uint32_t kFirstHostID = 1;
    static constexpr uint32_t kLastHostID = 5;
    static constexpr uint32_t kUnusedID = 6;  // the host's own word: never read or written as a font
    static constexpr uint32_t kFirstExtraID = 7;
    static constexpr uint32_t kLastID = 31;
    static constexpr uint32_t kEnlargedSize = kLastID * sizeof(Font*);  // 124 bytes

    // The host's manager, once the host has built it; null before.
    static FontManager* GetSingleton();

    // The slot of a font id (1..31, never 6); on a manager that is not enlarged,
    // only ids 1..5.
    Font*& Slot(uint32_t id) { return slots[id - 1]; }

    Font* slots[kLastID];  // +0x00 id 1, +0x04 id 2, ... +0x78 id 31
};
static_assert(offsetof(FontManager, slots) == 0x00);
static_assert(sizeof(FontManager) == FontManager::kEnlargedSize);
