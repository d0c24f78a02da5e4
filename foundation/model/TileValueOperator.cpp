/*
 * Climbs the previous links to the chain's head, whose operand is the owning value.
 */
#include "model/TileValueOperator.h"

Tile::Value* Tile::Value::Operator::GetOwnerValue() {
    Operator* head = this;
    while (head->previous) head = head->previous;
    return static_cast<Value*>(head->operand);
}
