/* The game's code below 0x510000 around its sites: the key binding's filter (a
   site of menus/, the menu fixes); the data handler's clearing, add-form routine,
   linking and reload, the AI forms' and the books' taught skills, their lists,
   saves, copies and checks (sites of skills/).
   Intel syntax; ascending addresses. */

HOST_BAND(0x401000)

/* The key binding (the scan code, the control, a word; returns popping 12): the
   host's own filter refuses Escape, the keys 1 to 0 (2..11), the key left of 1,
   F1..F10 (59..68) and 183; an allowed key is bound.
   Site: Host::KeyBinding::Filter. */
HOST_ROUTINE(0x403F50)
    push ebx
    push edi
    mov ebx, [esp + 0x0C]
    mov edi, [esp + 0x10]
HOST_AT(0x403F60)
    cmp bl, 0x01
    je 1f
    cmp bl, 0x02
    jb 2f
    cmp bl, 0x0B
    jbe 1f
2:  cmp bl, 0x29
    je 1f
    cmp bl, 0x3B
    jb 3f
    cmp bl, 0x44
    jbe 1f
3:  cmp bl, 0xB7
    je 1f
    jmp 0x403FB2
1:  xor eax, eax
    pop edi
    pop ebx
    ret 12
HOST_AT(0x403FB2)
    push edi
    push ebx
    call _HostFake_KeyBinding_Bound
    add esp, 8
    mov eax, 1
    pop edi
    pop ebx
    ret 12

/* The data handler's clearing (ECX the handler): at 0x449339 the host points EBP
   at the handler's form lists, which its own clearing then empties.
   Site: 0x449339. */
HOST_ROUTINE(0x449320)
    push ebp
    push esi
    mov esi, ecx
HOST_AT(0x449339)
    .byte 0x8D, 0xAC, 0x26, 0x04, 0x01, 0x00, 0x00  /* lea ebp, [esi+104h] */
HOST_AT(0x449340)
    push ebp
    push esi
    call _HostFake_DataHandler_ClearBody
    add esp, 8
    pop esi
    pop ebp
    ret

/* What the data handler calls once its forms are linked (ECX the handler).
   Called at 0x44FA26, a site of the extra skills. */
HOST_ROUTINE(0x44D610)
    push ecx
    call _HostFake_DataHandler_AfterLink
    pop ecx
    ret

/* The data handler's add-form routine (ECX the handler, the form as argument):
   a jump table by the form's type byte, every case ending at 0x44DBF8 with the
   answer in AL; types past the table take the default case.
   Site: 0x44DCA4. */
HOST_ROUTINE(0x44DBA0)
    push esi
    push edi
    push ebx
    mov edi, ecx
    mov esi, [esp + 0x10]
    movzx eax, byte ptr [esi + 4]
    cmp eax, 0x45
    ja 0x44DBE8
    jmp dword ptr [0x44DC78 + eax * 4]
HOST_AT(0x44DBE8)                       /* the default case */
    push esi
    push edi
    call _HostFake_DataHandler_AddOther
    add esp, 8
HOST_AT(0x44DBF8)
    pop ebx
    pop edi
    pop esi
    ret 4
HOST_AT(0x44DC00)                       /* skill forms */
    push esi
    push edi
    call _HostFake_DataHandler_AddSkill
    add esp, 8
    jmp 0x44DBF8
HOST_AT(0x44DC78)                       /* the cases of types 0..0x45 */
    .rept 0x0B
    .long 0x44DBE8
    .endr
    .long 0x44DC00
    .rept 0x45 - 0x0B
    .long 0x44DBE8
    .endr

/* A bound compared with at 0x44E6E4, its byte at 0x44E6E6: whether the argument lies above it.
   Site: 0x44E6E6. */
HOST_ROUTINE(0x44E6E0)
    .byte 0x8B, 0x44, 0x24, 0x04        /* mov eax, [esp+4] */
    .byte 0x83, 0xF8, 0x01              /* cmp eax, 1 */
    setg al
    movzx eax, al
    ret

/* The function the host's table holds at 0xA44458 (ECX its object).
   Site: the table entry at 0xA44458 that holds it. */
HOST_ROUTINE(0x44E700)
    push ecx
    call _HostFake_Slot_A44458
    pop ecx
    ret

/* The data handler's linking of its forms (ECX the handler); at 0x44FA26 it calls
   0x44D610 once they are linked.
   Site: 0x44FA26. */
HOST_ROUTINE(0x44FA00)
    push esi
    mov esi, ecx
    push esi
    call _HostFake_DataHandler_LinkBody
    add esp, 4
    mov ecx, esi
HOST_AT(0x44FA26)
    call 0x44D610
HOST_AT(0x44FA2B)
    pop esi
    ret

/* A reload of the forms (one argument, a flag byte): the flag compared at
   0x462DEA and tested at 0x462DEF; the answer 1 when it was set, 2 when not.
   Site: 0x462DEA. */
