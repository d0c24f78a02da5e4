/* The editor's skill forms around their sites, 0x4EC000 to 0x4ED000. Intel
   syntax; ascending addresses. */

/* A skill record saved (ECX the skill): the editor's own subrecords, then at
   0x4EC280 its final step, TESForm::FinishSave, with the caller's return on top. */
HOST_ROUTINE(0x4EC270)
    push esi
    mov esi, ecx
    push esi
    call _EditorFake_TESSkill_SaveSubrecords
    add esp, 4
    mov ecx, esi
    pop esi
HOST_AT(0x4EC280)
    call 0x494FC0
    ret

/* A skill record read (ECX the skill, the file as argument): each subrecord's
   type in EAX (0 ends), compared with "ENAM" at 0x4EC2D0 (the expert's perk
   text); the skill in EBX, the file in ESI. */
HOST_ROUTINE(0x4EC2A0)
    push ebx
    push esi
    mov ebx, ecx
    mov esi, [esp + 0x0C]
1:  push esi
    call _EditorFake_ModFile_NextSubrecord
    add esp, 4
    test eax, eax
    jz 3f
HOST_AT(0x4EC2D0)
    .byte 0x3D, 0x45, 0x4E, 0x41, 0x4D  /* cmp eax, 4D414E45h ("ENAM") */
HOST_AT(0x4EC2D5)
    jne 2f
    push esi
    push ebx
    call _EditorFake_TESSkill_ReadENAM
    add esp, 8
    jmp 1b
2:  push eax
    push esi
    push ebx
    call _EditorFake_TESSkill_ReadSubrecord
    add esp, 12
    jmp 1b
3:  pop esi
    pop ebx
    ret 4

/* TESSkill: its dialog fill and its read-back from the dialog (ECX the skill). */
HOST_ROUTINE(0x4EC5D0)
    DIALOG_SLOT(_EditorFake_TESSkill_SetInDialogBody)
HOST_ROUTINE(0x4EC790)
    DIALOG_SLOT(_EditorFake_TESSkill_GetFromDialogBody)
