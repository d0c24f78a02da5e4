#include "host/HostHeap.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/GameAddresses.h"

namespace HostHeap {

void* Allocate(uint32_t size) { return Host::At<void* __cdecl(uint32_t)>(Host::Heap::Allocate)(size); }

void Free(void* block) { Host::At<void __cdecl(void*)>(Host::Heap::Free)(block); }

char* CopyString(const char* text) {
    if (!text) text = "";
    size_t n = std::strlen(text);
    auto* copy = static_cast<char*>(Allocate(static_cast<uint32_t>(n + 1)));
    if (!copy) return nullptr;
    copy[n] = 0;
    if (n) std::memcpy(copy, text, n);
    return copy;
}

void Delete(void* block) { Free(block); }

}  // namespace HostHeap

namespace HostConsole {

void Print(const char* format, ...) {
    // The host's printer takes a variable argument list itself; hand it the text
    // already formatted, so nothing of ours depends on how it walks its arguments.
    char line[1024];
    va_list args;
    va_start(args, format);
    _vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    line[sizeof line - 1] = 0;
    Host::At<void __cdecl(const char*, ...)>(Host::Console::Print)("%s", line);
}

bool IsActive() { return Host::GlobalAt<uint8_t>(Host::Console::ModeByte) != 0; }

}  // namespace HostConsole
