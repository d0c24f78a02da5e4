/*
 * Reads the class and caller tables laid out in the image, rows of words ended by a row whose
 * first word is 0, and lays each class's vtable. Lay zeroes each table, copies slots 0 and 13 from
 * UI's plain menu table and writes the class's event entries. When a slot function is reached,
 * HostSim_MenuSlotReached decodes the saved frame into a Reached record, appends it to g_calls and
 * runs any behaviour set for that type and slot. CallSlot enters a slot through its caller row,
 * passing as many arguments as the slot pops.
 */
#include "fakes/MenuTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "fakes/UI.h"

extern "C" {
// Laid out by the image (hostsim/game/MenuRoutines.S), each ended by a 0 word.
extern const uint32_t HostImage_MenuClasses[];
extern const uint32_t HostImage_MenuCallers[];
}

namespace HostSim::MenuTables {
namespace {

// A class row is nine words, the stride Classes steps by through the image.
static_assert(sizeof(Class) == 9 * 4, "the image's rows");
static_assert(sizeof(Caller) == 4 * 4, "the image's rows");

std::vector<Reached> g_calls;
// Built on first use; keyed by (type, slot), so a later SetSlotBehaviour for the same pair
// replaces the earlier one.
std::map<std::pair<uint32_t, uint32_t>, SlotBehaviour>& Behaviours() {
    static std::map<std::pair<uint32_t, uint32_t>, SlotBehaviour> behaviours;
    return behaviours;
}

// The position in kEventSlots, which also indexes a class row's slots; -1 for slots that are not
// event slots.
int SlotIndex(uint32_t slot) {
    for (int i = 0; i < 6; ++i)
        if (kEventSlots[i] == slot) return i;
    return -1;
}

// Slot 12 pops 4 bytes and takes 1 argument; slot 11 takes 0; every other slot takes 2.
uint32_t ArgumentCount(uint32_t slot) { return PoppedBytes(slot) / 4; }

}  // namespace

// Rebuilt on every call, as pointers straight into the image's rows.
std::vector<const Class*> Classes() {
    std::vector<const Class*> classes;
    for (const uint32_t* row = HostImage_MenuClasses; row[0]; row += sizeof(Class) / 4)
        classes.push_back(reinterpret_cast<const Class*>(row));
    return classes;
}

const Class* FindClass(uint32_t type) {
    for (const Class* cls : Classes())
        if (cls->type == type) return cls;
    return nullptr;
}

// A non-event slot answers 0.
uint32_t OriginalEntry(const Class& cls, uint32_t slot) {
    const int i = SlotIndex(slot);
    return i < 0 ? 0 : cls.slots[i];
}

// A reference into the live table, so callers can read or overwrite the entry; the slot counts
// 4-byte words.
uint32_t& TableEntry(const Class& cls, uint32_t slot) { return reinterpret_cast<uint32_t*>(cls.vtable)[slot]; }

// Lists the event entries whose live value differs from the class row, as "name slot 3"; right
// after Lay the list is empty.
std::vector<std::string> ChangedEntries() {
    std::vector<std::string> changed;
    for (const Class* cls : Classes())
        for (uint32_t slot : kEventSlots)
            if (TableEntry(*cls, slot) != OriginalEntry(*cls, slot))
                changed.push_back(std::string(cls->name) + " slot " + std::to_string(slot));
    return changed;
}

size_t EventEntryCount() { return Classes().size() * std::size(kEventSlots); }

bool Lay() {
    std::vector<const Class*> classes = Classes();
    // Sorted by table address, so only neighbours need checking; a gap under kTableSlots * 4 bytes
    // fails before any table is written.
    std::sort(classes.begin(), classes.end(), [](const Class* a, const Class* b) { return a->vtable < b->vtable; });
    for (size_t i = 1; i < classes.size(); ++i) {
        if (classes[i]->vtable - classes[i - 1]->vtable < kTableSlots * 4) {
            std::fprintf(stderr, "hostsim: the tables of %s and %s overlap\n", classes[i - 1]->name, classes[i]->name);
            return false;
        }
    }
    // Slots 0 and 13 behave as in every simulated menu; the others stay empty.
    void* const* plain = UI::PlainMenuTable();
    for (const Class* cls : classes) {
        auto* table = reinterpret_cast<uint32_t*>(cls->vtable);
        // Every slot starts at zero; only slots 0, 13 and the event slots get entries.
        std::memset(table, 0, kTableSlots * 4);
        table[0] = reinterpret_cast<uint32_t>(plain[0]);
        table[13] = reinterpret_cast<uint32_t>(plain[13]);
        for (int i = 0; i < 6; ++i) table[kEventSlots[i]] = cls->slots[i];
    }
    return true;
}

const Caller* FindCaller(uint32_t slot) {
    // Caller rows are four words, with the slot in the first; the first match wins, and a row
    // whose first word is 0 ends the table.
    for (const uint32_t* row = HostImage_MenuCallers; row[0]; row += sizeof(Caller) / 4)
        if (row[0] == slot) return reinterpret_cast<const Caller*>(row);
    return nullptr;
}

void CallSlot(void* menu, uint32_t slot, uint32_t arg0, uint32_t arg1) {
    const Caller* caller = FindCaller(slot);
    // Nothing happens without a caller row or a menu.
    if (!caller || !menu) return;
    // The menu goes in as this (ECX); the count picks a signature so the stack matches what the
    // slot pops.
    switch (ArgumentCount(slot)) {
        case 0: reinterpret_cast<void(__thiscall*)(void*)>(caller->entry)(menu); break;
        case 1: reinterpret_cast<void(__thiscall*)(void*, uint32_t)>(caller->entry)(menu, arg0); break;
        default: reinterpret_cast<void(__thiscall*)(void*, uint32_t, uint32_t)>(caller->entry)(menu, arg0, arg1); break;
    }
}

uint32_t PoppedBytes(uint32_t slot) {
    switch (slot) {
        case 11: return 0;
        case 12: return 4;
        default: return 8;
    }
}

const char* SlotName(uint32_t slot) {
    switch (slot) {
        case 3: return "click";
        case 4: return "mouseover";
        case 8: return "drag";
        case 10: return "scroll";
        case 11: return "update";
        case 12: return "key";
        default: return "?";
    }
}

const std::vector<Reached>& Calls() { return g_calls; }
void ClearCalls() { g_calls.clear(); }

void SetSlotBehaviour(uint32_t type, uint32_t slot, SlotBehaviour behaviour) { Behaviours()[{type, slot}] = behaviour; }

}  // namespace HostSim::MenuTables

