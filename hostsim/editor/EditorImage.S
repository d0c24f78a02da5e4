/* The editor executable's address range, 0x401000 up to 0xB41000: the editor's
   own addresses differ from the game's, so it has an image of its own. */
    .section .hostimg, "awx"
    .org 0xB41000 - 0x401000

/* The console's mode flag the shared console sets; the editor keeps it off its
   host range. */
    .data
    .globl _HostGlobal_Console_ModeByte
_HostGlobal_Console_ModeByte:
    .byte 0
