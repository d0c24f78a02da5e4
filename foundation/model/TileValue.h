#pragma once
// A tile's attribute: a number or a text under one trait id, optionally computed
// by a chain of operators (model/TileValueOperator.h). Host layout.
#include <cstddef>
#include <cstdint>

#include "model/BSStringT.h"
#include "model/Tile.h"

struct Tile::Value {
    struct Operator;
    // The host's record of a value that reads this one through an operator,
    // kept in a chain: the program only walks it.
    struct Reader {
        Operator* node;     // +0x00 the operator node of the reading value's chain
        uint8_t unk04[0x10];
        Reader* next;       // +0x14
    };

    // Host functions.
    void SetFloat(float number);
    void SetString(const char* text);
    void ClearOperators();
    void Update(bool notify);
    void AddFloatOperator(float operand, uint32_t opcode);
    void AddRefOperator(Tile* source, uint32_t traitID, uint32_t opcode);

    // The program's own.
    const char* GetString();  // "" for a number; null for an empty text
    float GetFloat();         // 0 for a string
    // Stores a text without re-evaluating; null or "" becomes the placeholder " ".
    void StoreString(const char* text);
    void Clear(bool notify);
    // Appends a string or number operator behind the chain's last node; null when
    // the node could not be made or the value has no head node to append to.
    Operator* AddStringOperator(const char* operand, uint16_t opcode, bool isString);

    Tile* owner;          // +0x00
    float number;         // +0x04
    BSStringT text;       // +0x08
    Operator* operators;  // +0x10 the head node, or null
    Reader* readers;      // +0x14 the host's: the first record stands for the chain, the readers follow it
    uint16_t traitID;     // +0x18
    uint8_t numeric;      // +0x1A 1: number, 0: string
    uint8_t placeholder;  // +0x1B 1: the text is the " " that stands for ""
};
static_assert(sizeof(Tile::Value) == 0x1C);
static_assert(offsetof(Tile::Value, number) == 0x04);
static_assert(offsetof(Tile::Value, text) == 0x08);
static_assert(offsetof(Tile::Value, operators) == 0x10);
static_assert(offsetof(Tile::Value, readers) == 0x14);
static_assert(offsetof(Tile::Value::Reader, next) == 0x14);
static_assert(offsetof(Tile::Value, traitID) == 0x18);
static_assert(offsetof(Tile::Value, numeric) == 0x1A);
static_assert(offsetof(Tile::Value, placeholder) == 0x1B);
