/* The other actor-value plugin as the program reads it, at its module offsets:
   three functions that take an actor value as their first argument (each
   answers it back) and its table of the short codes it uses itself (a u32 per
   code, non-zero where the plugin uses it; the simulator writes it). One section
   from the first page of the module, code and data alike. */
#define AT(offset) .org (offset) - 0x1000, 0xCC

    .section .ovarix, "awx"
/* push ebp ; mov ebp, esp ; sub esp, N ; mov eax, [ebp+8] ; mov esp, ebp ; pop ebp ; ret */
#define ANSWERS_ITS_ARGUMENT(frame) \
    .byte 0x55, 0x8B, 0xEC, 0x83, 0xEC, frame, 0x8B, 0x45, 0x08, 0x8B, 0xE5, 0x5D, 0xC3

    .globl _Ovarix_Image
_Ovarix_Image:
AT(0x1F0E0)
    ANSWERS_ITS_ARGUMENT(0x10)
AT(0x1FC00)
    ANSWERS_ITS_ARGUMENT(0x18)
AT(0x20590)
    ANSWERS_ITS_ARGUMENT(0x70)
AT(0x3E780)
    .globl _Ovarix_TokenMap
_Ovarix_TokenMap:
    .fill 0x100, 4, 0
