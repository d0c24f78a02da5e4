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

// A reference operator leaves its source value's readers.
void LeaveReaders(Operator* node) {
    auto* source = static_cast<Value*>(node->operand);
    if (!source) return;
    if (!source->readers) return;
    for (Reader** link = &source->readers->next; *link; link = &(*link)->next)
        if ((*link)->node == node) {
            Reader* reader = *link;
            *link = reader->next;
            HostFake_Heap_Free(reader);
            break;
        }
}

void FreeOperatorsAfter(Operator* head) {
    Operator* node = head->next;
    head->next = nullptr;
    while (node) {
        Operator* next = node->next;
        if (node->kind == kRefOperand) LeaveReaders(node);
        FreeOperatorNode(node);
        node = next;
    }
}

void ReleaseValue(Value* value) {
    if (!value) return;
    // Its readers read nothing from now on.
    for (Reader* reader = value->readers; reader;) {
        Reader* next = reader->next;
        if (reader->node) reader->node->operand = nullptr;  // the head has none
        HostFake_Heap_Free(reader);
        reader = next;
    }
    value->readers = nullptr;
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

}  // namespace

}  // namespace HostSim::Tiles

using namespace HostSim::Tiles;
using namespace HostSim::Tiles::Internal;

namespace HostSim::Tiles::Internal {
// The host's operator-node release, laid at 0x589C10 with its site.
void FreeOperatorNode(Operator* node) {
    constexpr uint32_t kFreeOperator = 0x589C10;
    reinterpret_cast<void(__thiscall*)(Operator*)>(kFreeOperator)(node);
}

// Tile::Value::Update through the host code at its address.
void UpdateThroughHost(Value* value, bool notify) {
    constexpr uint32_t kUpdate = 0x58BEE0;
    reinterpret_cast<void(__thiscall*)(Value*, bool)>(kUpdate)(value, notify);
}

void TraitChanged(Value* value) {
    constexpr uint32_t kTraitChanged = 0x58B2F0;
    if (value && value->owner)
        reinterpret_cast<uint32_t(__thiscall*)(Tile*, uint32_t)>(kTraitChanged)(value->owner, value->trait);
}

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
    TraitChanged(value);
    UpdateReaders(value, false);
}

// A host string kept by host code: a host-heap copy of the text (none for "").
void __cdecl HostFake_String_Init(String* string, const char* text) {
    *string = String{};
    if (text && *text) SetText(*string, text);
}
void __cdecl HostFake_String_Release(String* string) { ClearText(*string); }

// The rest of Tile::Value::SetString, after the host code at 0x58CA50: the text it
// hands over, as it is (an empty one stays empty), and the placeholder flag as
// the code before it left it.
void __thiscall HostFake_TileValue_SetString(Value* value, const char* text) {
    SetText(value->text, text ? text : "");
    value->number = 0.0f;
    value->numeric = 0;
    TraitChanged(value);
    UpdateReaders(value, false);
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
    UpdateThroughHost(value, false);
}

// The operator reads the source tile's trait (a value made when the tile has
// none), and joins that value's readers. Adding an operator evaluates the value.
void __thiscall HostFake_TileValue_AddRefOperator(Value* value, Tile* source, uint32_t trait, uint32_t opcode) {
    Operator* node = AppendOperator(value);
    if (!node) return;
    Value* read = source ? GetOrCreateValue(source, trait) : nullptr;
    if (read && trait == HostSim::Tiles::kChildCountTrait) read->number = ChildCount(source);
    node->operand = read;
    node->opcode = static_cast<uint16_t>(opcode);
    node->kind = kRefOperand;
    if (read) {
        if (!read->readers) {
            read->readers = static_cast<Reader*>(HostFake_Heap_Allocate(sizeof(Reader)));
            std::memset(read->readers, 0, sizeof(Reader));
        }
        auto* reader = static_cast<Reader*>(HostFake_Heap_Allocate(sizeof(Reader)));
        std::memset(reader, 0, sizeof(Reader));
        reader->node = node;
        reader->next = read->readers->next;
        read->readers->next = reader;
    }
    UpdateThroughHost(value, false);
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
