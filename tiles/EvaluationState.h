#pragma once
// What the string operators' handlers share during one value's evaluation, from
// its start (site 0x58BF92) to its end (0x58C85F); one set for the process.
#include <cstdint>

#include "model/BSStringT.h"
#include "model/TileValue.h"

namespace ZEL::Tiles::Hooks {

class OperatorStringStack;

enum class ResultKind : uint8_t { None = 0, Number = 1, String = 2 };


struct EvaluationState {
    OperatorStringStack* stack = nullptr;  // null outside an evaluation
    BSStringT* savedCopy = nullptr;        // host heap: the value's text at the start
    BSStringT* valueText = nullptr;        // the evaluated value's own text (value +8)
    BSStringT* workingText = nullptr;      // host heap: the operand text of the operator evaluated
    BSStringT* pendingOperand = nullptr;   // host heap or null: the text an ended group left
    ResultKind resultKind = ResultKind::None;
    // Captured at the start from the host's frame.
    void* groupList = nullptr;       // ESP+0x34
    float* resultSlot = nullptr;     // EBX
    float* operandNumber = nullptr;  // ESP+0x1C
};

EvaluationState& Evaluation();

// The host heap refused a text the string operators need: they leave the rest of
// this value to the host. The value's text is as it was at the start, and every
// text of the evaluation is freed; the host's frame stays captured for its numbers.
void AbandonEvaluation();

// Host-heap strings of the evaluation.
BSStringT* NewString(const char* text);
BSStringT* CopyOf(const BSStringT& text);
void FreeString(BSStringT* text);

}  // namespace ZEL::Tiles::Hooks
