// The simulated host's template owner: named templates kept in a list of
// (template, next) nodes whose first node sits inside the owner at +0x08.
#include <cstring>

#include "fakes/HostAddresses.h"
#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"

using namespace HostSim::Tiles::Internal;

extern "C" {

Template* __thiscall HostFake_TemplateOwner_FindTemplate(TemplateOwner* owner, const char* name) {
    for (TemplateNode* node = &owner->first; node; node = node->next)
        if (node->data && node->data->name.data && name && _stricmp(node->data->name.data, name) == 0)
            return node->data;
    return nullptr;
}

// The host's own: the template goes last, so the first of a name stays the one found.
void __thiscall HostFake_TemplateOwner_AddTemplate(TemplateOwner* owner, Template* templ) {
    if (!templ) return;
    templ->owner = owner;
    TemplateNode* last = &owner->first;
    if (last->data) {
        while (last->next) last = last->next;
        auto* node = static_cast<TemplateNode*>(HostFake_Heap_Allocate(sizeof(TemplateNode)));
        *node = {nullptr, nullptr};
        last->next = node;
        last = node;
    }
    last->data = templ;
}

// A new template goes into the owner's list through the host's function at its address.
Template* __thiscall HostFake_TemplateOwner_CreateTemplate(TemplateOwner* owner, const char* name) {
    auto* templ = static_cast<Template*>(HostFake_Heap_Allocate(sizeof(Template)));
    std::memset(templ, 0, sizeof(Template));
    SetText(templ->name, name);
    InitList(templ->items);
    reinterpret_cast<void(__thiscall*)(TemplateOwner*, Template*)>(HostAddress::TemplateOwner_AddTemplate)(owner, templ);
    return templ;
}

void __thiscall HostFake_TemplateItem_Init(TemplateItem* item, uint32_t kind, float value, const char* text, uint32_t code,
                                           uint32_t hostWord) {
    item->kind = kind;
    item->value = value;
    SetText(item->text, text);
    item->code = code;
    item->hostWord = hostWord;
}

}  // extern "C"

namespace HostSim::Tiles {

void* MakeTemplateOwner() {
    auto* owner = static_cast<TemplateOwner*>(HostFake_Heap_Allocate(sizeof(TemplateOwner)));
    std::memset(owner, 0, sizeof(TemplateOwner));
    return owner;
}

void FreeOwnedTemplates(void* ownerBlock) {
    auto* owner = static_cast<TemplateOwner*>(ownerBlock);
    TemplateNode* node = &owner->first;
    while (node) {
        TemplateNode* next = node->next;
        if (Template* templ = node->data) {
            FreeTemplateItems(templ);
            ClearText(templ->name);
            HostFake_Heap_Free(templ);
        }
        if (node != &owner->first) HostFake_Heap_Free(node);
        node = next;
    }
    owner->first = {nullptr, nullptr};
}

void DestroyTemplateOwner(void* owner) {
    FreeOwnedTemplates(owner);
    HostFake_Heap_Free(owner);
}

}  // namespace HostSim::Tiles