// A class's slot function was reached. `frame` holds the registers as pushad saved
// them, then the class-and-slot word, the return address and the arguments.
extern "C" void __cdecl HostSim_MenuSlotReached(const uint32_t* frame) {
    using namespace HostSim::MenuTables;
    // pushad saved EDI, ESI, EBP, ESP, EBX, EDX, ECX and EAX in that order, lowest first.
    Reached r{};
    r.edi = frame[0];
    r.esi = frame[1];
    r.ebp = frame[2];
    r.ebx = frame[4];
    r.edx = frame[5];
    r.ecx = frame[6];
    r.eax = frame[7];
    // Slots are __thiscall, so ECX holds the menu.
    r.self = r.ecx;
    // The word packs the type above the low byte: (1023 << 8) | 3 gives type 1023, slot 3.
    r.type = frame[8] >> 8;
    r.slot = frame[8] & 0xFF;
    // pushad's saved ESP points at the class-and-slot word; adding 4 gives the stack as the slot
    // was entered, at the return address.
    r.esp = frame[3] + 4;
    r.returnAddress = frame[9];
    const uint32_t count = ArgumentCount(r.slot);
    // At most two arguments are copied, starting just past the return address.
    for (uint32_t i = 0; i < count && i < 2; ++i) r.args[i] = frame[10 + i];
    g_calls.push_back(r);
    auto behaviour = Behaviours().find({r.type, r.slot});
    // Runs after the call is recorded, so Calls lists it whatever the behaviour then does.
    if (behaviour != Behaviours().end()) behaviour->second(reinterpret_cast<void*>(r.self), r.args);
}
