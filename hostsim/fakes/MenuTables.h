#pragma once
// The host's menu classes as the simulated host has them: a virtual table at each
// class's address (slot 0 destroys, 13 answers the type, the six event slots are
// host code that records what reached it), the host's callers of the event
// slots, and the record of every call that reached a class's own slot function.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::MenuTables {

// The event slots, in the order the image lists their functions: click,
// mouse-over, drag, scroll, update, key.
constexpr uint32_t kEventSlots[6] = {3, 4, 8, 10, 11, 12};
constexpr uint32_t kTableSlots = 14;

// One class as the image lists it.
struct Class {
    uint32_t vtable;     // where its table lies
    uint32_t type;       // the menu type its objects carry
    const char* name;
    uint32_t slots[6];   // its own function of each event slot, in kEventSlots order
};
std::vector<const Class*> Classes();
// Null for a type without a class.
const Class* FindClass(uint32_t type);
// The class's own function of an event slot (the entry its table starts with).
uint32_t OriginalEntry(const Class& cls, uint32_t slot);
// The table entry of a slot, as it stands now.
uint32_t& TableEntry(const Class& cls, uint32_t slot);
// Event-slot entries of all tables that differ from the class's own function.
std::vector<std::string> ChangedEntries();  // "InventoryMenu slot 3"
size_t EventEntryCount();

// Lays every class's table at its address; once, before the image is protected.
// False (and a line on stderr) when two tables would overlap.
bool Lay();

// The host's caller of an event slot: a thiscall host function of the menu taking
// the slot's arguments. `call` is its virtual call (mov eax,[ecx] / call
// [eax+slot*4]), with the arguments already on the stack; `after` the
// instruction that follows the call.
struct Caller {
    uint32_t slot;
    uint32_t entry;
    uint32_t call;
    uint32_t after;
};
const Caller* FindCaller(uint32_t slot);
// Calls the slot of the menu through its caller; args as many as the slot takes.
void CallSlot(void* menu, uint32_t slot, uint32_t arg0 = 0, uint32_t arg1 = 0);
// How many argument bytes the host's slot pops.
uint32_t PoppedBytes(uint32_t slot);
const char* SlotName(uint32_t slot);  // "click", "mouseover", "drag", "scroll", "update", "key"

// One call that reached a class's own slot function.
struct Reached {
    uint32_t type;     // the class's, not the object's
    uint32_t slot;
    uint32_t self;     // ECX
    uint32_t eax, ecx, edx, ebx, ebp, esi, edi;
    uint32_t esp;            // at the function's entry, on its return address
    uint32_t returnAddress;
    uint32_t args[2];        // those the slot takes, the rest 0
};
const std::vector<Reached>& Calls();
void ClearCalls();

// What a class's slot function does besides recording (the menu, the slot's
// arguments); one per class and slot.
using SlotBehaviour = void (*)(void* menu, const uint32_t* args);
void SetSlotBehaviour(uint32_t type, uint32_t slot, SlotBehaviour behaviour);

}  // namespace HostSim::MenuTables
