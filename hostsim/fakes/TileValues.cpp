// The simulated host's tile values: lookup and creation, numbers and texts, and
// operator chains that Update evaluates (copy, add, subtract).
#include <cstdlib>
#include <cstring>
#include <string>

#include "fakes/TileInternals.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"

namespace HostSim::Tiles {
using namespace Internal;

namespace Internal {
Value* FindValue(Tile* tile, uint32_t trait) {
    for (ListNode* node = tile->values.head; node; node = node->next) {
        auto* value = static_cast<Value*>(node->data);
        if (value && value->trait == trait) return value;
    }
    return nullptr;
}

Value* GetOrCreateValue(Tile* tile, uint32_t trait) {
    if (Value* value = FindValue(tile, trait)) return value;
    auto* value = static_cast<Value*>(HostFake_Heap_Allocate(sizeof(Value)));
    std::memset(value, 0, sizeof(Value));
    value->owner = tile;
    value->trait = static_cast<uint16_t>(trait);
    value->numeric = 1;
    auto* head = static_cast<Operator*>(HostFake_Heap_Allocate(sizeof(Operator)));
    std::memset(head, 0, sizeof(Operator));
    head->operand = value;
    value->operators = head;
    ListAppend(tile->values, value);
    return value;
}

void FreeOperatorsAfter(Operator* head) {
    Operator* node = head->next;
    head->next = nullptr;
    while (node) {
        Operator* next = node->next;
        if (node->kind == kTextOperand) HostFake_Heap_Free(node->operand);
        HostFake_Heap_Free(node);
        node = next;
    }
}

void ReleaseValue(Value* value) {
    if (!value) return;
    if (value->operators) {
        FreeOperatorsAfter(value->operators);
        HostFake_Heap_Free(value->operators);
    }
    ClearText(value->text);
    HostFake_Heap_Free(value);
}
}  // namespace Internal

namespace {
Operator* AppendOperator(Value* value) {
    Operator* last = value->operators;
    if (!last) return nullptr;
    while (last->next) last = last->next;
    auto* node = static_cast<Operator*>(HostFake_Heap_Allocate(sizeof(Operator)));
    std::memset(node, 0, sizeof(Operator));
    node->previous = last;
    last->next = node;
    return node;
}

struct Operand {
    bool numeric = true;
    float number = 0.0f;
    std::string text;
};

Operand Read(const Operator* op) {
    Operand result;
    switch (op->kind) {
        case kFloatOperand:
            std::memcpy(&result.number, &op->operand, sizeof(float));
            break;
        case kRefOperand:
            // A reference that resolved to no tile reads as nothing.
            if (Value* source = op->operand ? FindValue(static_cast<Tile*>(op->operand), op->refTrait) : nullptr) {
                result.numeric = source->numeric != 0;
                result.number = source->number;
                if (source->text.data) result.text = source->text.data;
            }
            break;
        default: {
            const char* text = static_cast<const char*>(op->operand);
            result.numeric = !op->isString;
            if (text) result.text = text;
            if (result.numeric) result.number = static_cast<float>(std::atof(result.text.c_str()));
            break;
        }
    }
    return result;
}
}  // namespace

}  // namespace HostSim::Tiles

using namespace HostSim::Tiles;
using namespace HostSim::Tiles::Internal;

namespace HostSim::Tiles::Internal {
// Tile::Value::SetString as the host runs it: the host code laid at its address
// (with its site), which ends in HostFake_TileValue_SetString below.
void SetStringThroughHost(Value* value, const char* text) {
    constexpr uint32_t kSetString = 0x58CA50;
    reinterpret_cast<void(__thiscall*)(Value*, const char*)>(kSetString)(value, text);
}
}  // namespace HostSim::Tiles::Internal

