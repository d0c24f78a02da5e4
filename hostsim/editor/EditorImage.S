/* The editor executable's address range, 0x401000 up to 0xB41000: the editor's
   own addresses differ from the game's, so it has an image of its own. Each
   editor function the program calls becomes, at start, a jump to its fake at the
   function's own address (the table below; HostImage::Prepare). It lists no menu
   classes. */
#define EDITOR_FUNCTION(name, address, ...) .long address, _EditorFake_##name;

    .section .rdata
    .globl _HostImage_Jumps, _HostImage_CodeEnd, _HostImage_ReadOnlyEnd, _HostImage_StartRoutines
    .globl _HostImage_MenuClasses, _HostImage_MenuCallers, _HostImage_AfterPluginRoutines
_HostImage_Jumps:
#include "host/EditorAddresses.def"
    .long 0, 0
_HostImage_StartRoutines: .long 0
_HostImage_AfterPluginRoutines: .long 0
_HostImage_MenuClasses: .long 0
_HostImage_MenuCallers: .long 0
_HostImage_CodeEnd: .long 0x930000
_HostImage_ReadOnlyEnd: .long 0x9E0000

    .section .hostimg, "awx"
    .org 0xB41000 - 0x401000

/* The simulator's fakes are shared by both images; the game's globals they touch
   get plain storage here, off the editor's range, room enough for the largest
   (the setting store). */
#define HOST_FUNCTION(cls, name, address, ...)
#define HOST_GLOBAL(cls, name, address, ...) .globl _HostGlobal_##cls##_##name; _HostGlobal_##cls##_##name: .space 0x200
#define HOST_SITE(cls, name, address)
    .data
#include "host/GameAddresses.def"
