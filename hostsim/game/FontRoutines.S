/* The game's fonts, 0x570000 to 0x57C000: the folder of the fonts' textures and
   the font manager's construction (sites of menus/, the extra fonts).
   Intel syntax; ascending addresses. */

HOST_BAND(0x570000)

/* The folder of the fonts' textures, read through the operand at 0x5748D2 (the
   extra fonts point it at their own folder). Its text follows the routine.
   Site: its operand, 0x5748D2. */
HOST_ROUTINE(0x5748D1)
    .byte 0xB8                          /* mov eax, offset text */
    .long 0x5748D8
    ret
HOST_AT(0x5748D8)
    .asciz "Data\\Fonts"

/* The font manager built (the new block in ECX): a 16-byte frame, the host's five
   fonts and its own word, then the manager stored in its global and the frame
   released.
   Site: 0x576567. */
HOST_ROUTINE(0x576540)
    sub esp, 0x10
    push esi
    push edi
    push ecx
    mov esi, ecx
    push esi
    call _HostFake_FontManager_Build
    add esp, 4
    mov eax, esi
HOST_AT(0x576567)
    .byte 0x89, 0x35                    /* mov [0xB3A6BC], esi */
    .long 0xB3A6BC
    .byte 0x59, 0x5F, 0x5E              /* pop ecx ; pop edi ; pop esi */
    .byte 0x83, 0xC4, 0x10              /* add esp, 10h */
    .byte 0xC3                          /* ret */

/* The font manager made (no arguments, the manager back in EAX): its block
   allocated with the host's size, then built.
   Site: 0x576A5C. */
HOST_ROUTINE(0x576A40)
    push esi
HOST_AT(0x576A5A)
    .byte 0x6A, 0x18                    /* push 18h: the host's size */
HOST_AT(0x576A5C)
    .byte 0xE8                          /* call Heap::Allocate */
    .long 0x401F00 - 0x576A61
HOST_AT(0x576A61)
    add esp, 4
    test eax, eax
    jz 1f
    mov ecx, eax
    call 0x576540
1:  pop esi
    ret

HOST_BAND_END(0x57C000)
