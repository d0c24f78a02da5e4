/*
 * Implements the host string's edits on host-heap buffers, with Set as the only place that
 * allocates. Each edit that grows the text first calls Set with a larger minimum capacity and then
 * writes into the buffer Set left. Lengths of 65535 or more are stored as kLarge and recomputed
 * with strlen when asked. A string whose text becomes empty drops its buffer, so null stays the
 * single empty form.
 */
#include "model/BSStringT.h"

#include <cstring>
#include <string>

#include "host/HostHeap.h"

namespace {
// Clamps a length to 16 bits: 70000 becomes kLarge, while 12 stays 12.
uint16_t Stored(uint32_t n) { return n > BSStringT::kLarge ? BSStringT::kLarge : static_cast<uint16_t>(n); }
}  // namespace

BSStringT::BSStringT(const BSStringT& other) { Set(other.data, 0); }

bool BSStringT::Set(const char* src, uint32_t minCapacity) {
    if (!src) {
        Clear();
        return true;
    }
    uint32_t n = static_cast<uint32_t>(std::strlen(src));
    uint32_t need = n > minCapacity ? n : minCapacity;
    // An empty source with no capacity requested frees the buffer and reports false, since no
    // buffer is held afterwards.
    if (need == 0) {
        Clear();
        return false;
    }
    char* old = data;
    // A kLarge capacity hides the buffer's real size, so such a buffer is always replaced.
    if (need > capacity || capacity == kLarge) {
        data = static_cast<char*>(HostHeap::Allocate(need + 1));
        capacity = data ? Stored(need) : 0;
    }
    if (data) {
        std::memmove(data, src, n + 1);  // src may be this string's own text
        length = Stored(n);
    } else {
        length = capacity = 0;
    }
    // Freed after the copy, so src may point into the old buffer.
    if (old && old != data) HostHeap::Free(old);
    return data != nullptr;
}

BSStringT& BSStringT::Assign(const char* src) {
    Set(src, 0);
    return *this;
}

BSStringT& BSStringT::AssignString(const BSStringT& other) {
    Set(other.data, 0);
    return *this;
}

void BSStringT::Clear() {
    if (data) HostHeap::Free(data);
    data = nullptr;
    length = capacity = 0;
}

uint32_t BSStringT::GetLength() const {
    if (!data) return 0;
    return length == kLarge ? static_cast<uint32_t>(std::strlen(data)) : length;
}

bool BSStringT::ToLower() {
    if (!data) return true;
    for (char* p = data; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return true;
}

bool BSStringT::Erase(int pos, uint32_t count) {
    int len = static_cast<int>(GetLength());
    if (pos < 0) pos += len;
    if (!data || pos < 0 || pos >= len) return true;
    // On "abcdef", pos 2 with count 0 leaves "ab"; pos -2 with count 5 becomes pos 4, removable 2,
    // count 2, leaving "abcd".
    if (count == 0) {
        data[pos] = 0;
        length = Stored(static_cast<uint32_t>(pos));
    } else {
        uint32_t removable = static_cast<uint32_t>(len - pos);
        if (count > removable) count = removable;
        std::memmove(data + pos, data + pos + count, removable - count);
        data[len - count] = 0;
        length = Stored(len - count);
    }
    if (data && GetLength() == 0) Clear();
    return true;
}

bool BSStringT::InsertChar(int pos, char ch) {
    if (ch == 0) return false;
    int len = static_cast<int>(GetLength());
    if (pos < 0) pos += len;
    // On an empty string the character becomes the whole text, whatever the position.
    if (!data) {
        const char text[2] = {ch, 0};
        Set(text, 0);
        return true;
    }
    if (pos < 0 || pos > len) return false;
    // Set copies the text onto a buffer of at least len + 1 characters before the shift below.
    if (!Set(data, len + 1)) return false;  // growing failed: the string is empty now
    // Moves the tail and its terminator one step right; pos equal to len appends.
    std::memmove(data + pos + 1, data + pos, static_cast<size_t>(len - pos) + 1);
    data[pos] = ch;
    length = Stored(static_cast<uint32_t>(len) + 1);
    return true;
}

BSStringT& BSStringT::Append(const char* src) {
    if (!src) return *this;
    if (!data) {
        Set(src, 0);
        return *this;
    }
    // A source inside this string's own buffer would not survive the growth.
    std::string ownCopy;
    if (src >= data && src <= data + GetLength()) {
        ownCopy = src;
        src = ownCopy.c_str();
    }
    uint32_t current = GetLength();
    uint32_t total = static_cast<uint32_t>(std::strlen(src)) + current;
    // If growing fails, Set has already emptied the string, and the append is dropped.
    if (!Set(data, total)) return *this;
    std::memcpy(data + current, src, total - current + 1);
    length = Stored(total);
    return *this;
}

BSStringT& BSStringT::AppendString(const BSStringT& other) { return Append(other.data); }

bool BSStringT::EqualsCI(const char* other) const { return data && other && _stricmp(data, other) == 0; }

bool BSStringT::EqualsStringCI(const BSStringT& other) const { return EqualsCI(other.data); }

// Negative positions count back from the end, so -1 on "abc" points at 'c'.
char* BSStringT::CharAt(int pos) const {
    if (pos < 0) pos += static_cast<int>(GetLength());
    return data + pos;
}
