/*
 * Builds host fonts through the host's constructor and derives a font's bare file name from its
 * stored path.
 */
#include "model/Font.h"

#include <cstring>

#include "host/GameAddresses.h"

Font* Font::Construct(void* memory, uint32_t id, const char* path, bool flag) {
    return Host::Font::Construct(static_cast<Font*>(memory), id, path, flag);
}

bool Font::GetBaseName(char* out, size_t size) const {
    if (!out || size == 0) return false;
    out[0] = 0;
    constexpr size_t kExtension = 4;  // ".fnt"
    size_t length = path ? std::strlen(path) : 0;
    if (length <= kExtension) return true;
    size_t end = length - kExtension;
    size_t start = end;
    while (start > 0 && path[start - 1] != '\\') --start;
    size_t n = end - start;
    if (n >= size) n = size - 1;  // never past the caller's buffer
    std::memcpy(out, path + start, n);
    out[n] = 0;
    return true;
}
