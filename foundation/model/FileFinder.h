#pragma once
// The host object that answers whether a file exists, loose or in an archive.
#include <cstddef>
#include <cstdint>

class FileFinder {
public:
    struct Vtable {
        void* slot0;
        // 1: (path, 0, 0, -1), non-zero when the file exists
        uint32_t(__thiscall* exists)(FileFinder* self, const char* path, uint32_t, uint32_t, int32_t);
    };

    // Through the host's one instance; false while there is none.
    static bool Exists(const char* path);

    const Vtable* vtable;  // +0x00
};
static_assert(offsetof(FileFinder::Vtable, exists) == 1 * 4);
