#pragma once
// One node of a tile value's operator chain, on the host heap. The chain's first
// node is the host's own head node, whose operand points back at the owning value.
#include <cstddef>
#include <cstdint>

#include "model/TileValue.h"

struct Tile::Value::Operator {
    // The value the chain belongs to, from the head node's operand.
    Value* GetOwnerValue();

    Operator* previous;  // +0x00
    Operator* next;      // +0x04
    void* operand;       // +0x08 head: the owning value; string operand: a host-heap copy
    uint16_t opcode;     // +0x0C
    uint8_t isString;    // +0x0E
    uint8_t pad;         // +0x0F
    uint32_t zero[2];    // +0x10, +0x14
};
static_assert(sizeof(Tile::Value::Operator) == 24);
static_assert(offsetof(Tile::Value::Operator, next) == 0x04);
static_assert(offsetof(Tile::Value::Operator, operand) == 0x08);
static_assert(offsetof(Tile::Value::Operator, opcode) == 0x0C);
static_assert(offsetof(Tile::Value::Operator, isString) == 0x0E);
static_assert(offsetof(Tile::Value::Operator, zero) == 0x10);
