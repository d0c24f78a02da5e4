/* The editor executable's address range, 0x401000 up to 0xB41000: the editor's
   own addresses differ from the game's, so it has an image of its own. None of
   the editor's functions is faked yet: its jump table is empty, and it lists no
   menu classes. */
    .section .rdata
    .globl _HostImage_Jumps, _HostImage_CodeEnd, _HostImage_ReadOnlyEnd, _HostImage_StartRoutines
    .globl _HostImage_MenuClasses, _HostImage_MenuCallers
_HostImage_Jumps: .long 0, 0
_HostImage_StartRoutines: .long 0
_HostImage_MenuClasses: .long 0
_HostImage_MenuCallers: .long 0
_HostImage_CodeEnd: .long 0x930000
_HostImage_ReadOnlyEnd: .long 0x9E0000

    .section .hostimg, "awx"
    .org 0xB41000 - 0x401000

/* The simulator's fakes are shared by both images; the game's globals they touch
   get plain storage here, off the editor's range. */
#define HOST_FUNCTION(cls, name, address, ...)
#define HOST_GLOBAL(cls, name, address, ...) .globl _HostGlobal_##cls##_##name; _HostGlobal_##cls##_##name: .space 16
    .data
#include "host/GameAddresses.def"
