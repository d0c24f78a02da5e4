/* The menus' event slots as host code, and the host's virtual calls of them.
   The game's own slot functions and callers sit at addresses the program never
   names, so the simulator lays its stand-ins in a free stretch at the top of the
   code part, 0x9F0000 to 0xA00000. Intel syntax; GameImage.S includes it after
   the last band of host code (SimulatorCalls.S).

   - Callers, one per event slot: a host function of the menu (ECX) that calls the
     slot with its own arguments, the way the host's input code does:
     mov eax, [ecx] / call [eax + slot*4]. A test enters at _Call with the
     arguments on the stack and catches at _After.
   - Slot functions, one per menu class and event slot: each says which class and
     slot it is and goes to its slot's recorder, which hands this, the registers,
     the return address and the arguments to the simulator and returns popping
     what the host's slot pops (click, mouse-over, drag, scroll 8 bytes, update 0,
     key 4). Every register comes back as it came.
   - The list the simulator lays the classes' virtual tables from (HostImage::Prepare),
     in the order of host/MenuClasses.def: the table's address, the type, the name
     and the six slot functions. */

HOST_BAND(0x9F0000)
HOST_ROUTINE(0x9F0000)
/* The caller's own arguments pushed again, in order, for the virtual call. */
#define PUSH_TWO push dword ptr [esp + 8]; push dword ptr [esp + 8]
#define PUSH_ONE push dword ptr [esp + 4]
#define PUSH_NONE
#define MENU_CALLER(slot, pushes, pop)                                    \
HostMenuCaller_##slot:                                                    \
    pushes;                                                               \
HostMenuCaller_##slot##_Call:                                             \
    mov eax, [ecx];                                                       \
    call dword ptr [eax + (slot) * 4];                                    \
HostMenuCaller_##slot##_After:                                            \
    ret pop

MENU_CALLER(3, PUSH_TWO, 8)
MENU_CALLER(4, PUSH_TWO, 8)
MENU_CALLER(8, PUSH_TWO, 8)
MENU_CALLER(10, PUSH_TWO, 8)
MENU_CALLER(11, PUSH_NONE, 0)
MENU_CALLER(12, PUSH_ONE, 4)

/* A slot's recorder: under the class-and-slot word its entry pushed lie the
   return address and the arguments. The simulator reads them from the saved
   registers' frame on a stack aligned for compiled code. */
#define MENU_SLOT_RECORDER(slot, pop)                                     \
HostMenuSlotRecorder_##slot:                                              \
    pushad;                                                               \
    mov ebx, esp;                                                         \
    and esp, -16;                                                         \
    sub esp, 12;                                                          \
    push ebx;                                                             \
    call _HostSim_MenuSlotReached;                                        \
    mov esp, ebx;                                                         \
    popad;                                                                \
    lea esp, [esp + 4];                                                   \
    ret pop

MENU_SLOT_RECORDER(3, 8)
MENU_SLOT_RECORDER(4, 8)
MENU_SLOT_RECORDER(8, 8)
MENU_SLOT_RECORDER(10, 8)
MENU_SLOT_RECORDER(11, 0)
MENU_SLOT_RECORDER(12, 4)

#define MENU_SLOT_FUNCTION(name, type, slot)                              \
HostMenuSlot_##name##_##slot:                                             \
    push (type) * 256 + (slot);                                           \
    jmp HostMenuSlotRecorder_##slot

#define HOST_MENU_CLASS(name, type, vtable)                               \
    MENU_SLOT_FUNCTION(name, type, 3);                                    \
    MENU_SLOT_FUNCTION(name, type, 4);                                    \
    MENU_SLOT_FUNCTION(name, type, 8);                                    \
    MENU_SLOT_FUNCTION(name, type, 10);                                   \
    MENU_SLOT_FUNCTION(name, type, 11);                                   \
    MENU_SLOT_FUNCTION(name, type, 12);
#include "host/MenuClasses.def"
#undef HOST_MENU_CLASS

    .section .rdata
    .globl _HostImage_MenuClasses, _HostImage_MenuCallers
#define HOST_MENU_CLASS(name, type, vtable)                               \
    .long vtable, type, HostMenuName_##name;                              \
    .long HostMenuSlot_##name##_3, HostMenuSlot_##name##_4;               \
    .long HostMenuSlot_##name##_8, HostMenuSlot_##name##_10;              \
    .long HostMenuSlot_##name##_11, HostMenuSlot_##name##_12;
_HostImage_MenuClasses:
#include "host/MenuClasses.def"
    .long 0
#undef HOST_MENU_CLASS

#define HOST_MENU_CLASS(name, type, vtable) HostMenuName_##name: .asciz #name;
#include "host/MenuClasses.def"
#undef HOST_MENU_CLASS

    .balign 4
/* slot, entry, the virtual call, the instruction after it */
#define MENU_CALLER_ROW(slot) .long slot, HostMenuCaller_##slot, HostMenuCaller_##slot##_Call, HostMenuCaller_##slot##_After
_HostImage_MenuCallers:
    MENU_CALLER_ROW(3)
    MENU_CALLER_ROW(4)
    MENU_CALLER_ROW(8)
    MENU_CALLER_ROW(10)
    MENU_CALLER_ROW(11)
    MENU_CALLER_ROW(12)
    .long 0
    .section .hostimg, "awx"
