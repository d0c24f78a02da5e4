// The texture-path search without regard to case. It compares in place, so a
// path of any length matches as a short one does and nothing is copied: the
// answer is a pointer into the text the host gave.
#include "MenuHooks.h"

namespace ZEL::Menus::Hooks {
namespace {
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

const char* __cdecl StrStrNoCase(const char* text, const char* part) {
    if (!text || !part) return nullptr;
    for (const char* start = text;; ++start) {
        const char* t = start;
        const char* p = part;
        while (*p && Lower(*t) == Lower(*p)) ++t, ++p;
        if (!*p) return start;  // an empty part is found at once: the text itself
        if (!*start) return nullptr;
    }
}

}  // namespace ZEL::Menus::Hooks
