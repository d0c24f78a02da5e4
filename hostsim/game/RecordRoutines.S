/* The game's code from 0x510000 to 0x570000 around its sites: a message's default
   duration and a faction rank's missing name (sites of menus/, the menu fixes);
   the skill records' save and reader, an actor value's description and a skill's
   name (sites of skills/).
   Intel syntax; ascending addresses. */

HOST_BAND(0x510000)

/* The default duration of a message, in seconds.
   Site: Host::UIMessage::DefaultDurationOperand. */
HOST_ROUTINE(0x51379E)
    .byte 0xB8                          /* mov eax, 2 */
    .long 2
    ret

/* The text shown for a faction rank without a name.
   Site: Host::FactionRank::NoNameTextOperand. */
HOST_ROUTINE(0x51F217)
    .byte 0xB8                          /* mov eax, offset "DUMMY" */
    .long HostText_NoRankName
    ret
HostText_NoRankName:
    .asciz "DUMMY"

/* A skill record saved (ECX the skill): the host's subrecords, then at 0x52E75A
   its final step, TESForm::FinishSave.
   Site: 0x52E75A. */
HOST_ROUTINE(0x52E730)
    push esi
    mov esi, ecx
    push esi
    call _HostFake_TESSkill_SaveSubrecords
    add esp, 4
    mov ecx, esi
    pop esi
HOST_AT(0x52E75A)
    call 0x46B9F0
    ret

/* An actor value's description (the actor value as argument).
   Site: 0x52E800. */
HOST_ROUTINE(0x52E800)
    push dword ptr [esp + 4]
    call _HostFake_ActorValue_Description
    add esp, 4
    ret

/* A skill record read (ECX the skill, the file as argument): each subrecord's type
   in EAX (0 ends), compared with "ENAM" at 0x52E880; the skill in ESI, the file in EDI.
   Site: 0x52E880. */
HOST_ROUTINE(0x52E850)
    push esi
    push edi
    mov esi, ecx
    mov edi, [esp + 0x0C]
1:  push edi
    call _HostFake_ModFile_NextSubrecord
    add esp, 4
    test eax, eax
    jz 2f
HOST_AT(0x52E880)
    .byte 0x3D, 0x45, 0x4E, 0x41, 0x4D  /* cmp eax, 4D414E45h ("ENAM") */
HOST_AT(0x52E885)
    jne 1b
    push esi
    call _HostFake_TESSkill_ReadENAM
    add esp, 4
    jmp 1b
2:  pop edi
    pop esi
    ret 4

/* TESSkill: the name of its actor value (ECX the skill).
   Site: 0x52EA90. */
HOST_ROUTINE(0x52EA90)
    .byte 0x8B, 0x41, 0x2C              /* mov eax, [ecx+2Ch] */
    push eax
    call 0x565CC0
    add esp, 4
    ret

HOST_BAND_END(0x570000)
