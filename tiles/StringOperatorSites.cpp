// The string operators' handlers at their sites in the host's value update.
#include <cstring>

#include "StringOperators.h"
#include "EvaluationState.h"
#include "OperatorStringStack.h"
#include "TemplateItem.h"
#include "TileHookHandlers.h"
#include "host/HostHeap.h"
#include "host/GameAddresses.h"
#include "patch/RowHelpers.h"

namespace ZEL::Tiles::Hooks {
namespace {

using Patch::Reg;

// The host's frame of the value update, by byte offset from its ESP.
constexpr size_t kOpcode = 0x14, kOperandNumber = 0x1C, kNode = 0x28, kGroupList = 0x34, kSource = 0x44,
                 kValue = 0x50;
// Where the host goes on after an operator it did not evaluate itself.
constexpr uint32_t kNextOperator = Host::TileValue::NextOperator;

template <typename T>
T* At(const HookContext& context, size_t offset) {
    return reinterpret_cast<T*>(static_cast<uintptr_t>(context.Stack(offset / 4)));
}
Tile::Value* ValueOf(const HookContext& context) { return At<Tile::Value>(context, kValue); }

}  // namespace

void BeginValueEvaluationAtSite(HookContext& context) {
    Tile::Value* value = ValueOf(context);
    if (!HasOperators(value)) return;  // no operators: nothing is kept
    CaptureHostFrame(reinterpret_cast<void*>(context.SiteEsp() + kGroupList), Reg<float>(context.ebx),
                     &context.StackFloat(kOperandNumber / 4));
    BeginValueEvaluation(value);
}

void PushOperatorGroup(HookContext& context) { OperatorStringStack::Push(ValueOf(context)); }

void PopOperatorGroup(HookContext& context) {
    if (Tile::Value* value = ValueOf(context)) OperatorStringStack::Pop(&value->text);
}

void EvaluateStringOperatorAtSite(HookContext& context) {
    const uint32_t opcode = context.Stack(kOpcode / 4);
    EvaluateStringOperator(ValueOf(context), At<Tile::Value>(context, kSource),
                           At<Tile::Value::Operator>(context, kNode), opcode);
    if (!SkipsHostEvaluation(opcode)) return;
    context.PopX87();
    context.PopX87();
    context.next = kNextOperator;
}

void StoreNumericResultAtSite(HookContext& context) {
    const double compared = context.PopX87();
    const double next = context.PopX87();
    if (StoreNumericResult(compared, next)) *Reg<float>(context.ebx) = static_cast<float>(next);
}

void FinishValueUpdateAtSite(HookContext& context) { FinishValueUpdate(ValueOf(context)); }

void AddItemOperatorAtSite(HookContext& context) {
    AddItemOperator(Reg<Tile>(context.ebp), context.ebx, Reg<TemplateItem>(context.esi));
}

// The node itself goes through the host's own replayed code after this.
void FreeOperator(HookContext& context) {
    auto* node = Reg<Tile::Value::Operator>(context.eax);
    if (node->isString) HostHeap::Free(node->operand);
}

}  // namespace ZEL::Tiles::Hooks
