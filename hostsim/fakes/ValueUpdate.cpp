// What the host code of Tile::Value::Update (0x58BEE0) calls: its list of
// numbers saved by open groups, an operand's source, the numeric operators, and
// the readers evaluated after a value changed.
#include <cstring>
#include <string>
#include <vector>

#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"

using namespace HostSim::Tiles;
using namespace HostSim::Tiles::Internal;

namespace {
// A value read by a chain that reads it again would be evaluated for ever.
constexpr int kReaderDepthLimit = 32;
int g_readerDepth = 0;

// What each evaluation under way started from: a value whose evaluation changes
// it goes through the host's handling of a changed trait.
struct Before {
    Value* value;
    float number;
    uint8_t numeric;
    std::string text;
};
std::vector<Before> g_evaluations;
std::string TextOf(const Value* value) { return value->text.data ? value->text.data : ""; }

void* Bits(float number) {
    void* bits = nullptr;
    std::memcpy(&bits, &number, sizeof(float));
    return bits;
}
float Number(void* bits) {
    float number;
    std::memcpy(&number, &bits, sizeof(float));
    return number;
}
using AllocateSlot = ListNode*(__thiscall*)(List*);
using FreeSlot = void(__thiscall*)(List*, ListNode*);
void FreeNode(List* list, ListNode* node) { reinterpret_cast<FreeSlot>(list->vtable[2])(list, node); }

ListNode* TakeHead(List* list) {
    ListNode* node = list->head;
    if (!node) return nullptr;
    list->head = node->next;
    (node->next ? node->next->previous : list->tail) = nullptr;
    --list->count;
    return node;
}
}  // namespace

namespace HostSim::Tiles {
void AddGroupMark(void* target, bool start, uint32_t code) {
    auto* value = static_cast<Value*>(target);
    Operator* last = value->operators;
    if (!last) return;
    while (last->next) last = last->next;
    auto* node = static_cast<Operator*>(HostFake_Heap_Allocate(sizeof(Operator)));
    std::memset(node, 0, sizeof(Operator));
    node->previous = last;
    last->next = node;
    node->kind = start ? kGroupStart : kGroupEnd;
    node->opcode = start ? 0 : static_cast<uint16_t>(code);
}
}  // namespace HostSim::Tiles

namespace HostSim::Tiles::Internal {
void UpdateReaders(Value* value, bool notify) {
    if (!value || g_readerDepth >= kReaderDepthLimit) return;
    ++g_readerDepth;
    for (Reader* reader = value->readers ? value->readers->next : nullptr; reader; reader = reader->next) {
        Operator* head = reader->node;
        if (!head) continue;
        while (head->previous) head = head->previous;
        if (auto* owner = static_cast<Value*>(head->operand)) UpdateThroughHost(owner, notify);
    }
    --g_readerDepth;
}
}  // namespace HostSim::Tiles::Internal

extern "C" {

void __cdecl HostFake_ValueUpdate_Begin(Value* value, bool notify) {
    Record({"Update", value, value->trait, {notify ? 1.0f : 0.0f, 0, 0}, {}});
    g_evaluations.push_back({value, value->number, value->numeric, TextOf(value)});
}

void __cdecl HostFake_ValueUpdate_End(Value* value, bool notify) {
    bool changed = false;
    for (size_t i = g_evaluations.size(); i-- > 0;) {
        if (g_evaluations[i].value != value) continue;
        const Before& before = g_evaluations[i];
        changed = std::memcmp(&before.number, &value->number, sizeof(float)) != 0 ||
                  before.numeric != value->numeric || before.text != TextOf(value);
        g_evaluations.resize(i);  // with any evaluation inside it that never ended
        break;
    }
    if (changed) TraitChanged(value);
    UpdateReaders(value, notify);
}

// The list lives in the host's frame; its nodes come from its own slots.
void __cdecl HostFake_NumberList_Init(List* list) { InitList(*list); }

void __thiscall HostFake_NumberList_Save(List* list, const float* number) {
    // Saved numbers stack at the head: the newest first.
    ListNode* node = reinterpret_cast<AllocateSlot>(list->vtable[1])(list);
    node->data = Bits(*number);
    node->previous = nullptr;
    node->next = list->head;
    (list->head ? list->head->previous : list->tail) = node;
    list->head = node;
    ++list->count;
}

void __thiscall HostFake_NumberList_DropHead(List* list) {
    if (ListNode* node = TakeHead(list)) FreeNode(list, node);
}

// Groups left open: their saved numbers go to the result in turn, the last one stays.
void __cdecl HostFake_NumberList_Drain(List* list, float* result) {
    while (ListNode* node = TakeHead(list)) {
        *result = Number(node->data);
        FreeNode(list, node);
    }
}

Value* __cdecl HostFake_ValueUpdate_Source(const Operator* node) { return static_cast<Value*>(node->operand); }

float __cdecl HostFake_ValueUpdate_NumberOf(const Value* value) { return value ? value->number : 0.0f; }

// The host's numeric operators; any other code leaves the number as it was.
float __cdecl HostFake_ValueUpdate_Operate(uint32_t opcode, float number, float operand) {
    switch (opcode) {
        case TileOperator::Copy: return operand;
        case TileOperator::Add: return number + operand;
        case TileOperator::Subtract: return number - operand;
        case HostSim::Tiles::kMultiply: return number * operand;
        case HostSim::Tiles::kEquals: return number == operand ? 2.0f : 1.0f;
        default: return number;
    }
}

}  // extern "C"
