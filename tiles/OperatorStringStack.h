#pragma once
// The texts saved by a value's open operator groups, newest at the head: a host
// list of host-heap strings, with a table of its own in the host's format.
#include "NiTypes/NiTList.h"
#include "model/BSStringT.h"
#include "model/TileValue.h"

namespace ZEL::Tiles::Hooks {

class OperatorStringStack : public NiTList<BSStringT*> {
    using Pointer = NiTPointerListBase<BSStringT*>;

public:
    OperatorStringStack() { vtable = &kVtable; }
    // Frees the nodes, not the strings they point to.
    ~OperatorStringStack();

    // False when the host heap has no node: the text is not kept.
    bool AddHead(BSStringT* text);
    // The head's text, its node freed; null when empty.
    BSStringT* RemoveHead();

    // A group starts: the value's text is saved and the group starts from an empty one.
    static void Push(Tile::Value* value);
    // A group ends: its text becomes the next operator's operand, the saved text
    // comes back. Always true; with nothing saved, the text is left as the group left it.
    static bool Pop(BSStringT* valueText);

    static const Vtable kVtable;
};
static_assert(sizeof(OperatorStringStack) == 16);

}  // namespace ZEL::Tiles::Hooks
