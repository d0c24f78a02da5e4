#pragma once
// Text evaluation beside the host's numeric one: a value's chain can carry text
// through copy and six string operators (append, prepend, cmp, incl, tostring,
// length), with a text accumulator per evaluation and per operator group.
#include <cstdint>

#include "model/TileValue.h"
#include "model/TileValueOperator.h"

struct TemplateItem;

namespace ZEL::Tiles::Hooks {

namespace StringOpcode {
constexpr uint32_t Append = 2028, Prepend = 2029, Cmp = 2030, Incl = 2031, ToString = 2032, Length = 2033;
}  // namespace StringOpcode

// A value's chain holds operators behind its head node.
bool HasOperators(const Tile::Value* value);
// The evaluation's start: its state made when the value has operators; when the
// host heap refuses any of it, nothing is kept and the value is the host's alone.
void BeginValueEvaluation(Tile::Value* value);
// The host's frame captured with the start (group list, result slot, operand number).
void CaptureHostFrame(void* groupList, float* resultSlot, float* operandNumber);
// True when the host's own evaluation of the operator is to be skipped.
bool SkipsHostEvaluation(uint32_t opcode);
void EvaluateStringOperator(Tile::Value* value, Tile::Value* source, Tile::Value::Operator* op, uint32_t opcode);
void LoadOperandString(Tile::Value* value, Tile::Value* source, Tile::Value::Operator* op);
// A numeric operator's number against the host's operand number: true when the
// new number is stored (it differs), the value's text then cleared.
bool StoreNumericResult(double compared, double next);
void FinishValueUpdate(Tile::Value* value);
void EndValueEvaluation(Tile::Value* value);
bool HasStringChanged(Tile::Value* value);
// An action template item becomes a string or a number operator of the tile's trait.
void AddItemOperator(Tile* tile, uint32_t trait, const TemplateItem* item);

}  // namespace ZEL::Tiles::Hooks
