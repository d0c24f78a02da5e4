#include "TemplateItem.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "XMLEntities.h"

// The dialect's reading of a text item: entities and numbers.

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional leading "-" before a digit, digits, and at most one "." with
// digits on both sides; the empty text counts too.
bool IsNumberText(const char* text, uint32_t length) {
    bool digitSeen = false, pointSeen = false;
    for (uint32_t i = 0; i < length; ++i) {
        const char c = text[i];
        const char next = i + 1 < length ? text[i + 1] : 0;
        if (IsDigit(c))
            digitSeen = true;
        else if (c == '.' && !pointSeen && digitSeen && IsDigit(next))
            pointSeen = true;
        else if (!(c == '-' && i == 0 && IsDigit(next)))
            return false;
    }
    return true;
}
}  // namespace

bool TemplateItem::ParseText() {
    // The stored length stops at 0xFFFF; GetLength measures longer texts.
    const uint32_t length = text.GetLength();
    const char* source = text.c_str();
    // Every entity begins with "&": a text without one is copied as it stands by
    // the decoding, so it is read as a number (or left) without that copy.
    if (source && std::memchr(source, '&', length)) {
        std::string decoded;
        if (XML::DecodeEntities(source, length, decoded)) {
            text.Set(decoded.c_str());
            return true;
        }
    }
    if (!IsNumberText(source, length)) return false;
    float parsed = 0.0f;
    if (source) std::sscanf(source, "%f", &parsed);
    value = parsed;
    code = Truncate(parsed);
    text.Clear();
    return true;
}
