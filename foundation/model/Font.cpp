#include "model/Font.h"

#include <cstring>

#include "host/GameAddresses.h"

FontManager* FontManager::GetSingleton() {
    return Host::At<FontManager* __cdecl()>(Host::FontManager::GetSingleton)();
}

Font* Font::Construct(void* memory, uint32_t id, const char* path, bool flag) {
    using Ctor = Font* __thiscall(void*, uint32_t, const char*, bool);
    return Host::At<Ctor>(Host::Font::Construct)(memory, id, path, flag);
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
