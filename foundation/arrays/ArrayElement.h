#pragma once
// One value of an array or string map as the extender reads it: a number, a form,
// a text or an array id, with its type. A string element owns its text, a
// host-heap block, as do the elements the extender hands back; copying copies
// the text into a block of its own, and destroying or overwriting the element
// frees it.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TESForm;

enum class ArrayElementType : uint8_t { Invalid = 0, Number = 1, Form = 2, String = 3, Array = 4 };

struct ArrayElement {
    union Value {
        double number;
        TESForm* form;
        char* text;  // host heap, owned
        uint32_t arrayID;
    };

    Value value{};                                   // +0x00 8 bytes
    ArrayElementType type = ArrayElementType::Invalid;  // +0x08
    uint8_t pad09[7] = {};

    ArrayElement() = default;  // invalid
    explicit ArrayElement(double number);
    explicit ArrayElement(TESForm* form);
    explicit ArrayElement(const char* text);  // a host-heap copy of the text
    static ArrayElement Array(uint32_t arrayID);
    ArrayElement(const ArrayElement& other);
    ArrayElement(ArrayElement&& other) noexcept;
    ArrayElement& operator=(const ArrayElement& other);
    ArrayElement& operator=(ArrayElement&& other) noexcept;
    ~ArrayElement();

    // Frees a string's text; the element is invalid afterwards.
    void Reset();
    // Hands a string's text over to the caller (null for any other type); the
    // element is invalid afterwards.
    char* ReleaseText();

private:
    void CopyFrom(const ArrayElement& other);  // into an invalid element
    void TakeFrom(ArrayElement& other);        // into an invalid element; other becomes invalid
};
static_assert(sizeof(ArrayElement) == 16);
static_assert(offsetof(ArrayElement, value) == 0x00);
static_assert(offsetof(ArrayElement, type) == 0x08);

// An array to hand over, in index order.
using ArrayElementVector = std::vector<ArrayElement>;
// A string map to hand over; [] of a new key inserts an invalid element.
using ArrayElementMap = std::map<std::string, ArrayElement>;
