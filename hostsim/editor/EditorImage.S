/* The editor executable's address range, 0x401000 up to 0xB41000: the editor's
   own addresses differ from the game's, so it has an image of its own.
   - The editor's code around the sites the program patches is laid at its own
     addresses, byte for byte as the editor has it there (the *Routines.S files,
     by address band).
   - Every other editor function the program calls becomes, at start, a jump to
     its fake at the function's own address (the table below; HostImage::Prepare).
   - The editor's globals sit at their addresses in the data part.
   Its code range, up to 0x930000, holds int3 wherever no editor code is laid, so
   a call to any other address (a game address among them) stops at once; its
   tables and data hold zeros but for what is laid. It lists no menu classes. */
#define EDITOR_FUNCTION(name, address, ...) .long address, _EditorFake_##name;
#define EDITOR_GLOBAL(name, address, ...)
#define EDITOR_SITE(name, address)

    .section .rdata
    .globl _HostImage_Jumps, _HostImage_CodeEnd, _HostImage_ReadOnlyEnd, _HostImage_StartRoutines
    .globl _HostImage_MenuClasses, _HostImage_MenuCallers, _HostImage_AfterPluginRoutines
    .globl _HostImage_FreeByte, _HostImage_Lay, _HostImage_Reset
_HostImage_Jumps:
#include "host/EditorAddresses.def"
    .long 0, 0
_HostImage_StartRoutines: .long 0
_HostImage_AfterPluginRoutines: .long 0
_HostImage_MenuClasses: .long 0
_HostImage_MenuCallers: .long 0
_HostImage_CodeEnd: .long 0x930000
_HostImage_ReadOnlyEnd: .long 0x9E0000
_HostImage_FreeByte: .long 0xCC
_HostImage_Lay: .long _HostSim_LayEditorImage, 0
_HostImage_Reset: .long _HostSim_ResetEditorImage, 0

#undef EDITOR_FUNCTION
#undef EDITOR_GLOBAL

/* HOST_ROUTINE(address): a routine of editor code begins at `address`; HOST_AT(address):
   the code that follows, inside a routine, stands at `address`. Gaps inside a
   routine are no-ops; between routines int3, where the jumps to the fakes go. */
#define HOST_ROUTINE(address) .org (address) - 0x401000, 0xCC
#define HOST_AT(address) .org (address) - 0x401000, 0x90

    .section .hostimg, "awx"
    .intel_syntax noprefix
#include "EditorCode.h"
#include "UIRoutines.S"
#include "DataHandlerRoutines.S"
#include "AIFormRoutines.S"
#include "FormRoutines.S"
#include "SkillRoutines.S"
#include "BookRoutines.S"
    .att_syntax prefix
    .org 0x930000 - 0x401000, 0xCC

#define EDITOR_FUNCTION(name, address, ...)
#define EDITOR_GLOBAL(name, address, ...) .org address - 0x401000; .globl _EditorGlobal_##name; _EditorGlobal_##name:
#include "host/EditorAddresses.def"
    .org 0xB41000 - 0x401000

/* The simulator's fakes are shared by both images; the game's globals they touch
   get plain storage here, off the editor's range, room enough for the largest
   (the setting store). */
#define HOST_FUNCTION(cls, name, address, ...)
#define HOST_GLOBAL(cls, name, address, ...) .globl _HostGlobal_##cls##_##name; _HostGlobal_##cls##_##name: .space 0x200
#define HOST_SITE(cls, name, address)
    .data
#include "host/GameAddresses.def"
