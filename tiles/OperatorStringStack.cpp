/*
 * Keeps the value's text at each open operator group on a host list of host-heap strings, newest
 * at the head. Push copies the value's text onto the stack held in the shared evaluation state and
 * empties the value. Pop moves the group's result into the pending operand and brings the saved
 * text back. A failed copy or node allocation abandons the whole evaluation.
 */
#include "OperatorStringStack.h"

#include "EvaluationState.h"

namespace ZEL::Tiles::Hooks {

const OperatorStringStack::Vtable OperatorStringStack::kVtable = {
    &Pointer::DeletingDestructorOf<OperatorStringStack>, &Pointer::AllocateNodeSlot, &Pointer::FreeNodeSlot};

OperatorStringStack::~OperatorStringStack() {
    // Set again to this class's table so the removal runs with this class's entries in place.
    vtable = &kVtable;
    RemoveAll();
    // Then the base classes' destructors put back their tables: the object ends on the base's.
}

bool OperatorStringStack::AddHead(BSStringT* text) {
    Node* node = AllocateNode();
    if (!node) return false;
    node->data = text;
    node->previous = nullptr;
    node->next = m_pkHead;
    (m_pkHead ? m_pkHead->previous : m_pkTail) = node;
    m_pkHead = node;
    ++m_uiCount;
    return true;
}

BSStringT* OperatorStringStack::RemoveHead() {
    Node* node = m_pkHead;
    if (!node) return nullptr;
    m_pkHead = node->next;
    (m_pkHead ? m_pkHead->previous : m_pkTail) = nullptr;
    BSStringT* text = node->data;
    FreeNode(node);
    --m_uiCount;
    return text;
}

void OperatorStringStack::Push(Tile::Value* value) {
    EvaluationState& state = Evaluation();
    if (!state.stack || !value) return;
    BSStringT* saved = CopyOf(value->text);
    if (!saved || !state.stack->AddHead(saved)) {
        FreeString(saved);
        AbandonEvaluation();
        return;
    }
    // The text is cleared only once its copy is on the stack.
    value->text.Clear();
}

bool OperatorStringStack::Pop(BSStringT* valueText) {
    EvaluationState& state = Evaluation();
    if (!state.stack || !valueText) return true;
    FreeString(state.pendingOperand);
    // Any earlier pending operand is freed first so only the newest group result is kept.
    state.pendingOperand = CopyOf(*valueText);
    if (!state.pendingOperand) {
        AbandonEvaluation();
        return true;
    }
    if (BSStringT* saved = state.stack->RemoveHead()) {
        valueText->AssignString(*saved);
        FreeString(saved);
    }
    return true;
}

}  // namespace ZEL::Tiles::Hooks
