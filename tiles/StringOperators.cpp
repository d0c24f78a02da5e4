/*
 * Runs a text evaluation beside the host's numeric one, all through one shared EvaluationState, so
 * one value is evaluated at a time. A value update runs in this order: CaptureHostFrame and
 * BeginValueEvaluation, then EvaluateStringOperator per operator with group Push and Pop,
 * StoreNumericResult for numeric results, and finally FinishValueUpdate. FinishValueUpdate puts
 * back leftover texts, sets change flags and marks, then calls EndValueEvaluation. Strings live on
 * the host heap through NewString and FreeString. An allocation failure goes to AbandonEvaluation,
 * which puts the value's first text back and leaves the rest to the host.
 */
#include "StringOperators.h"

#include <cstring>
#include <new>
#include <utility>

#include "EvaluationState.h"
#include "NumberFormat.h"
#include "OperatorStringStack.h"
#include "TemplateItem.h"
#include "host/HostConstants.h"
#include "host/HostHeap.h"
#include "model/Tile.h"

namespace ZEL::Tiles::Hooks {
namespace {

// The host's list of numbers saved by open groups, in its list format.
using NumberList = NiTListBase<float>;

// A null buffer counts as empty, the same as "".
bool Empty(const BSStringT& text) { return !text.data || !*text.data; }
const char* Text(const BSStringT& text) { return text.data ? text.data : ""; }

constexpr uint32_t kHostOpcodes[] = {0, 35, 101};  // group markers left wholly to the host

bool LeftToTheHost(uint32_t opcode) {
    for (uint32_t code : kHostOpcodes)
        if (opcode == code) return true;
    return false;
}

void DropPending(EvaluationState& state) {
    FreeString(state.pendingOperand);
    state.pendingOperand = nullptr;
}

void ToString(Tile::Value* value, const Tile::Value::Operator* op, EvaluationState& state) {
    if (!op->isString) return;  // a numeric operand is no format
    // The buffer starts zeroed, so a format that GetFormatConversion or FormatNumber rejects
    // leaves the value's text empty.
    char buffer[kFormatBufferSize] = {};
    const auto* format = static_cast<const char*>(op->operand);
    switch (GetFormatConversion(format)) {
        case 'd': case 'D': case 'x': case 'X':
            FormatNumber(buffer, format, TruncateToInt64(value->number));
            break;
        case 'f': case 'F':
            FormatNumber(buffer, format, static_cast<double>(value->number));
            break;
        default: break;
    }
    value->text.Set(buffer, 0);
    // The number is cleared because the result is now text.
    value->number = 0.0f;
    state.resultKind = ResultKind::String;
}

}  // namespace

// A single function-local state shared by every hook and every value.
EvaluationState& Evaluation() {
    static EvaluationState state;
    return state;
}

BSStringT* NewString(const char* text) {
    // Built in place on the host heap so FreeString releases it the same way. A null or "" text
    // leaves it default-constructed.
    void* block = HostHeap::Allocate(sizeof(BSStringT));
    if (!block) return nullptr;
    auto* string = new (block) BSStringT();
    if (text && *text) string->Set(text, 0);
    return string;
}
BSStringT* CopyOf(const BSStringT& text) { return NewString(text.data); }
void FreeString(BSStringT* text) {
    if (!text) return;
    // The string's buffer is released before the block itself; null is ignored.
    text->Clear();
    HostHeap::Free(text);
}

// The chain's first node is its head, so operators exist only when that head has a next node.
bool HasOperators(const Tile::Value* value) { return value && value->operators && value->operators->next; }

void BeginValueEvaluation(Tile::Value* value) {
    if (!HasOperators(value)) return;
    EvaluationState& state = Evaluation();
    state.stack = new OperatorStringStack();
    // savedCopy keeps the text from before any operator, for HasStringChanged and
    // AbandonEvaluation; workingText is the operand buffer that LoadOperandString refills.
    state.savedCopy = CopyOf(value->text);
    state.valueText = &value->text;
    state.workingText = NewString(nullptr);
    // A missing part abandons at once. stack is then null, and SkipsHostEvaluation leaves every
    // operator to the host.
    if (!state.stack || !state.savedCopy || !state.workingText) AbandonEvaluation();
}

void AbandonEvaluation() {
    EvaluationState& state = Evaluation();
    if (state.stack) {
        while (BSStringT* saved = state.stack->RemoveHead()) FreeString(saved);
        state.stack->vtable->deletingDestructor(state.stack, 1);
    }
    // The saved copy's buffer becomes the value's text again, with no allocation.
    if (state.savedCopy && state.valueText) {
        std::swap(state.savedCopy->data, state.valueText->data);
        std::swap(state.savedCopy->length, state.valueText->length);
        std::swap(state.savedCopy->capacity, state.valueText->capacity);
    }
    // After the swap, savedCopy holds the text the operators had built, which is freed here.
    FreeString(state.savedCopy);
    FreeString(state.workingText);
    FreeString(state.pendingOperand);
    state.stack = nullptr;
    state.savedCopy = state.workingText = state.pendingOperand = nullptr;
    state.valueText = nullptr;
    state.resultKind = ResultKind::None;
}

void CaptureHostFrame(void* groupList, float* resultSlot, float* operandNumber) {
    EvaluationState& state = Evaluation();
    state.groupList = groupList;
    state.resultSlot = resultSlot;
    state.operandNumber = operandNumber;
}

bool SkipsHostEvaluation(uint32_t opcode) {
    // A value whose string evaluation was abandoned is the host's alone.
    return Evaluation().stack && (opcode == TileOperator::Copy || opcode > 2027);
}

void LoadOperandString(Tile::Value* value, Tile::Value* source, Tile::Value::Operator* op) {
    EvaluationState& state = Evaluation();
    if (!state.workingText) state.workingText = NewString(nullptr);
    if (!state.workingText) return;
    BSStringT& working = *state.workingText;
    // The sources are checked in order. A group's pending result comes first and is used once,
    // then dropped. Next comes the operator's own literal when the value refers to itself, then
    // another value's text unless it is a placeholder, and otherwise nothing.
    if (state.pendingOperand) {
        working.AssignString(*state.pendingOperand);
        DropPending(state);
    } else if (source == value && op) {
        if (op->isString)
            working.Assign(static_cast<const char*>(op->operand));
        else
            working.Clear();
    } else if (source && !source->placeholder) {
        working.AssignString(source->text);
    } else {
        working.Clear();
    }
}

void EvaluateStringOperator(Tile::Value* value, Tile::Value* source, Tile::Value::Operator* op, uint32_t opcode) {
    EvaluationState& state = Evaluation();
    // Group markers, or state lost to an abandon, leave the operator wholly to the host.
    if (!value || !op || !op->previous || LeftToTheHost(opcode) || !state.stack || !state.workingText) return;
    // Only cases that read an operand call load, so ToString never consumes the pending operand.
    auto load = [&]() -> BSStringT& {
        LoadOperandString(value, source, op);
        return *state.workingText;
    };
    BSStringT& text = value->text;
    switch (opcode) {
        case TileOperator::Copy: {
            text.AssignString(load());
            value->number = state.operandNumber ? *state.operandNumber : 0.0f;
            // A text source makes the copy a string result even though its number was copied too.
            const bool textSource = source && !source->numeric;
            state.resultKind = textSource ? ResultKind::String : ResultKind::Number;
            break;
        }
        case StringOpcode::Append:
            text.AppendString(load());
            value->number = 0.0f;
            state.resultKind = ResultKind::String;
            break;
        case StringOpcode::Prepend: {
            BSStringT& operand = load();
            // The result is built in a local so the operand comes before the value's text. Clear
            // releases joined's buffer before it goes out of scope.
            BSStringT joined;
            joined.Set(Text(operand), 0);
            joined.AppendString(text);
            text.AssignString(joined);
            joined.Clear();
            value->number = 0.0f;
            state.resultKind = ResultKind::String;
            break;
        }
        case StringOpcode::Cmp: {
            BSStringT& operand = load();
            // The match ignores case and gives 2 for equal, 1 otherwise; two empty texts are
            // equal. "Ab" against "aB" gives 2, and "" against "a" gives 1.
            const bool same = (Empty(text) && Empty(operand)) || (!Empty(text) && text.EqualsStringCI(operand));
            value->number = same ? 2.0f : 1.0f;
            text.Clear();
            state.resultKind = ResultKind::Number;
            break;
        }
        case StringOpcode::Incl: {
            BSStringT& operand = load();
            float found = 1.0f;
            if (!Empty(text) && !Empty(operand)) {
                // Both are lowered in place so the search ignores case. The value's text is
                // cleared right after, and the operand is the working buffer the next load
                // refills.
                text.ToLower();
                operand.ToLower();
                found = std::strstr(text.data, operand.data) ? 2.0f : 1.0f;
            }
            value->number = found;
            text.Clear();
            state.resultKind = ResultKind::Number;
            break;
        }
        case StringOpcode::ToString:
            ToString(value, op, state);
            break;
        case StringOpcode::Length: {
            BSStringT& operand = load();
            // An empty operand gives -1, and "abc" gives 3.
            value->number = Empty(operand) ? -1.0f : static_cast<float>(std::strlen(operand.data));
            text.Clear();
            state.resultKind = ResultKind::Number;
            break;
        }
        // Any other opcode leaves the text alone but discards a pending group result, so that
        // result cannot feed a later operator.
        default:
            DropPending(state);
            state.resultKind = ResultKind::Number;
            break;
    }
}

// Returns false and changes nothing when the result equals the host's operand number. Otherwise it
// drops the value's text, since the value now holds a number. The second argument is not read.
bool StoreNumericResult(double compared, double) {
    EvaluationState& state = Evaluation();
    const float operand = state.operandNumber ? *state.operandNumber : 0.0f;
    if (compared == static_cast<double>(operand)) return false;
    if (state.valueText) state.valueText->Clear();
    return true;
}

bool HasStringChanged(Tile::Value* value) {
    (void)value;
    const EvaluationState& state = Evaluation();
    // A missing saved copy counts as a change; two empty texts count as unchanged.
    if (!state.savedCopy || !state.valueText) return true;
    if (Empty(*state.savedCopy) && Empty(*state.valueText)) return false;
    return std::strcmp(Text(*state.savedCopy), Text(*state.valueText)) != 0;
}

void FinishValueUpdate(Tile::Value* value) {
    EvaluationState& state = Evaluation();
    // The host's numbers of groups left open, captured at the start of a value
    // with operators (also when its texts were left to the host).
    if (auto* groups = static_cast<NumberList*>(state.groupList)) {
        // Each open group's number goes to the result slot as its node is freed, so the slot ends
        // with the number nearest the tail.
        while (NumberList::Node* node = groups->m_pkHead) {
            groups->m_pkHead = node->next;
            (node->next ? node->next->previous : groups->m_pkTail) = nullptr;
            --groups->m_uiCount;
            if (state.resultSlot) *state.resultSlot = node->data;
            groups->FreeNode(node);
        }
    }
    if (!state.stack) {
        CaptureHostFrame(nullptr, nullptr, nullptr);
        return;  // no string evaluation runs for this value
    }
    // Texts of groups never closed are put back newest first, so the oldest saved text is the one
    // that stays.
    while (BSStringT* saved = state.stack->RemoveHead()) {
        if (state.valueText) state.valueText->AssignString(*saved);
        FreeString(saved);
    }
    if (!HasOperators(value)) return;
    Tile* tile = value->owner;
    const uint32_t type = tile ? tile->GetTypeID() : 0;
    // Change flags are raised only for a text tile's string trait (0x02) and an image tile's file
    // name trait (0x20), and only when the text differs from before the operators.
    if (value->traitID == TileTrait::String && type == TileType::Text && HasStringChanged(value))
        tile->changeFlags |= 0x02;
    else if (value->traitID == TileTrait::FileName && type == TileType::Image && HasStringChanged(value))
        tile->changeFlags |= 0x20;
    // An empty string result becomes " " marked as a placeholder, so it still reads as text. An
    // empty number result is marked numeric; for example, a cmp leaves "" and numeric 1.
    if (Empty(value->text)) {
        const bool text = state.resultKind == ResultKind::String;
        if (text) value->text.Set(" ", 0);
        value->placeholder = text ? 1 : 0;
        value->numeric = text ? 0 : 1;
    } else {
        value->placeholder = 0;
        value->numeric = 0;
    }
    state.resultKind = ResultKind::None;
    EndValueEvaluation(value);
}

// Releases what BeginValueEvaluation made, deletes the stack and clears the captured frame.
void EndValueEvaluation(Tile::Value*) {
    EvaluationState& state = Evaluation();
    FreeString(state.savedCopy);
    FreeString(state.workingText);
    if (state.stack) state.stack->vtable->deletingDestructor(state.stack, 1);
    state.stack = nullptr;
    state.savedCopy = state.workingText = nullptr;
    state.valueText = nullptr;
    CaptureHostFrame(nullptr, nullptr, nullptr);
}

void AddItemOperator(Tile* tile, uint32_t trait, const TemplateItem* item) {
    Tile::Value* value = tile->GetOrCreateValue(trait);
    if (!value) return;
    // A non-empty text with a zero value becomes a string operator, with its code cut to 16 bits.
    // Anything else becomes a number operator, for example a text that also has value 5.
    if (!Empty(item->text) && item->value == 0.0f)
        value->AddStringOperator(item->text.data, static_cast<uint16_t>(item->code), true);
    else
        value->AddFloatOperator(item->value, item->code);
}

}  // namespace ZEL::Tiles::Hooks