extern "C" {

Value* __thiscall HostFake_Tile_GetValue(Tile* tile, uint32_t trait) { return FindValue(tile, trait); }

Value* __thiscall HostFake_Tile_GetOrCreateValue(Tile* tile, uint32_t trait) { return GetOrCreateValue(tile, trait); }

float __thiscall HostFake_Tile_GetFloat(Tile* tile, uint32_t trait) {
    Value* value = FindValue(tile, trait);
    return value ? value->number : 0.0f;
}

void __thiscall HostFake_Tile_SetFloat(Tile* tile, uint32_t trait, float number) {
    Record({"SetFloat", tile, trait, {number, 0, 0}, {}});
    HostFake_TileValue_SetFloat(GetOrCreateValue(tile, trait), number);
}

const char* __thiscall HostFake_Tile_GetString(Tile* tile, uint32_t trait) {
    Value* value = FindValue(tile, trait);
    return value ? value->text.data : nullptr;
}

void __thiscall HostFake_Tile_SetString(Tile* tile, uint32_t trait, const char* text) {
    SetStringThroughHost(GetOrCreateValue(tile, trait), text);
}

void __thiscall HostFake_TileValue_SetFloat(Value* value, float number) {
    value->number = number;
    value->numeric = 1;
}

// A host string kept by host code: a host-heap copy of the text (none for "").
void __cdecl HostFake_String_Init(String* string, const char* text) {
    *string = String{};
    if (text && *text) SetText(*string, text);
}
void __cdecl HostFake_String_Release(String* string) { ClearText(*string); }

// The rest of Tile::Value::SetString, after the host code at 0x58CA50: the text it
// hands over (an empty one stands as the placeholder " ").
void __thiscall HostFake_TileValue_SetString(Value* value, const char* text) {
    bool empty = !text || !*text || std::strcmp(text, " ") == 0;
    SetText(value->text, empty ? " " : text);
    value->placeholder = empty ? 1 : 0;
    value->number = 0.0f;
    value->numeric = 0;
}

void __thiscall HostFake_TileValue_ClearOperators(Value* value) {
    Record({"ClearOperators", value, value->trait, {}, {}});
    if (value->operators) FreeOperatorsAfter(value->operators);
}

void __thiscall HostFake_TileValue_AddFloatOperator(Value* value, float operand, uint32_t opcode) {
    Operator* node = AppendOperator(value);
    if (!node) return;
    std::memcpy(&node->operand, &operand, sizeof(float));
    node->opcode = static_cast<uint16_t>(opcode);
    node->kind = kFloatOperand;
}

void __thiscall HostFake_TileValue_AddRefOperator(Value* value, Tile* source, uint32_t trait, uint32_t opcode) {
    Operator* node = AppendOperator(value);
    if (!node) return;
    node->operand = source;
    node->refTrait = trait;
    node->opcode = static_cast<uint16_t>(opcode);
    node->kind = kRefOperand;
}

// Evaluates the chain behind the head node from the value's current content;
// a value without operators keeps what it has.
void __thiscall HostFake_TileValue_Update(Value* value, bool notify) {
    Record({"Update", value, value->trait, {notify ? 1.0f : 0.0f, 0, 0}, {}});
    if (!value->operators || !value->operators->next) return;
    Operand result;
    result.numeric = value->numeric != 0;
    result.number = value->number;
    if (value->text.data) result.text = value->text.data;
    for (const Operator* op = value->operators->next; op; op = op->next) {
        Operand operand = Read(op);
        switch (op->opcode) {
            case TileOperator::Copy: result = operand; break;
            case TileOperator::Add: result.number += operand.number; break;
            case TileOperator::Subtract: result.number -= operand.number; break;
            default: break;
        }
    }
    if (result.numeric)
        HostFake_TileValue_SetFloat(value, result.number);
    else
        HostFake_TileValue_SetString(value, result.text.c_str());
}

}  // extern "C"

namespace HostSim::Tiles {

void SetValue(void* tile, uint32_t trait, float number) {
    HostFake_TileValue_SetFloat(GetOrCreateValue(static_cast<Tile*>(tile), trait), number);
}
void SetValue(void* tile, uint32_t trait, const char* text) {
    HostFake_TileValue_SetString(GetOrCreateValue(static_cast<Tile*>(tile), trait), text);
}
void* FindValue(void* tile, uint32_t trait) { return Internal::FindValue(static_cast<Tile*>(tile), trait); }
float FloatOf(void* tile, uint32_t trait) { return HostFake_Tile_GetFloat(static_cast<Tile*>(tile), trait); }
std::string TextOf(void* tile, uint32_t trait) {
    Value* value = Internal::FindValue(static_cast<Tile*>(tile), trait);
    return value && value->text.data ? value->text.data : "<none>";
}

}  // namespace HostSim::Tiles

namespace HostSim::Tiles {

void LayHostData() {
    static char placeholder[] = " ";
    auto* text = reinterpret_cast<String*>(0xA36430);  // the host's placeholder text
    *text = String{placeholder, 1, 2};
}

}  // namespace HostSim::Tiles
