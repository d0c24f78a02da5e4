/*
 * Makes, copies and frees template items on the host heap, where the host can free them later.
 * Placement new first empties every field, the text included, before the host's initializer or the
 * field copy fills the item. Destroy clears the text before it releases the block.
 */
#include "model/TemplateItem.h"

#include <new>

#include "host/GameAddresses.h"
#include "host/HostHeap.h"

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
    // An empty source text needs no copy; when Set fails, the block is freed and null is returned.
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
    // The negated test also catches NaN: 3e9f and NaN both give 0x80000000, while -2.7f truncates
    // to -2.
    if (!(value >= -2147483648.0f && value < 2147483648.0f)) return 0x80000000u;
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}
