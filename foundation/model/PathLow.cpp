#include "model/PathLow.h"

#include <windows.h>

#include "host/GameAddresses.h"
#include "host/HostHeap.h"

namespace {

// The host's code throws its C++ exceptions as structured exceptions, which a
// mingw catch never sees. A record on the thread's exception chain does: while
// such an exception unwinds through the constructor, its handler empties the
// list and lets the exception go on. The record must lie on the thread's stack,
// as the system checks.
struct ListUnwindFrame {
    explicit ListUnwindFrame(SimpleList<void*>& list) : list(&list) {
        record.Handler = &OnException;
        record.Next = Head();
        SetHead(&record);
    }
    ~ListUnwindFrame() { SetHead(record.Next); }
    ListUnwindFrame(const ListUnwindFrame&) = delete;
    ListUnwindFrame& operator=(const ListUnwindFrame&) = delete;

    // The chain's head, the first word of the thread's information block.
    static EXCEPTION_REGISTRATION_RECORD* Head() {
        EXCEPTION_REGISTRATION_RECORD* head;
        asm volatile("movl %%fs:0, %0" : "=r"(head));
        return head;
    }
    static void SetHead(EXCEPTION_REGISTRATION_RECORD* head) { asm volatile("movl %0, %%fs:0" ::"r"(head) : "memory"); }
    static EXCEPTION_DISPOSITION NTAPI OnException(EXCEPTION_RECORD* exception, void* frame, CONTEXT*, void*) {
        if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND))
            reinterpret_cast<ListUnwindFrame*>(frame)->list->RemoveAll();
        return ExceptionContinueSearch;
    }

    EXCEPTION_REGISTRATION_RECORD record;  // first: the chain points at the frame
    SimpleList<void*>* list;
};

uint32_t __thiscall ZeroSlot1(PathLow*) { return 0; }
bool __thiscall TrueSlot3(PathLow*) { return true; }
void __thiscall EmptySlot4(PathLow*) {}
void __thiscall IgnoreSlot12(PathLow*, uint32_t) {}

}  // namespace

// The forwarding slots' destinations, by slot; read by the slots' jumps.
extern "C" const uint32_t PathLow_HostSlots[13] = {
    0, 0, Host::PathLow::Slot2.address, 0, 0, 0, Host::PathLow::Slot6.address, Host::PathLow::Slot7.address,
    Host::PathLow::Slot8.address, Host::PathLow::Slot9.address, Host::PathLow::Slot10.address, 0, 0};

// Nothing but the jump: no frame, no register or stack touched on the way.
#define PATHLOW_FORWARD(slot) \
    __attribute__((naked)) void PathLow::ForwardSlot##slot() { asm("jmp *_PathLow_HostSlots + 4 * " #slot); }
PATHLOW_FORWARD(2)
PATHLOW_FORWARD(6)
PATHLOW_FORWARD(7)
PATHLOW_FORWARD(8)
PATHLOW_FORWARD(9)
PATHLOW_FORWARD(10)
#undef PATHLOW_FORWARD

void __thiscall PathLow::IgnoreSlot5(PathLow*, uint32_t, uint32_t, uint32_t) {}

bool __thiscall PathLow::FalseSlot11(PathLow*) { return false; }

void __thiscall PathLow::DeletingDestructor(PathLow* self, uint32_t flags) {
    self->~PathLow();
    if (flags & 1) HostHeap::Free(self);
}

const PathLow::Vtable PathLow::kVtable = {
    &DeletingDestructor, &ZeroSlot1,     &ForwardSlot2, &TrueSlot3,     &EmptySlot4,
    &IgnoreSlot5,        &ForwardSlot6,  &ForwardSlot7, &ForwardSlot8,  &ForwardSlot9,
    &ForwardSlot10,      &FalseSlot11,   &IgnoreSlot12};

PathLow::PathLow() : vtable(&kVtable), members{} {
    ListUnwindFrame frame(members);
    Host::PathLow::ConstructBody(this);
}

PathLow::~PathLow() {
    vtable = &kVtable;
    Host::PathLow::DestructBody(this);
    members.RemoveAll();
    // An object whose slot 0 ran without bit 0 stays its owner's, emptied: g++
    // would drop these last stores as dead once the destructor ends, so they are
    // made visible here.
    asm volatile("" ::: "memory");
}

void PathLow::SetUp(Actor* actor, const float* position, Cell* cell, Worldspace* worldspace) {
    Host::PathLow::SetUp(this, actor, position, cell, worldspace);
}

Reference* PathLow::FindDoorTo(Worldspace* worldspace, bool flag) {
    return Host::PathLow::FindDoorTo(this, worldspace, flag);
}
