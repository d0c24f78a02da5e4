#pragma once
// The host's string: a host-heap buffer with 16-bit length and capacity. The host
// and the program free and replace each other's buffers, so every buffer comes
// from the host heap. No destructor: owners release a string with Clear.
#include <cstddef>
#include <cstdint>

class BSStringT {
public:
    BSStringT() = default;
    BSStringT(const BSStringT& other);
    BSStringT& operator=(const BSStringT&) = delete;

    // Replaces the text; true when a buffer is held afterwards (and for null).
    bool Set(const char* src, uint32_t minCapacity = 0);
    BSStringT& Assign(const char* src);
    BSStringT& AssignString(const BSStringT& other);
    void Clear();
    uint32_t GetLength() const;
    char* c_str() const { return data; }
    bool IsEmpty() const { return data == nullptr; }
    bool ToLower();
    // Positions below 0 count from the end; count 0 truncates at pos.
    bool Erase(int pos, uint32_t count);
    bool InsertChar(int pos, char ch);
    BSStringT& Append(const char* src);
    BSStringT& AppendString(const BSStringT& other);
    bool EqualsCI(const char* other) const;
    bool EqualsStringCI(const BSStringT& other) const;
    char* CharAt(int pos) const;

    static constexpr uint16_t kLarge = 0xFFFF;  // 65535 or more: not stored

    char* data = nullptr;   // +0x00 null: the empty string
    uint16_t length = 0;    // +0x04
    uint16_t capacity = 0;  // +0x06 the buffer holds capacity + 1 bytes
};
static_assert(sizeof(BSStringT) == 8);
static_assert(offsetof(BSStringT, length) == 4);
static_assert(offsetof(BSStringT, capacity) == 6);
