/*
 * Forwards the value's evaluating operations to the host and adds direct edits of its fields.
 * StoreString and Clear both keep the rule that an empty text is stored as the placeholder " "
 * with placeholder set. Clear then re-evaluates through Update, while StoreString only writes the
 * fields. AddStringOperator builds a node on the host heap and links it behind the chain's last
 * node before updating.
 */
#include "model/TileValue.h"

#include "host/GameAddresses.h"
#include "host/HostHeap.h"
#include "model/TileValueOperator.h"

// Host functions.

void Tile::Value::SetFloat(float number) { Host::TileValue::SetFloat(this, number); }

void Tile::Value::SetString(const char* text) { Host::TileValue::SetString(this, text); }

void Tile::Value::ClearOperators() { Host::TileValue::ClearOperators(this); }

void Tile::Value::Update(bool notify) { Host::TileValue::Update(this, notify); }

void Tile::Value::AddFloatOperator(float operand, uint32_t opcode) {
    Host::TileValue::AddFloatOperator(this, operand, opcode);
}

void Tile::Value::AddRefOperator(Tile* source, uint32_t traitID, uint32_t opcode) {
    Host::TileValue::AddRefOperator(this, source, traitID, opcode);
}

// The program's own.

const char* Tile::Value::GetString() { return numeric ? "" : text.c_str(); }

// A string value reads as 0; the stored number is not consulted.
float Tile::Value::GetFloat() { return numeric ? number : 0.0f; }

void Tile::Value::StoreString(const char* newText) {
    number = 0.0f;
    numeric = 0;
    bool empty = !newText || !*newText;
    // Example: StoreString("") stores " " with placeholder 1, while StoreString("a") stores "a"
    // with placeholder 0.
    text.Set(empty ? " " : newText, 0);
    placeholder = empty ? 1 : 0;
}

void Tile::Value::Clear(bool notify) {
    number = 0.0f;
    numeric = 0;
    text.Clear();
    text.Set(" ", 0);
    placeholder = 1;
    // Operators are dropped only when notifying; Update runs in both cases.
    if (notify) ClearOperators();
    Update(notify);
}

Tile::Value::Operator* Tile::Value::AddStringOperator(const char* operand, uint16_t opcode, bool isString) {
    // Operators hang behind the host's head node; a value without one has no
    // chain the host would evaluate, so nothing is added (and nothing changed).
    if (!operators) return nullptr;
    Operator* last = operators;
    while (last->next) last = last->next;

    auto* node = static_cast<Operator*>(HostHeap::Allocate(sizeof(Operator)));
    if (node) {
        node->previous = last;
        node->next = nullptr;
        // The operand is copied onto the host heap so the chain does not depend on the caller's
        // buffer; a null operand stays null.
        node->operand = operand ? HostHeap::CopyString(operand) : nullptr;
        node->opcode = opcode;
        node->isString = isString ? 1 : 0;
        node->pad = 0;
        node->zero[0] = node->zero[1] = 0;
        last->next = node;
    }
    // Update(false) runs whether or not a node was made.
    Update(false);
    return node;
}
