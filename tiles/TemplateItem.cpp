#include "TemplateItem.h"

#include <cstdio>
#include <new>
#include <string>

#include "XMLEntities.h"
#include "host/GameAddresses.h"
#include "host/HostHeap.h"

// ---- Making and freeing items

TemplateItem* TemplateItem::Create(uint32_t kind, float value, const char* text, uint32_t code, uint32_t hostWord) {
    void* block = HostHeap::Allocate(sizeof(TemplateItem));
    if (!block) return nullptr;
    auto* item = new (block) TemplateItem{};  // the text empty before the host fills it
    item->Init(kind, value, text, code, hostWord);
    return item;
}

TemplateItem* TemplateItem::Copy(const TemplateItem& source) {
    void* block = HostHeap::Allocate(sizeof(TemplateItem));
    if (!block) return nullptr;
    auto* item = new (block) TemplateItem{};
    item->kind = source.kind;
    item->value = source.value;
    item->code = source.code;
    item->hostWord = source.hostWord;
    if (!source.text.IsEmpty() && !item->text.Set(source.text.c_str())) {
        HostHeap::Free(block);
        return nullptr;
    }
    return item;
}

void TemplateItem::Destroy(TemplateItem* item) {
    if (!item) return;
    item->text.Clear();
    HostHeap::Free(item);
}

void TemplateItem::Init(uint32_t kind, float value, const char* text, uint32_t code, uint32_t hostWord) {
    Host::TemplateItem::Init(this, kind, value, text, code, hostWord);
}

uint32_t TemplateItem::Truncate(float value) {
    if (!(value >= -2147483648.0f && value < 2147483648.0f)) return 0x80000000u;
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}

// ---- Texts: entities and numbers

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
    std::string decoded;
    if (XML::DecodeEntities(source, length, decoded)) {
        text.Set(decoded.c_str());
        return true;
    }
    if (!IsNumberText(source, length)) return false;
    float parsed = 0.0f;
    if (source) std::sscanf(source, "%f", &parsed);
    value = parsed;
    code = Truncate(parsed);
    text.Clear();
    return true;
}