HOST_ROUTINE(0x462DC0)
    push dword ptr [esp + 4]
    call _HostFake_DataHandler_ReloadBody
    add esp, 4
    sub esp, 0x60
HOST_AT(0x462DEA)
    .byte 0x80, 0x7C, 0x24, 0x64, 0x00  /* cmp byte ptr [esp+64h], 0 */
HOST_AT(0x462DEF)
    je 1f
    mov eax, 1
    add esp, 0x60
    ret 4
1:  mov eax, 2
    add esp, 0x60
    ret 4

/* TESAIForm: the emptying of its list at +0x10 (ECX the AI form).
   Site: 0x468170. */
HOST_ROUTINE(0x468170)
    push ecx
    call HostSim_TESAIForm_ClearList
    pop ecx
    ret

/* TESAIForm::GetTrainingSkill and SetTrainingSkill (ECX the AI form): the host's
   getter and setter, whose rest is the simulator's: the getter answers a built-in
   skill's code 0..20 as its actor value 12 + code, the setter stores 12..32 as 0..20.
   Site: Host::TESAIForm::GetTrainingSkill. */
HOST_ROUTINE(0x468250)
    .globl _HostFake_TESAIForm_GetTrainingSkill
_HostFake_TESAIForm_GetTrainingSkill:
    push ecx
    call HostSim_TESAIForm_GetTrainingSkillBody
    pop ecx
    ret
/* Site: Host::TESAIForm::SetTrainingSkill. */
HOST_ROUTINE(0x4684C0)
    .globl _HostFake_TESAIForm_SetTrainingSkill
_HostFake_TESAIForm_SetTrainingSkill:
    push dword ptr [esp + 4]
    push ecx
    call _HostFake_TESAIForm_SetTrainingSkillBody
    add esp, 8
    ret 4

/* A book's save (ECX the book): the host's call of 0x46BBB0 on it at 0x4B52BA.
   Site: 0x4B52BA. */
HOST_ROUTINE(0x4B52A0)
    push esi
    mov esi, ecx
    push 2
    push 1
    mov ecx, esi
HOST_AT(0x4B52BA)
    call 0x46BBB0
HOST_AT(0x4B52BF)
    pop esi
    ret

/* TESObjectBOOK: the skill it teaches (ECX the book): its byte, a built-in
   skill's code 0..20 as the actor value 12 + code that the host's callers take.
   Site: 0x4B52D0. */
HOST_ROUTINE(0x4B52D0)
    .byte 0x0F, 0xB6, 0x81, 0x89, 0x00, 0x00, 0x00  /* movzx eax, byte ptr [ecx+89h] */
    cmp eax, 20
    ja 1f
    add eax, 12
1:  ret

/* A book loaded (ECX the book): the host's own check of the taught skill from
   0x4B5401 on, the book in EAX: a byte above 20 that is not 0xFF becomes 0xFF.
   Sites: 0x4B53FF, 0x4B5401. */
HOST_ROUTINE(0x4B53F0)
    push esi
    mov esi, ecx
HOST_AT(0x4B53FF)
    .byte 0x8B, 0xC6                    /* mov eax, esi */
HOST_AT(0x4B5401)
    mov cl, [eax + 0x89]
    cmp cl, 0xFF
    je 1f
    cmp cl, 0x14
    jbe 1f
    mov byte ptr [eax + 0x89], 0xFF
1:
HOST_AT(0x4B5426)
    pop esi
    ret

/* A book copied (ECX the destination, the source as argument): the source in
   ESI, the destination in EDI; the word at +0x88 copied, the taught skill with it.
   Site: 0x4B566E. */
HOST_ROUTINE(0x4B5660)
    push esi
    push edi
    mov edi, ecx
    mov esi, [esp + 0x0C]
HOST_AT(0x4B566E)
    .byte 0x66, 0x8B, 0x86, 0x88, 0x00, 0x00, 0x00  /* mov ax, [esi+88h] */
    .byte 0x66, 0x89, 0x87, 0x88, 0x00, 0x00, 0x00  /* mov [edi+88h], ax */
HOST_AT(0x4B567C)
    pop edi
    pop esi
    ret 4


/* A book's skill form (the actor value as argument).
   Site: 0x4B5837. */
HOST_ROUTINE(0x4B5830)
    mov eax, [esp + 4]
HOST_AT(0x4B5837)
    SKILL_FORM_OF(eax)
HOST_AT(0x4B584E)
    ret 4

/* The player reads a book (ECX the book): the skill it teaches (0x4B52D0, its
   answer taken as the actor value), that skill's form (0x4B5830), then, with a
   form, the skill raised a level (SkillUse.h).
   No site of its own: it runs through 0x4B52D0 and 0x4B5837. */
HOST_ROUTINE(0x4B5A40)
    push esi
    mov esi, ecx
    call 0x4B52D0
    push eax
    push eax
    call 0x4B5830
    pop ecx
    push eax
    push ecx
    push esi
    call _HostFake_Book_Read
    add esp, 12
    pop esi
    ret

HOST_BAND_END(0x510000)
