#pragma once
// The host's font object, as the extra fonts use it.
#include <cstddef>
#include <cstdint>

class Font {
public:
    static constexpr uint32_t kSize = 0x3C;  // what the host's constructor fills

    // Runs the host's constructor on host-heap memory of kSize bytes.
    static Font* Construct(void* memory, uint32_t id, const char* path, bool flag);
    // The file name of the font without folder and ".fnt", into out (size bytes);
    // a path no longer than its extension gives "".
    bool GetBaseName(char* out, size_t size) const;

    uint8_t loaded;       // +0x00
    uint8_t pad01[3];
    char* path;           // +0x04
    uint16_t id;          // +0x08
    uint8_t rest[kSize - 0x0A];
};
static_assert(offsetof(Font, path) == 0x04);
static_assert(offsetof(Font, id) == 0x08);
static_assert(sizeof(Font) == Font::kSize);
