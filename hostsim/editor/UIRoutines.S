/* The editor's code around its user interface's sites, 0x40C000 to 0x446000.
   Intel syntax; ascending addresses. */

/* A count the editor answers: 6, its imm32's first byte at 0x40C19D. */
HOST_ROUTINE(0x40C19C)
    .byte 0xB8, 0x06, 0x00, 0x00, 0x00  /* mov eax, 6 */
    ret

/* The editor's menu command that opens the Skill dialog: 37 bytes from 0x41A4E0
   activate the open one (0xA0B000) or open one from the editor's own template
   161 and keep its handle there; 0x41A505 ends the command. */
HOST_ROUTINE(0x41A4E0)
    .byte 0xA1, 0x00, 0xB0, 0xA0, 0x00  /* mov eax, [0A0B000h] */
    .byte 0x85, 0xC0                    /* test eax, eax */
    .byte 0x74, 0x08                    /* jz 41A4F1 */
    .byte 0x50                          /* push eax */
    .byte 0xE8, 0x41, 0x00, 0x00, 0x00  /* call 41A530: activates it */
    .byte 0xEB, 0x14                    /* jmp 41A505 */
    .byte 0x6A, 0x0B                    /* push 0Bh: a skill form's dialog */
    .byte 0x68, 0xA1, 0x00, 0x00, 0x00  /* push 161: the template */
    .byte 0xE8, 0x23, 0x00, 0x00, 0x00  /* call 41A520: opens it */
    .byte 0x83, 0xC4, 0x08              /* add esp, 8 */
    .byte 0xA3, 0x00, 0xB0, 0xA0, 0x00  /* mov [0A0B000h], eax */
HOST_AT(0x41A505)
    ret
/* (template, form type) -> the dialog, opened from the editor's own resources */
HOST_AT(0x41A520)
    jmp _EditorFake_OpenFormDialog
/* (the dialog), removed on return */
HOST_AT(0x41A530)
    jmp _EditorFake_ActivateDialog

/* The editor's filler of skill combos (the combo, flags; the caller removes them). */
HOST_ROUTINE(0x442840)
    jmp _EditorFake_FillSkillComboOwn

/* The function that fills the Skill dialog's list (the list view as its
   argument, kept in EBP; 8 bytes of locals under ESI, EBX, EBP): the 21 built-in
   skill forms of the data handler, from 0x445E00; a plain return, its caller
   removes the argument. */
HOST_ROUTINE(0x445DE0)
    sub esp, 8
    push ebp
    push ebx
    push esi
    mov ebp, [esp + 0x18]
HOST_AT(0x445E00)
    .byte 0x8B, 0x1D, 0x64, 0xE0, 0xA0, 0x00  /* mov ebx, [0A0E064h] */
    lea esi, [ebx + 0xD8]
    mov dword ptr [esp + 0x0C], 21
1:  push 0
    push 0
    push esi
    push ebp
    call 0x4038F0
    add esp, 16
    add esi, 0xA0
    dec dword ptr [esp + 0x0C]
    jnz 1b
    pop esi
    pop ebx
    pop ebp
    add esp, 8
    ret
