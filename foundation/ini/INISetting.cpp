/*
 * Holds one typed value per setting and moves it to and from the INI file through the Windows
 * profile functions, always by way of its text form. Read passes the current text as the default,
 * so a missing key leaves the value as it was. String values own a new[] copy that is replaced on
 * each assignment and freed by the destructor.
 */
#include "ini/INISetting.h"

#include "ini/SettingsGroup.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZEL::INI {
namespace {

// The buffer size for a value's text in both directions; longer text is cut short by snprintf and
// by GetPrivateProfileStringA.
constexpr size_t kTextSize = 512;

// Unlike HostHeap::CopyString, this copy lives on the C++ heap and pairs with the delete[] calls
// below; null copies as "".
char* CopyText(const char* text) {
    if (!text) text = "";
    size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

}  // namespace

INISetting::INISetting(const char* section_, const char* key_, bool v, const char* description_)
    : section(section_), key(key_), description(description_ ? description_ : ""), type(kBool) {
    // Clears all four bytes first, so GetInt or GetHex on a bool setting reads exactly 0 or 1.
    value.u = 0;
    value.b = v ? 1 : 0;
}

INISetting::INISetting(const char* section_, const char* key_, int v, const char* description_)
    : section(section_), key(key_), description(description_ ? description_ : ""), type(kInt) {
    value.i = v;
}

INISetting::INISetting(const char* section_, const char* key_, const char* v, const char* description_)
    : section(section_), key(key_), description(description_ ? description_ : ""), type(kString) {
    value.s = CopyText(v);
}

// Delegates to the plain constructor, so the setting is fully built before the group records its
// address.
INISetting::INISetting(SettingsGroup& group, const char* section_, const char* key_, bool v, const char* description_)
    : INISetting(section_, key_, v, description_) {
    group.Add(this);
}

INISetting::INISetting(SettingsGroup& group, const char* section_, const char* key_, int v, const char* description_)
    : INISetting(section_, key_, v, description_) {
    group.Add(this);
}

INISetting::INISetting(SettingsGroup& group, const char* section_, const char* key_, const char* v,
                       const char* description_)
    : INISetting(section_, key_, v, description_) {
    group.Add(this);
}

INISetting::~INISetting() {
    if (type == kString) delete[] value.s;
}

void INISetting::SetStringValue(const char* text) {
    // Reached only for kString settings, where value.s holds the owned copy that is freed here.
    delete[] value.s;
    value.s = CopyText(text);
}

void INISetting::ValueToString(char* buffer, size_t size) const {
    if (!buffer || !size) return;
    switch (type) {
        case kBool: std::snprintf(buffer, size, "%d", value.b); break;
        case kInt: std::snprintf(buffer, size, "%d", value.i); break;
        // Hex is written as eight upper-case digits, so 255 becomes 000000FF.
        case kHex: std::snprintf(buffer, size, "%08X", value.u); break;
        case kFloat: std::snprintf(buffer, size, "%f", static_cast<double>(value.f)); break;
        case kString: std::snprintf(buffer, size, "%s", value.s); break;
        default: buffer[0] = 0; break;
    }
}

void INISetting::ValueFromString(const char* text) {
    if (!text) text = "";
    switch (type) {
        // Any nonzero decimal reads as true; text such as "true" parses as 0 and so reads as
        // false.
        case kBool: value.b = std::strtol(text, nullptr, 10) != 0; break;
        case kInt: value.i = static_cast<int32_t>(std::strtol(text, nullptr, 10)); break;
        case kHex: {
            // Only the first eight characters are parsed, so "123456789" reads as 0x12345678.
            char digits[9] = {};  // up to eight hexadecimal digits
            std::strncpy(digits, text, 8);
            value.u = static_cast<uint32_t>(std::strtoul(digits, nullptr, 16));
            break;
        }
        case kFloat: value.f = std::strtof(text, nullptr); break;
        case kString: SetStringValue(text); break;
        default: value.u = 0; break;
    }
}

bool INISetting::Read(const char* path) {
    char fallback[kTextSize];
    char result[kTextSize];
    ValueToString(fallback, sizeof fallback);
    // An absent key yields the current value's text, so the value stays.
    GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback, result, sizeof result, path);
    ValueFromString(result);
    return true;
}

void INISetting::Write(const char* path) const {
    char text[kTextSize];
    ValueToString(text, sizeof text);
    // The description rides in the key so that it lands as a comment line right
    // above the key line.
    std::string keyLine = description.empty() ? key : "; " + description + "\r\n" + key;
    WritePrivateProfileStringA(section.c_str(), keyLine.c_str(), text, path);
}

}  // namespace ZEL::INI
