/*
 * Carries out ArrayElement's ownership rule: only a String element holds a host-heap block, which
 * the text constructor and copies duplicate, moves hand over, and Reset, the destructor and both
 * assignments free. Every other type is copied as raw union bytes.
 */
#include "arrays/ArrayElement.h"

#include "host/HostHeap.h"

ArrayElement::ArrayElement(double number) : type(ArrayElementType::Number) { value.number = number; }

ArrayElement::ArrayElement(TESForm* form) : type(ArrayElementType::Form) { value.form = form; }

ArrayElement::ArrayElement(const char* text) : type(ArrayElementType::String) { value.text = HostHeap::CopyString(text); }

// Starts from the invalid default, whose value{} zeroes all eight union bytes, so the four-byte id
// leaves the upper four at zero.
ArrayElement ArrayElement::Array(uint32_t arrayID) {
    ArrayElement element;
    element.type = ArrayElementType::Array;
    element.value.arrayID = arrayID;
    return element;
}

ArrayElement::ArrayElement(const ArrayElement& other) { CopyFrom(other); }

ArrayElement::ArrayElement(ArrayElement&& other) noexcept { TakeFrom(other); }

// Reset runs first so this element's old text is freed; the self-check keeps a = a from freeing
// the block it is about to copy.
ArrayElement& ArrayElement::operator=(const ArrayElement& other) {
    if (this != &other) {
        Reset();
        CopyFrom(other);
    }
    return *this;
}

ArrayElement& ArrayElement::operator=(ArrayElement&& other) noexcept {
    if (this != &other) {
        Reset();
        TakeFrom(other);
    }
    return *this;
}

void ArrayElement::CopyFrom(const ArrayElement& other) {
    type = other.type;
    if (type == ArrayElementType::String)
        value.text = HostHeap::CopyString(other.value.text);
    else
        value = other.value;
}

void ArrayElement::TakeFrom(ArrayElement& other) {
    value = other.value;
    type = other.type;
    // Emptying the source keeps its destructor from freeing the text that now belongs here.
    other.value = {};
    other.type = ArrayElementType::Invalid;
}

ArrayElement::~ArrayElement() { Reset(); }

void ArrayElement::Reset() {
    if (type == ArrayElementType::String && value.text) HostHeap::Free(value.text);
    value = {};
    type = ArrayElementType::Invalid;
}

char* ArrayElement::ReleaseText() {
    char* text = type == ArrayElementType::String ? value.text : nullptr;
    value = {};
    type = ArrayElementType::Invalid;
    return text;
}
