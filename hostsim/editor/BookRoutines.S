/* The editor's books around their sites, 0x516000 to 0x518000. Intel syntax;
   ascending addresses. */

/* A book loaded (ECX the book, kept in ESI): from 0x516DC7 the editor's own
   check of the taught skill, the book in EAX: a byte above 20 that is not 0xFF
   becomes 0xFF; 37 bytes up to 0x516DEC. */
HOST_ROUTINE(0x516DC2)
    push esi
    mov esi, ecx
HOST_AT(0x516DC5)
    .byte 0x8B, 0xC6                    /* mov eax, esi */
HOST_AT(0x516DC7)
    movzx edx, byte ptr [eax + 0xDD]
    cmp edx, 0x14
    jbe 1f
    inc edx
    test dl, dl
    jz 1f
    or byte ptr [eax + 0xDD], 0xFF
1:
HOST_AT(0x516DEC)
    pop esi
    ret

/* A book's save (ECX the book): its own subrecords, then at 0x517063 its call of
   0x495540 on the book with (1, 2), then the final step. */
HOST_ROUTINE(0x517051)
    push esi
    mov esi, ecx
    push esi
    call _EditorFake_TESObjectBOOK_SaveSubrecords
    add esp, 4
    push 2
    push 1
    mov ecx, esi
HOST_AT(0x517063)
    call 0x495540
    mov ecx, esi
    call 0x494FC0
    pop esi
    ret

/* A book copied (ECX the destination, the source as argument): the source in
   ESI, the destination in EDI; at 0x51709E the word at +0xDC copied (the taught
   skill with it, 14 bytes); from 0x5170AC only ESI and EDI are relied on. */
HOST_ROUTINE(0x517096)
    push esi
    push edi
    mov edi, ecx
    mov esi, [esp + 0x0C]
HOST_AT(0x51709E)
    .byte 0x66, 0x8B, 0x86, 0xDC, 0x00, 0x00, 0x00  /* mov ax, [esi+0DCh] */
    .byte 0x66, 0x89, 0x87, 0xDC, 0x00, 0x00, 0x00  /* mov [edi+0DCh], ax */
HOST_AT(0x5170AC)
    push esi
    push edi
    call _EditorFake_TESObjectBOOK_CopyRest
    add esp, 8
    pop edi
    pop esi
    ret 4

/* TESObjectBOOK's taught skill (ECX the book), its byte at +0xDD, and its setter. */
HOST_ROUTINE(0x517150)
    SKILL_BYTE_GETTER(0xDD)
HOST_ROUTINE(0x517170)
    SKILL_BYTE_SETTER(0xDD)

/* A book shown in its dialog (ECX the book): its skill combo filled with the
   built-in skills (flags 0), its taught skill selected. */
HOST_ROUTINE(0x517220)
    SKILL_COMBO_SHOWN(0, 0x51722B, 0x517150)
