/* Host code around the sites the program patches. Each routine has an entry,
   the site with the host's instructions as they stand there (given as bytes where
   the encoding matters), the continuation and a return, so that a test can run a
   routine with and without its patch. A routine that is a whole host function the
   program calls does the host's part in assembly and calls the simulator's C++
   for the rest. Intel syntax; one file, since the patch tables' sites interleave;
   ascending addresses.

   The bytes at a patched site are what the program's rows expect there before
   they write, so they stay the same in every image: host code calls the
   simulator's C++ through the jumps at 0x9E0000 (HostSim_*), never with a
   displacement of its own, and a host function whose work the simulator does in
   C++ begins, where a row replaces it, with a prologue of its own (HOST_ENTRY). */

/* A host function whose work is the simulator's: the host's prologue (the five
   bytes a row replacing the function covers), undone, then the fake. */
#define HOST_ENTRY(fake)                                                  \
    .byte 0x55;                         /* push ebp */                    \
    .byte 0x8B, 0xEC;                   /* mov ebp, esp */                \
    .byte 0x83, 0xEC, 0x08;             /* sub esp, 8 */                  \
    .byte 0x8B, 0xE5;                   /* mov esp, ebp */                \
    .byte 0x5D;                         /* pop ebp */                     \
    jmp fake

/* The key binding (the scan code, the control, a word; returns popping 12): the
   host's own filter refuses Escape, the keys 1 to 0 (2..11), the key left of 1,
   F1..F10 (59..68) and 183; an allowed key is bound. */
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
   at the handler's form lists, which its own clearing then empties. */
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

/* What the data handler calls once its forms are linked (ECX the handler). */
HOST_ROUTINE(0x44D610)
    push ecx
    call _HostFake_DataHandler_AfterLink
    pop ecx
    ret

/* The data handler's add-form routine (ECX the handler, the form as argument):
   a jump table by the form's type byte, every case ending at 0x44DBF8 with the
   answer in AL; types past the table take the default case. */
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

/* A bound compared with at 0x44E6E4, its byte at 0x44E6E6: whether the argument lies above it. */
HOST_ROUTINE(0x44E6E0)
    .byte 0x8B, 0x44, 0x24, 0x04        /* mov eax, [esp+4] */
    .byte 0x83, 0xF8, 0x01              /* cmp eax, 1 */
    setg al
    movzx eax, al
    ret

/* The function the host's table holds at 0xA44458 (ECX its object). */
HOST_ROUTINE(0x44E700)
    push ecx
    call _HostFake_Slot_A44458
    pop ecx
    ret

/* The data handler's linking of its forms (ECX the handler); at 0x44FA26 it calls
   0x44D610 once they are linked. */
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
   0x462DEA and tested at 0x462DEF; the answer 1 when it was set, 2 when not. */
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

/* TESAIForm: the emptying of its list at +0x10 (ECX the AI form). */
HOST_ROUTINE(0x468170)
    push ecx
    call HostSim_TESAIForm_ClearList
    pop ecx
    ret

/* TESAIForm::GetTrainingSkill and SetTrainingSkill (ECX the AI form): the host's
   getter and setter, whose rest is the simulator's: the getter answers a built-in
   skill's code 0..20 as its actor value 12 + code, the setter stores 12..32 as 0..20. */
HOST_ROUTINE(0x468250)
    .globl _HostFake_TESAIForm_GetTrainingSkill
_HostFake_TESAIForm_GetTrainingSkill:
    push ecx
    call HostSim_TESAIForm_GetTrainingSkillBody
    pop ecx
    ret
HOST_ROUTINE(0x4684C0)
    .globl _HostFake_TESAIForm_SetTrainingSkill
_HostFake_TESAIForm_SetTrainingSkill:
    push dword ptr [esp + 4]
    push ecx
    call _HostFake_TESAIForm_SetTrainingSkillBody
    add esp, 8
    ret 4

/* A book's save (ECX the book): the host's call of 0x46BBB0 on it at 0x4B52BA. */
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
   skill's code 0..20 as the actor value 12 + code that the host's callers take. */
HOST_ROUTINE(0x4B52D0)
    .byte 0x0F, 0xB6, 0x81, 0x89, 0x00, 0x00, 0x00  /* movzx eax, byte ptr [ecx+89h] */
    cmp eax, 20
    ja 1f
    add eax, 12
1:  ret

/* A book loaded (ECX the book): the host's own check of the taught skill from
   0x4B5401 on, the book in EAX: a byte above 20 that is not 0xFF becomes 0xFF. */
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
   ESI, the destination in EDI; the word at +0x88 copied, the taught skill with it. */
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

/* The host's lookup of a skill form by actor value, as it stands at several
   sites: ActorValue::Convert(2, value), then DataHandler::GetSkill on the
   handler; the form in EAX. 23 bytes. */
#define SKILL_FORM_OF(reg)                                                \
    push reg;                                                             \
    push 2;                                                               \
    call 0x565C50;                                                        \
    add esp, 8;                                                           \
    mov ecx, dword ptr [0xB33A98];                                        \
    push eax;                                                             \
    call 0x446AF0

/* A book's skill form (the actor value as argument). */
HOST_ROUTINE(0x4B5830)
    mov eax, [esp + 4]
HOST_AT(0x4B5837)
    SKILL_FORM_OF(eax)
HOST_AT(0x4B584E)
    ret 4

/* The player reads a book (ECX the book): the skill it teaches (0x4B52D0, its
   answer taken as the actor value), that skill's form (0x4B5830), then, with a
   form, the skill raised a level (SkillUse.h). */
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

/* The default duration of a message, in seconds. */
HOST_ROUTINE(0x51379E)
    .byte 0xB8                          /* mov eax, 2 */
    .long 2
    ret

/* The text shown for a faction rank without a name. */
HOST_ROUTINE(0x51F217)
    .byte 0xB8                          /* mov eax, offset "DUMMY" */
    .long HostText_NoRankName
    ret
HostText_NoRankName:
    .asciz "DUMMY"

/* A skill record saved (ECX the skill): the host's subrecords, then at 0x52E75A
   its final step, TESForm::FinishSave. */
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

/* An actor value's description (the actor value as argument). */
HOST_ROUTINE(0x52E800)
    push dword ptr [esp + 4]
    call _HostFake_ActorValue_Description
    add esp, 4
    ret

/* A skill record read (ECX the skill, the file as argument): each subrecord's type
   in EAX (0 ends), compared with "ENAM" at 0x52E880; the skill in ESI, the file in EDI. */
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

/* TESSkill: the name of its actor value (ECX the skill). */
HOST_ROUTINE(0x52EA90)
    .byte 0x8B, 0x41, 0x2C              /* mov eax, [ecx+2Ch] */
    push eax
    call 0x565CC0
    add esp, 4
    ret

/* The folder of the fonts' textures, read through the operand at 0x5748D2 (the
   extra fonts point it at their own folder). Its text follows the routine. */
HOST_ROUTINE(0x5748D1)
    .byte 0xB8                          /* mov eax, offset text */
    .long 0x5748D8
    ret
HOST_AT(0x5748D8)
    .asciz "Data\\Fonts"

/* The font manager built (the new block in ECX): a 16-byte frame, the host's five
   fonts and its own word, then the manager stored in its global and the frame
   released. */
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
   allocated with the host's size, then built. */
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

/* Leaving the menus (the manager in ECX): every menu closes. */
HOST_ROUTINE(0x57CEE0)
    .byte 0x53, 0x56                    /* push ebx ; push esi */
    .byte 0x8B, 0xD9                    /* mov ebx, ecx */
    .byte 0x57                          /* push edi */
    .byte 0xBF, 0x09, 0x00, 0x00, 0x00  /* mov edi, 9 */
HOST_AT(0x57CEEA)
    push edi
    push ebx
    call _HostFake_MenuFlow_LeaveMenus
    add esp, 8
    pop edi
    pop esi
    pop ebx
    ret

/* A text-edit box made active or not (ECX the box, the flag as argument). */
HOST_ROUTINE(0x57DD90)
    HOST_ENTRY(_HostFake_TextEditBox_SetActive)

/* A text-edit box's constructor body (the box in ECX): the host's fields, its
   texts left as they are. The limit is stored from AL: its low byte only. */
HOST_ROUTINE(0x57FE70)
    .globl _HostFake_TextEditBox_ConstructBody  /* the fake is this host code */
_HostFake_TextEditBox_ConstructBody:
    push esi
    mov esi, ecx
    xor eax, eax
    mov [esi], ax                       /* inactive, a menu's box */
    mov [esi + 4], eax
    mov [esi + 8], eax                  /* the block glyph */
    mov [esi + 0x10], eax
    mov [esi + 0x14], eax
    mov [esi + 0x28], eax
    or eax, -1
HOST_AT(0x57FE8A)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al */
    mov eax, esi
    pop esi
    ret

/* A text-edit box's destructor body (the box in ECX, kept in ESI; EDI 0): the
   display released, the text's buffer freed and the text emptied. */
HOST_ROUTINE(0x57FEB0)
    .globl _HostFake_TextEditBox_DestructBody
_HostFake_TextEditBox_DestructBody:
    push esi
    push edi
    mov esi, ecx
    xor edi, edi
    lea eax, [esi + 0x20]
    push eax
    call _HostFake_String_Release
    add esp, 4
    push dword ptr [esi + 0x18]
    call 0x401F20                       /* Heap::Free */
    add esp, 4
HOST_AT(0x57FEF7)
    .byte 0x89, 0x7E, 0x18              /* mov [esi+18h], edi */
    .byte 0x66, 0x89, 0x7E, 0x1E        /* mov [esi+1Eh], di */
    .byte 0x66, 0x89, 0x7E, 0x1C        /* mov [esi+1Ch], di */
HOST_AT(0x57FF02)
    pop edi
    pop esi
    ret

/* A text-edit box's key handling (ECX the box, the key as argument). */
HOST_ROUTINE(0x57FF50)
    HOST_ENTRY(_HostFake_TextEditBox_HandleKey)

/* A text-edit box's display text rebuilt (ECX the box). */
HOST_ROUTINE(0x580120)
    HOST_ENTRY(_HostFake_TextEditBox_RefreshDisplayText)

/* An operator code stored (the row changes the opcode byte). */
HOST_ROUTINE(0x58186D)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* User-interface set-up: two words released, the manager's next object loaded. */
HOST_ROUTINE(0x581E80)
    push ebx
    push edi
    mov edi, ecx
    xor ebx, ebx
    push 1
    push 2
HOST_AT(0x581E8F)
    .byte 0x8B, 0x4F, 0x6C              /* mov ecx, [edi+6Ch] */
    .byte 0x83, 0xC4, 0x08              /* add esp, 8 */
    .byte 0x53, 0x53                    /* push ebx ; push ebx */
HOST_AT(0x581E97)
    add esp, 8
    mov eax, ecx
    pop edi
    pop ebx
    ret

/* A tile becomes the active one: (ECX the manager, the new active tile as the
   argument, kept in EBX). Nothing happens when it is the active tile already (the
   argument at ESP+48h against EDI there); otherwise it is stored at +0x88 and its
   menu (Tile::GetMenu, null for no tile) at +0x9C. */
HOST_ROUTINE(0x582500)
    push ebx
    push esi
    push edi
    sub esp, 0x38
    mov esi, ecx
    mov ebx, [esp + 0x48]
    mov edi, [esi + 0x88]
HOST_AT(0x58251B)
    .byte 0x39, 0x7C, 0x24, 0x48        /* cmp [esp+48h], edi */
    .byte 0x0F, 0x84                    /* je 0x58264F */
    .long 0x58264F - 0x582525
HOST_AT(0x582525)
    mov [esi + 0x88], ebx
    mov ecx, ebx
    call 0x5898F0                       /* Tile::GetMenu */
    mov [esi + 0x9C], eax
HOST_AT(0x582547)                       /* the focus told of the new active tile (24 bytes) */
    .byte 0x53, 0x56                    /* push ebx ; push esi */
    call HostSim_UI_ActiveTileNoticed
    .byte 0x83, 0xC4, 0x08              /* add esp, 8 */
    .byte 0x8B, 0x86, 0x88, 0x00, 0x00, 0x00  /* mov eax, [esi+88h] */
    .byte 0x89, 0x44, 0x24, 0x10        /* mov [esp+10h], eax */
    .byte 0x8B, 0x44, 0x24, 0x10        /* mov eax, [esp+10h] */
HOST_AT(0x58255F)
HOST_AT(0x58264F)
    add esp, 0x38
    pop edi
    pop esi
    pop ebx
    ret 4

/* A click handed on (the menu in ECX, kept in EDI): the host calls the base
   menu's own click with (1, the tile at +28h), not the menu's class. */
HOST_ROUTINE(0x583900)
    push edi
    mov edi, ecx
HOST_AT(0x58391E)
    .byte 0x8B, 0x4F, 0x28              /* mov ecx, [edi+28h] */
    .byte 0x51                          /* push ecx */
    .byte 0x6A, 0x01                    /* push 1 */
    .byte 0x8B, 0xCF                    /* mov ecx, edi */
    call HostSim_Menu_DefaultClick
HOST_AT(0x58392B)
    pop edi
    ret

/* A menu asked for by type (the manager in ECX, the type kept in EDI): the
   player is asked first (its slot at +198h with 0; true refuses); while menus
   are shown (+0E0h) the top one is switched, else the menu is shown. */
HOST_ROUTINE(0x583A30)
    push esi
    push edi
    mov esi, ecx
    mov edi, [esp + 0x0C]
    mov ecx, dword ptr [0xB333C4]
HOST_AT(0x583A4B)
    .byte 0x8B, 0x11                    /* mov edx, [ecx] */
    .byte 0x6A, 0x00                    /* push 0 */
    .byte 0x8B, 0x82, 0x98, 0x01, 0x00, 0x00  /* mov eax, [edx+198h] */
    .byte 0xFF, 0xD0                    /* call eax */
    .byte 0x84, 0xC0                    /* test al, al */
HOST_AT(0x583A59)
    jnz 1f
    cmp dword ptr [esi + 0xE0], 1
    jne 2f
    push edi
    call _HostFake_MenuFlow_Switch
    add esp, 4
    jmp 1f
2:  push edi
    mov ecx, esi
    call 0x583AD0
1:  pop edi
    pop esi
    ret 4

/* A menu shown (the manager in ECX, the type in EDI; 0 shows the top one again):
   trait 6001 of the menu root becomes the type, then the top menu is shown. */
HOST_ROUTINE(0x583AD0)
    push esi
    push edi
    mov esi, ecx
    mov edi, [esp + 0x0C]
HOST_AT(0x583AE3)
    test edi, edi
    je 1f
    push edi
    fild dword ptr [esp]
    fstp dword ptr [esp]
    push 6001
    mov ecx, [esi + 0x68]
    call 0x58CEB0                       /* Tile::SetFloat */
1:
HOST_AT(0x583AFC)
    call _HostFake_MenuFlow_ShowTop
    pop edi
    pop esi
    ret 4

/* The top menu closed (the manager in ECX, kept in ESI). */
HOST_ROUTINE(0x583B40)
    push esi
    mov esi, ecx
HOST_AT(0x583B59)
    .byte 0x6A, 0x00, 0x6A, 0x01        /* push 0 ; push 1 */
    .byte 0x8B, 0xCE                    /* mov ecx, esi */
HOST_AT(0x583B5F)
    call _HostFake_MenuFlow_CloseTop
    pop esi
    ret

/* A running action's clock (the record in ECX, kept in ESI) advanced by the
   frame time, once per frame; by the site ECX holds the record's action. */
HOST_ROUTINE(0x583C30)
    push esi
    mov esi, ecx
    mov ecx, [esi]
HOST_AT(0x583C41)
    .byte 0xD9, 0x46, 0x04              /* fld dword [esi+4] */
    .byte 0xD8, 0x05                    /* fadd dword [0xB33E9C] */
    .long 0xB33E9C
HOST_AT(0x583C4A)
    fstp dword ptr [esi + 4]
    pop esi
    ret

/* A running action's record allocated (20 bytes in the host's own code). */
HOST_ROUTINE(0x584300)
    push ebp
    mov ebp, esp
HOST_AT(0x58430B)
    .byte 0x6A, 0x14                    /* push 14h */
    .byte 0xE8                          /* call Heap::Allocate */
    .long 0x401F00 - 0x584312
HOST_AT(0x584312)
    mov esp, ebp
    pop ebp
    ret

/* A template added to its receiver's list (ECX the receiver, the template as argument). */
HOST_ROUTINE(0x584960)
    HOST_ENTRY(_HostFake_TemplateOwner_AddTemplate)

/* Menu::Activate (the menu in ECX, one argument): the menus' open tracking. */
HOST_ROUTINE(0x585190)
    .globl _HostFake_Menu_Activate      /* the fake is this host code */
_HostFake_Menu_Activate:
    .byte 0x56, 0x57                    /* push esi ; push edi */
    .byte 0x6A, 0x01, 0x6A, 0x00        /* push 1 ; push 0 */
    .byte 0x8B, 0xF1                    /* mov esi, ecx */
HOST_AT(0x585198)
    push esi
    call _HostFake_Menu_ActivateBody
    add esp, 0x0C
    pop edi
    pop esi
    ret 4

/* A menu hidden (the menu in ECX). */
HOST_ROUTINE(0x585330)
    .byte 0x51, 0x53, 0x56              /* push ecx ; push ebx ; push esi */
    .byte 0x8B, 0xF1                    /* mov esi, ecx */
HOST_AT(0x585335)
    push esi
    call _HostFake_MenuFlow_Hide
    add esp, 4
    pop esi
    pop ebx
    pop ecx
    ret

/* A menu's strings loaded: the object in EAX becomes `this` of a call with (0, 0). */
HOST_ROUTINE(0x5864F0)
    push esi
    mov eax, [esp + 8]
HOST_AT(0x5864FD)
    .byte 0x8B, 0xF0                    /* mov esi, eax */
    .byte 0x6A, 0x00, 0x6A, 0x00        /* push 0 ; push 0 */
    .byte 0x8B, 0xCE                    /* mov ecx, esi */
HOST_AT(0x586505)
    add esp, 8
    mov eax, esi
    pop esi
    ret 4

/* A menu reloaded (the menu as argument): its files read again give its type in
   EAX, which the host hands on. */
HOST_ROUTINE(0x5866C0)
    push esi
    mov esi, [esp + 8]
    push esi
    call _HostFake_MenuFlow_ReloadFiles
HOST_AT(0x5866CC)
    .byte 0x83, 0xC4, 0x04              /* add esp, 4 */
    .byte 0x50                          /* push eax */
    .byte 0x6A, 0x01                    /* push 1 */
HOST_AT(0x5866D2)
    call _HostFake_MenuFlow_Reloaded
    add esp, 8
    pop esi
    ret

/* The text-edit menu done (the menu in ECX, kept in ESI): the host's result
   string cleared, the box's text delivered, the menu closed. */
HOST_ROUTINE(0x5879F0)
    sub esp, 0x10
    push esi
    push ecx
    mov esi, ecx
HOST_AT(0x587A0D)
    .byte 0xB9                          /* mov ecx, <the host's result string> */
    .long 0xB3B738
    push ecx
    call _HostFake_String_Release
    add esp, 4
HOST_AT(0x587A2F)
    push esi
    call 0x5DD1D0
    add esp, 4
    push esi
    call _HostFake_MenuFlow_TextEditDone
    add esp, 4
HOST_AT(0x587AA8)
    .byte 0x59, 0x5E                    /* pop ecx ; pop esi */
    .byte 0x83, 0xC4, 0x10              /* add esp, 10h */
    .byte 0xC3                          /* ret */

/* An operator node freed (ECX the node, in EAX at the site; EDI the word the
   host writes over it). Heap::Free is cdecl: its argument stays pushed and the
   frame's epilogue drops it. */
HOST_ROUTINE(0x589C10)
    push ebp
    mov ebp, esp
    push edi
    mov eax, ecx
    xor edi, edi
HOST_AT(0x589C27)
    .byte 0x89, 0x38                    /* mov [eax], edi */
    .byte 0x89, 0x78, 0x04              /* mov [eax+4], edi */
    .byte 0x89, 0x78, 0x08              /* mov [eax+8], edi */
    .byte 0x89, 0x78, 0x10              /* mov [eax+10h], edi */
    .byte 0x89, 0x78, 0x14              /* mov [eax+14h], edi */
    .byte 0x50                          /* push eax */
    .byte 0xE8                          /* call Heap::Free */
    .long 0x401F20 - 0x589C3B
HOST_AT(0x589C3B)
    mov edi, [ebp - 4]
    mov esp, ebp
    pop ebp
    ret

/* The host's registration of its XML names, run at start and again after the
   plugins have loaded. */
HOST_ROUTINE(0x58B030)
    push esi
    call _HostFake_TileNames_RegisterHostNames
HOST_AT(0x58B039)
    .byte 0x5E, 0xC3                    /* pop esi ; ret */
    .byte 0xCC, 0xCC, 0xCC

/* A trait value changed: the tile in ECX, the trait code in ESI; every host
   setter and an evaluation that changes a value call it. After the site the host
   branches on the compare with 4013 (x): 0 for x, 1 for any other trait. */
HOST_ROUTINE(0x58B2F0)
    push esi
    mov esi, [esp + 8]
HOST_AT(0x58B2FC)
    .byte 0x81, 0xFE                    /* cmp esi, 4013 */
    .long 4013
    .byte 0x57                          /* push edi */
    .byte 0x8B, 0xF9                    /* mov edi, ecx */
HOST_AT(0x58B305)
    jne 1f
    xor eax, eax
    jmp 2f
1:  mov eax, 1
2:  pop edi
    pop esi
    ret 4

/* A src reference resolved (ECX the owning tile, the reference text such as
   "parent(1)" as the argument): the simulator splits it into the function's code
   and its argument, which the host keeps in a buffer at ESP+0Ch; a switch over the
   codes 5000..5007 follows, every branch continuing at 0x58B972 with the tile in
   EBX (null when there is none). A text without a function names a tile of the
   owning tile's menu, which the simulator's code after the jump table finds. */
HOST_ROUTINE(0x58B830)
    push ebx
    push esi
    sub esp, 0x58
    mov esi, ecx
    xor ebx, ebx
    lea eax, [esp + 0x0C]
    push eax
    push dword ptr [esp + 0x68]
    call _HostFake_XML_SplitReference
    add esp, 8
    test eax, eax
    jz 0x58BAD0
    sub eax, 5000
    cmp eax, 7
    ja 0x58B972
    jmp dword ptr [0x58BAAC + eax * 4]
HOST_AT(0x58B86D)                       /* parent() */
    .byte 0x8B, 0x5E, 0x10              /* mov ebx, [esi+10h] */
    jmp 0x58B972
HOST_AT(0x58B880)                       /* me() */
    mov ebx, esi
    jmp 0x58B972
HOST_AT(0x58B890)                       /* strings() */
    push 1
    push 0
    call 0x582160
    add esp, 8
    mov ebx, [eax + 0x6C]
    jmp 0x58B972
HOST_AT(0x58B972)
    mov eax, ebx
    add esp, 0x58
    pop esi
    pop ebx
    ret 4
HOST_AT(0x58BAAC)                       /* the jump table over codes 5000..5007 */
    .long 0x58B880, 0x58B86D, 0x58B972, 0x58B972, 0x58B972, 0x58B972, 0x58B972, 0x58B890
HOST_AT(0x58BAD0)                       /* the simulator's: a tile named by the text */
    push dword ptr [esp + 0x64]
    push esi
    call _HostFake_XML_NamedTile
    add esp, 8
    mov ebx, eax
    jmp 0x58B972

/* Tile::Value::Update (the value in ECX, notify as argument): the chain behind
   the head node, one operator at a time, on the value's own number (EBX points
   at it), which a chain computes from 0. The frame: the opcode at ESP+14h, the operand number at
   ESP+1Ch (the new number after an operator), the node at ESP+28h, the list of
   numbers saved by open groups at ESP+34h, the operand's source value at ESP+44h,
   the value at ESP+50h. The operand comes from the node (a number, or the source
   value of a reference); a group's start saves the number and starts from 0, its
   end makes the group's number the operand of its own code, the saved number
   coming back. At the end the readers of the value are evaluated in turn. */
HOST_ROUTINE(0x58BEE0)
    .globl _HostFake_TileValue_Update   /* the fake is this host code */
_HostFake_TileValue_Update:
    push ebx
    push ebp
    push esi
    push edi
    sub esp, 0x54
    mov esi, ecx
    mov [esp + 0x50], ecx
    push dword ptr [esp + 0x68]
    push esi
    call _HostFake_ValueUpdate_Begin
    add esp, 8
    lea eax, [esp + 0x34]
    push eax
    call _HostFake_NumberList_Init
    add esp, 4
    lea ebx, [esi + 4]
    mov eax, [esi + 0x10]
    test eax, eax
    je 0x58C85F
    cmp dword ptr [eax + 4], 0          /* a chain computes the number from 0 */
    je 0x58BF92
    mov dword ptr [ebx], 0
HOST_AT(0x58BF92)
    .byte 0x8B, 0x46, 0x10              /* mov eax, [esi+10h] */
    .byte 0x8B, 0x40, 0x04              /* mov eax, [eax+4] */
HOST_AT(0x58BF98)
    mov [esp + 0x28], eax
HOST_AT(0x58BFA0)                       /* the next node */
    mov edx, [esp + 0x28]
    test edx, edx
    jz 0x58C85F
HOST_AT(0x58BFBC)
    .byte 0x8B, 0x6A, 0x0C              /* mov ebp, [edx+0Ch] */
    .byte 0xD9, 0x42, 0x08              /* fld dword [edx+8] */
    .byte 0x33, 0xFF                    /* xor edi, edi */
HOST_AT(0x58BFC4)
    mov [esp + 0x14], ebp
    mov eax, [edx + 0x14]
    cmp eax, 3                          /* a group's end */
    je 1f
    cmp eax, 4                          /* a group's start */
    je 0x58C04A
    jmp 0x58C070
1:  mov edx, [esp + 0x38]
    test edx, edx
    jz 2f
    fld dword ptr [ebx]
    jmp 0x58C01A
2:  fstp st(0)
    jmp 0x58C82B
HOST_AT(0x58C01A)
    .byte 0x8B, 0x6A, 0x08              /* mov ebp, [edx+8] */
    .byte 0x8B, 0x54, 0x24, 0x38        /* mov edx, [esp+38h] */
    .byte 0xDD, 0xD8, 0xDD, 0xD8        /* fstp st(0) ; fstp st(0) */
HOST_AT(0x58C025)
    mov eax, [ebx]
    mov [esp + 0x1C], eax
    mov [ebx], ebp
    lea ecx, [esp + 0x34]
    call _HostFake_NumberList_DropHead
    mov [esp + 0x44], esi
    jmp 0x58C0A0
HOST_AT(0x58C04A)
    fld dword ptr [ebx]
HOST_AT(0x58C04C)
    .byte 0x53                          /* push ebx */
    .byte 0x8D, 0x4C, 0x24, 0x38        /* lea ecx, [esp+38h] */
    .byte 0xDD, 0xD8, 0xDD, 0xD8        /* fstp st(0) ; fstp st(0) */
HOST_AT(0x58C055)
    call _HostFake_NumberList_Save
    mov dword ptr [ebx], 0
    jmp 0x58C82B
HOST_AT(0x58C070)                       /* an operator's operand */
    cmp eax, 1
    jne 3f
    fstp st(0)                          /* a reference: its source's number */
    push edx
    call _HostFake_ValueUpdate_Source
    add esp, 4
    mov [esp + 0x44], eax
    push eax
    call _HostFake_ValueUpdate_NumberOf
    add esp, 4
    jmp 4f
3:  mov [esp + 0x44], esi
4:  fstp dword ptr [esp + 0x1C]
HOST_AT(0x58C0A0)
    fld dword ptr [esp + 0x1C]
    fld dword ptr [ebx]
HOST_AT(0x58C33E)
    .byte 0xE9                          /* jmp 0x58C411: the numeric operators */
    .long 0x58C411 - 0x58C343
HOST_AT(0x58C411)
    sub esp, 8
    fstp dword ptr [esp]
    fstp dword ptr [esp + 4]
    push dword ptr [esp + 0x1C]
    call _HostFake_ValueUpdate_Operate
    add esp, 12
    fst dword ptr [esp + 0x1C]
    fld dword ptr [ebx]
    cmp dword ptr [esp + 0x14], 2010
    ja 0x58C7BA
HOST_AT(0x58C798)                       /* the arithmetic operators' number */
    .byte 0xDD, 0xD8                    /* fstp st(0) */
    .byte 0xD9, 0x1B                    /* fstp dword [ebx] */
    .byte 0xE9                          /* jmp 0x58C82B */
    .long 0x58C82B - 0x58C7A1
HOST_AT(0x58C7BA)                       /* the other operators' number */
    .byte 0xDD, 0xD8                    /* fstp st(0) */
    .byte 0xD9, 0x1B                    /* fstp dword [ebx] */
    .byte 0xE9                          /* jmp 0x58C82B */
    .long 0x58C82B - 0x58C7C3
HOST_AT(0x58C82B)                       /* on to the next node */
    mov edx, [esp + 0x28]
    mov edx, [edx + 4]
    mov [esp + 0x28], edx
    jmp 0x58BFA0
HOST_AT(0x58C85F)                       /* the end: numbers of groups left open */
    .byte 0x8D, 0x4C, 0x24, 0x34        /* lea ecx, [esp+34h] */
    .byte 0x53                          /* push ebx */
    .byte 0x51                          /* push ecx */
    call _HostFake_NumberList_Drain
    .byte 0x83, 0xC4, 0x08              /* add esp, 8 */
HOST_AT(0x58C898)
    push dword ptr [esp + 0x68]
    push esi
    call _HostFake_ValueUpdate_End
    add esp, 8
    add esp, 0x54
    pop edi
    pop esi
    pop ebp
    pop ebx
    ret 4

/* Tile::Value::SetString (the value in ECX, the text as argument): the host keeps
   a copy of the text in a local string at ESP+14h; its own handling of it ends by
   loading the copy's data into EDI; the rest is the simulator's, and the copy is
   released at the end. */
HOST_ROUTINE(0x58CA50)
    push ebx
    push esi
    push edi
    sub esp, 0x1C
    mov esi, ecx
    lea eax, [esp + 0x14]
    push dword ptr [esp + 0x2C]
    push eax
    call _HostFake_String_Init
    add esp, 8
HOST_AT(0x58CA9F)
    mov byte ptr [esi + 0x1B], 0
    mov edi, [esp + 0x14]
HOST_AT(0x58CAE7)
    push edi
    mov ecx, esi
    call _HostFake_TileValue_SetString
    lea eax, [esp + 0x14]
    push eax
    call _HostFake_String_Release
    add esp, 4
    add esp, 0x1C
    pop edi
    pop esi
    pop ebx
    ret 4

/* A read template's items applied to its tiles (ECX the template, one argument):
   the simulator's walk hands over each step (the tile in EBP, the trait in EBX,
   the item in ESI, its list node in ECX). A value goes through 0x58CF66; an action
   with an operand through 0x58D0F8..0x58D1A0, the host's own numeric operator; a
   reference through the reference routine; a trait is evaluated at its close; the
   routine ends through 0x58D1AC. */
HOST_ROUTINE(0x58CF00)
    sub esp, 8
    push ebx
    push ebp
    push esi
    push edi
    push ecx
    call _HostFake_XML_BeginApply
    add esp, 4
    mov [esp + 0x10], eax               /* the walk */
1:  push dword ptr [esp + 0x10]
    call _HostFake_XML_NextStep
    add esp, 4
    test eax, eax
    jz 0x58D1AC
    mov ebp, [eax + 4]
    mov esi, [eax + 8]
    mov ebx, [eax + 12]
    mov ecx, [eax + 16]
    mov eax, [eax]
    cmp eax, 1
    jne 2f
HOST_AT(0x58CF66)
    .byte 0x8B, 0xB1, 0x08, 0x00, 0x00, 0x00  /* mov esi, [ecx+8] */
HOST_AT(0x58CF6C)
    push esi
    push ebp
    call _HostFake_XML_ApplyValue
    add esp, 8
    jmp 1b
2:  cmp eax, 2
    je 0x58D0F8
    cmp eax, 3
    jne 3f
    push dword ptr [esi + 8]            /* the reference text */
    mov ecx, ebp
    call 0x58B830
    push eax
    push esi
    push ebx
    push ebp
    call _HostFake_XML_AddReference
    add esp, 16
    jmp 1b
3:  push eax
    push esi
    push ebx
    push ebp
    call _HostFake_XML_OtherStep
    add esp, 16
    jmp 1b
HOST_AT(0x58D0F8)
    push ebx
    mov ecx, ebp
    call 0x58B220                       /* Tile::GetOrCreateValue */
    push dword ptr [esi + 0x10]
    push dword ptr [esi + 4]
    mov ecx, eax
    call 0x58CBE0                       /* Tile::Value::AddFloatOperator */
HOST_AT(0x58D1A0)
    jmp 1b
HOST_AT(0x58D1AC)
    .byte 0x5F, 0x5E, 0x5D, 0x5B        /* pop edi ; pop esi ; pop ebp ; pop ebx */
    .byte 0x83, 0xC4, 0x08              /* add esp, 8 */
    .byte 0xC2, 0x04, 0x00              /* ret 4 */

/* The per-token template item builder (ECX the template, four arguments). */
HOST_ROUTINE(0x58D2F0)
    HOST_ENTRY(_HostFake_TileTemplate_CreateItem)

/* The host's part of a tile's destructor (ECX the tile, kept in EBP): the site
   tests the tile's flag bytes; the rest is the simulator's. */
HOST_ROUTINE(0x58DA70)
    push ebp
    mov ebp, ecx
    push ebx
    xor ebx, ebx
HOST_AT(0x58DA77)
    .byte 0x38, 0x5D, 0x04              /* cmp [ebp+4], bl */
    .byte 0x56, 0x57                    /* push esi ; push edi */
HOST_AT(0x58DA7C)
    push ebp
    call _HostFake_Tile_DestroyRest
    add esp, 4
    pop edi
    pop esi
    pop ebx
    pop ebp
    ret

/* An object read through EBP (the object and an out record of ECX, EDX, EDI as
   arguments); the host does not test it. */
HOST_ROUTINE(0x58DC70)
    push ebp
    mov ebp, [esp + 8]
    push edi
    xor edi, edi
HOST_AT(0x58DC7C)
    .byte 0x8B, 0x4D, 0x04              /* mov ecx, [ebp+4] */
    .byte 0x8B, 0x55, 0x00              /* mov edx, [ebp] */
HOST_AT(0x58DC82)
    mov eax, [esp + 0x10]
    mov [eax], ecx
    mov [eax + 4], edx
    mov [eax + 8], edi
    pop edi
    pop ebp
    ret

/* A size pushed as an operand (the row changes the dword at 0x58E14C). */
HOST_ROUTINE(0x58E14B)
    .byte 0x68, 0x0C, 0x00, 0x00, 0x00  /* push 0Ch */

/* A tile's update before drawing (ECX the tile, kept in ESI), once per frame;
   the site is where a pending rotation is applied. */
HOST_ROUTINE(0x58E890)
    push ebp
    push esi
    mov esi, ecx
HOST_AT(0x58E89F)
    .byte 0x8B, 0x4E, 0x2C              /* mov ecx, [esi+2Ch] */
    .byte 0x33, 0xED                    /* xor ebp, ebp */
    .byte 0x32, 0xC0                    /* xor al, al */
HOST_AT(0x58E8A6)
    mov eax, ecx
    pop esi
    pop ebp
    ret

/* An operator code stored (the row changes the opcode byte). */
HOST_ROUTINE(0x58FDEC)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte). */
HOST_ROUTINE(0x58FF88)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte). */
HOST_ROUTINE(0x5900B1)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte). */
HOST_ROUTINE(0x590171)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte). */
HOST_ROUTINE(0x590261)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* Tiles built from a template's items (ECX the parent tile, the template as argument). */
HOST_ROUTINE(0x590330)
    HOST_ENTRY(_HostFake_Tile_XMLParseTiles)

/* Texture paths (the path and seven answer words as arguments): seven searches of
   parts in the path through the host's substring search, case-sensitive. */
#define TEXTURE_SEARCH(site, part, slot)                                  \
HOST_AT((site) - 6);                                                      \
    push offset part;                                                     \
    push esi;                                                             \
HOST_AT(site);                                                            \
    call HostSim_CRT_StrStr;                                            \
    add esp, 8;                                                           \
    mov [edi + (slot) * 4], eax
HOST_ROUTINE(0x591090)
    push esi
    push edi
    mov esi, [esp + 0x0C]
    mov edi, [esp + 0x10]
TEXTURE_SEARCH(0x5910AC, HostText_Texture1, 0)
TEXTURE_SEARCH(0x5910DC, HostText_Texture2, 1)
TEXTURE_SEARCH(0x59110C, HostText_Texture3, 2)
TEXTURE_SEARCH(0x59113C, HostText_Texture4, 3)
TEXTURE_SEARCH(0x591169, HostText_Texture5, 4)
TEXTURE_SEARCH(0x591196, HostText_Texture6, 5)
TEXTURE_SEARCH(0x5911D2, HostText_Texture7, 6)
    pop edi
    pop esi
    ret
HostText_Texture1: .asciz "textures\\menus"
HostText_Texture2: .asciz "\\icons\\"
HostText_Texture3: .asciz "\\shared\\"
HostText_Texture4: .asciz "\\hud\\"
HostText_Texture5: .asciz "\\dungeons\\"
HostText_Texture6: .asciz "\\magic\\"
HostText_Texture7: .asciz ".dds"

/* A menu destroyed (the menu in ECX): its type from slot 13, then it goes. */
HOST_ROUTINE(0x591BA0)
    push esi
    mov esi, ecx
HOST_AT(0x591BAF)
    .byte 0x8B, 0x01                    /* mov eax, [ecx] */
    .byte 0x8B, 0x50, 0x34              /* mov edx, [eax+34h] */
HOST_AT(0x591BB4)
    mov ecx, esi
    call edx
    push esi
    push eax
    call _HostFake_MenuFlow_Destroyed
    add esp, 8
    pop esi
    ret

/* Menus that show themselves (the type as argument), then the host's code after
   an opening: by a jump (0x593365, 0x5D4250) or a call (0x5CEA14, 0x5D041A). */
#define SELF_OPENED(start, site, opcode)                                  \
HOST_ROUTINE(start);                                                      \
    push dword ptr [esp + 4];                                             \
    call _HostFake_MenuFlow_Push;                                         \
    add esp, 4;                                                           \
HOST_AT(site);                                                            \
    .byte opcode;                                                         \
    .long 0x57CAC0 - ((site) + 5)
SELF_OPENED(0x593350, 0x593365, 0xE9)

/* Item builders (the menu in ECX, the parent tile as argument): a tile from the
   menu's template of the name the operand gives; the host's name is one for all. */
#define ITEM_BUILDER(operand)                                             \
HOST_ROUTINE((operand) - 3);                                              \
    .byte 0x6A, 0x00;                                                     \
    .byte 0x68;                                                           \
    .long HostText_ItemTemplate;                                          \
    push dword ptr [esp + 0x0C];                                          \
    call 0x585410;                                                        \
    ret 4
ITEM_BUILDER(0x5990D8)
HostText_ItemTemplate:
    .asciz "item_template"

/* The controls menu (32 answer bytes as argument) asks about each control; the
   host's own answer: 0..20 but 17. */
HOST_ROUTINE(0x59BB90)
HostControls_IsConfigurable:
    mov eax, [esp + 4]
    cmp eax, 17
    je 1f
    cmp eax, 20
    ja 1f
    mov al, 1
    ret
1:  xor eax, eax
    ret
HOST_AT(0x59BBD0)
    push esi
    push edi
    mov edi, [esp + 0x0C]
    xor esi, esi
2:  push esi
HOST_AT(0x59BBE9)
    call HostControls_IsConfigurable
    add esp, 4
    mov [edi + esi], al
    inc esi
    cmp esi, 32
    jb 2b
    pop edi
    pop esi
    ret

/* The generic menu's branch (the target, the tile and the kind as arguments, EDI
   0): taken when there is a tile with a menu whose state byte is 8, the kind is
   not 4 and there is a target; 1 when taken. */
HOST_ROUTINE(0x5A40B0)
    push ebx
    push ebp
    push esi
    push edi
    sub esp, 0x7C
    xor edi, edi
    mov esi, [esp + 0x94]
HOST_AT(0x5A40D0)
    .byte 0x8B, 0xAC, 0x24, 0x98, 0x00, 0x00, 0x00  /* mov ebp, [esp+98h] */
    .byte 0x8B, 0x9C, 0x24, 0x90, 0x00, 0x00, 0x00  /* mov ebx, [esp+90h] */
    cmp esi, edi
    je 0x5A4247
    mov eax, [esi + 0x44]
    cmp eax, edi
    je 0x5A4247
    cmp ebp, 4
    je 0x5A4247
    cmp byte ptr [eax + 0x24], 8
    jne 0x5A4247
    cmp ebx, edi
    je 0x5A4247
HOST_AT(0x5A414A)
    mov eax, 1
    jmp 1f
HOST_AT(0x5A4247)
    xor eax, eax
1:  add esp, 0x7C
    pop edi
    pop esi
    pop ebp
    pop ebx
    ret

/* A tab chosen in a menu (the menu in ECX, the tab as argument): 9..12 switch to
   stats, inventory, magic or map. */
HOST_ROUTINE(0x5A68F0)
    push esi
    mov esi, ecx
HOST_AT(0x5A68FF)
    .byte 0x8B, 0x44, 0x24, 0x08        /* mov eax, [esp+8] */
    .byte 0x83, 0xF8, 0x09              /* cmp eax, 9 */
HOST_AT(0x5A6906)
    jb 1f
    cmp eax, 12
    ja 1f
    push eax
    call _HostFake_MenuFlow_SwitchTab
    add esp, 4
1:  pop esi
    ret 4

/* The HUD shows the player's active effects (their count as argument), up to its
   limit; returns how many it showed. */
HOST_ROUTINE(0x5A7E00)
    push esi
    push edi
    mov edi, [esp + 0x0C]
    xor esi, esi
1:  cmp esi, edi
    jae 2f
HOST_AT(0x5A7E16)
    .byte 0xB1, 0x06                    /* mov cl, 6 */
    movzx ecx, cl
    cmp esi, ecx
    jae 2f
    push esi
    call _HostFake_HUD_ShowEffect
    add esp, 4
    inc esi
    jmp 1b
2:  mov eax, esi
    pop edi
    pop esi
    ret

/* A message shown (the message, the duration asked for and a word as arguments;
   the message kept in EBP): the host gives it its default duration, whatever was
   asked, and loads the word. */
HOST_ROUTINE(0x5A9620)
    push ebp
    push esi
    push edi
    push ebx
    push ecx
    mov ebp, [esp + 0x18]
HOST_AT(0x5A9636)
    test ebp, ebp
    je 1f
    call 0x51379E
    mov [esp], eax
    fild dword ptr [esp]
    fstp dword ptr [ebp + 8]
1:  mov eax, [esp + 0x20]
HOST_AT(0x5A96AF)
    push eax
    push ebp
    call _HostFake_UIMessage_Shown
    add esp, 8
    pop ecx
    pop ebx
    pop edi
    pop esi
    pop ebp
    ret

ITEM_BUILDER(0x5AABC8)

/* A texture path (the path as argument) searched for the interface's folder. */
HOST_ROUTINE(0x5AD840)
    push esi
    mov esi, [esp + 8]
HOST_AT(0x5AD84D)
    push offset HostText_Texture8
    push esi
HOST_AT(0x5AD853)
    call HostSim_CRT_StrStr
    add esp, 8
    pop esi
    ret
HostText_Texture8: .asciz "interface\\"

ITEM_BUILDER(0x5B2A58)

/* The local map's redraw (ECX the map menu): it reads the tile at +0x64, the grid
   side 0xB06A2C and the switch 0xB1437C, then fetches the entries of a window of
   side 3 from the host's grid, nine times (settable) at each of its two sites. */
#define GRID_FETCH_PASS(site, number)                                     \
    xor ebp, ebp;                                                         \
number##0: cmp ebp, [_HostSim_LocalMapPasses];                          \
    jae number##1f;                                                       \
    mov eax, ebp;                                                         \
    xor edx, edx;                                                         \
    mov ecx, 3;                                                           \
    div ecx;                                                              \
HOST_AT((site) - 4);                                                      \
    push edx;                                                             \
    push eax;                                                             \
    .byte 0x8B, 0xCF;                                                     \
HOST_AT(site);                                                            \
    call 0x482150;                                                        \
    push eax;                                                             \
    call _HostFake_LocalMapRedraw_Fetched;                                \
    add esp, 4;                                                           \
    inc ebp;                                                              \
    jmp number##0b;                                                       \
number##1:
HOST_ROUTINE(0x5B7550)
    push ebx
    push esi
    push edi
    push ebp
    mov esi, ecx
    movzx eax, byte ptr [0xB1437C]
    push eax
    push dword ptr [0xB06A2C]
    push dword ptr [esi + 0x64]
    call _HostFake_LocalMapRedraw_Begin
    add esp, 12
    mov edi, offset _HostSim_LocalMapGrid
GRID_FETCH_PASS(0x5B7882, 2)
GRID_FETCH_PASS(0x5B85EC, 3)
    pop ebp
    pop edi
    pop esi
    pop ebx
    ret

ITEM_BUILDER(0x5B8D23)

SELF_OPENED(0x5CEA00, 0x5CEA14, 0xE8); ret

SELF_OPENED(0x5D0400, 0x5D041A, 0xE8); ret

SELF_OPENED(0x5D4240, 0x5D4250, 0xE9)

/* The stats menu's set-up (ECX the menu): the page, the pane and the scroll bar
   stored at +0x30, +0x3C and +0x40, then the items of the 21 skills made from
   0x5DA1C2 up to 0x5DA227. */
HOST_ROUTINE(0x5DA1B0)
    push esi
    mov esi, ecx
    push esi
    call _HostFake_StatsMenu_Bind
    add esp, 4
HOST_AT(0x5DA1C2)
    push esi
    call HostSim_StatsMenu_MakeSkillItems
    add esp, 4
HOST_AT(0x5DA227)
    mov eax, esi
    pop esi
    ret

/* The stats menu's refresh (ECX the menu, the actor value of one skill line): the
   menu in ESI, the actor value in EDI; the line at 0x5DA6F4, the list at 0x5DA79D. */
HOST_ROUTINE(0x5DA6E0)
    push esi
    push edi
    mov esi, ecx
    mov edi, [esp + 0x0C]
HOST_AT(0x5DA6F4)
    push edi
    push esi
    call HostSim_StatsMenu_UpdateSkillLine
    add esp, 8
HOST_AT(0x5DA794)
    test esi, esi
    jz 0x5DA8AE
HOST_AT(0x5DA79D)
    push esi
    call HostSim_StatsMenu_UpdateSkillList
    add esp, 4
HOST_AT(0x5DA8AE)
    pop edi
    pop esi
    ret 4

/* The skill of a stats-menu item (the item tile as argument, kept in EDI): its
   user6 (4020) read into EBP, which the host answers; -1 before. */
HOST_ROUTINE(0x5DC370)
    push ebp
    push edi
    mov edi, [esp + 0x0C]
    or ebp, -1
HOST_AT(0x5DC380)
    push 4020
    mov ecx, edi
    call 0x588BD0
    push eax
    fistp dword ptr [esp]
    pop ebp
HOST_AT(0x5DC3B2)
    mov eax, ebp
    pop edi
    pop ebp
    ret 4

/* A stats-menu function building the list of skills (ECX the menu). */
HOST_ROUTINE(0x5DC630)
    push esi
    mov esi, ecx
    push esi
    call _HostFake_StatsMenu_BuildSkillList
    add esp, 4
    pop esi
    ret

/* The text shown when there is no next rank. */
HOST_ROUTINE(0x5DCA09)
    .byte 0xB8                          /* mov eax, offset "DUMMY" */
    .long HostText_NoRankName
    ret

/* The text-edit menu's text delivered (the menu as argument): its box's text into
   the host's result string. */
HOST_ROUTINE(0x5DD1D0)
    mov eax, [esp + 4]
    mov eax, [eax + 0x34 + 0x18]
HOST_AT(0x5DD1E3)
    .byte 0xB9                          /* mov ecx, <the host's result string> */
    .long 0xB3B738
HOST_AT(0x5DD1E8)
    push eax
    call _HostFake_String_Assign
    ret

/* A skill form by actor value (the actor value as argument). */
HOST_ROUTINE(0x5DD5C0)
    mov eax, [esp + 4]
HOST_AT(0x5DD5D1)
    SKILL_FORM_OF(eax)
HOST_AT(0x5DD5E8)
    ret 4

/* A trainer trains the player (ECX the trainer NPC): the skill its AI part trains
   (0x468250, its answer taken as the actor value), that skill's form (0x5DD5C0),
   then, with a form, the skill raised a level (SkillUse.h). */
HOST_ROUTINE(0x5DD700)
    push esi
    mov esi, ecx
    lea ecx, [esi + 0x68]
    call 0x468250
    push eax
    push eax
    call 0x5DD5C0
    pop ecx
    push eax
    push ecx
    push esi
    call _HostFake_Trainer_Train
    add esp, 12
    pop esi
    ret

/* Actor::GetSkillMasteryLevel (ECX the actor, the actor value as argument, in EDX):
   the host's own check at 0x5F23B4 that it is a built-in skill, else 0. */
HOST_ROUTINE(0x5F23B0)
    .globl _HostFake_Actor_GetSkillMasteryLevel
_HostFake_Actor_GetSkillMasteryLevel:
    .byte 0x8B, 0x54, 0x24, 0x04        /* mov edx, [esp+4] */
HOST_AT(0x5F23B4)
    .byte 0x8D, 0x42, 0xF4              /* lea eax, [edx-0Ch] */
    .byte 0x83, 0xF8, 0x14              /* cmp eax, 14h */
    .byte 0x0F, 0x87                    /* ja 0x5F23D0 */
    .long 0x5F23D0 - 0x5F23C0
HOST_AT(0x5F23C0)
    push edx
    push ecx
    call _HostFake_Actor_GetSkillMasteryLevelBody
    add esp, 8
    ret 4
HOST_AT(0x5F23D0)
    xor eax, eax
    ret 4

/* Menus that close themselves, then the host's code after a closing. */
#define SELF_CLOSED(site)                                                 \
HOST_ROUTINE(site);                                                       \
    .byte 0xE8;                                                           \
    .long 0x57CC00 - ((site) + 5);                                        \
    ret
SELF_CLOSED(0x5FB41C)
SELF_CLOSED(0x5FB586)
SELF_CLOSED(0x5FB615)
SELF_CLOSED(0x5FB6D1)

/* Three host functions that take an actor value as their first argument (ECX
   their object) and answer the actor value they work with. Two of them begin
   alike, loading the argument into EBX. */
#define TAKES_ACTOR_VALUE_IN_EBX(address)                                 \
    HOST_ROUTINE(address);                                                \
    .byte 0x53;                         /* push ebx */                    \
    .byte 0x8B, 0x5C, 0x24, 0x08;       /* mov ebx, [esp+8] */            \
    .byte 0x56;                         /* push esi */                    \
    HOST_AT((address) + 6);                                               \
    .byte 0x8B, 0xF1;                   /* mov esi, ecx */                \
    mov eax, ebx;                                                         \
    pop esi;                                                              \
    pop ebx;                                                              \
    ret 4

TAKES_ACTOR_VALUE_IN_EBX(0x65CA60)
TAKES_ACTOR_VALUE_IN_EBX(0x65CB00)
HOST_ROUTINE(0x65CB80)
    .byte 0x8B, 0x44, 0x24, 0x04        /* mov eax, [esp+4] */
    .byte 0x50                          /* push eax */
HOST_AT(0x65CB85)
    pop eax
    ret 4

/* The player's reset of every skill's advances (ECX the player). */
HOST_ROUTINE(0x65D5E0)
    .byte 0x33, 0xC0                    /* xor eax, eax */
    lea edx, [ecx + 0x188]
    mov ecx, 21
1:  mov [edx], eax
    add edx, 4
    dec ecx
    jnz 1b
    ret

/* The host's read of a player's array (ESI the player) for the skill whose
   actor value is in `reg`, into ST(0); `otherwise` for any other value. */
#define PLAYER_SKILL_READ(reg, offset, otherwise)                         \
    lea ecx, [reg - 0x0C];                                                \
    cmp ecx, 0x14;                                                        \
    ja 1f;                                                                \
    fld dword ptr [esi + reg * 4 + offset];                               \
    jmp 2f;                                                               \
1:  otherwise;                                                            \
2:

/* The player's skill experience (ECX the player, the actor value; a write takes
   the new experience as a second argument): the player's own arrays of the 21
   skills, 0.0 current and 1.0 required for any other value. */
HOST_ROUTINE(0x65FA50)
    push esi
    mov esi, ecx
    mov eax, [esp + 8]
HOST_AT(0x65FA5C)
    lea ecx, [eax - 0x0C]
    cmp ecx, 0x14
    ja 1f
    fld dword ptr [esp + 0x0C]
    fstp dword ptr [esi + eax * 4 + 0x100]
1:
HOST_AT(0x65FA7D)
    pop esi
    ret 8
HOST_ROUTINE(0x65FA90)
    push esi
    mov esi, ecx
    mov eax, [esp + 8]
HOST_AT(0x65FA9E)
    PLAYER_SKILL_READ(eax, 0x100, fldz)
HOST_AT(0x65FABB)
    pop esi
    ret 4
HOST_ROUTINE(0x65FAE0)
    push esi
    mov esi, ecx
    mov eax, [esp + 8]
HOST_AT(0x65FAF8)
    PLAYER_SKILL_READ(eax, 0x774, fld1)
HOST_AT(0x65FB12)
    pop esi
    ret 4

/* Player::GetSkillProgress (ECX the player, the actor value): the answer in ST(0). */
HOST_ROUTINE(0x65FCA0)
    .globl _HostFake_Player_GetSkillProgress
_HostFake_Player_GetSkillProgress:
    push dword ptr [esp + 4]
    push ecx
    call _HostFake_Player_GetSkillProgressBody
    add esp, 8
    ret 4

/* Player::UpdateSkill (ECX the player, the actor value): the host's check that it
   is a built-in skill (0x663C5A, the jump at 0x663C60), the actor value kept at
   ESP+10h and the skill form looked up (0x663C68), then the required experience
   computed and stored in the player's array (0x663D1D). */
HOST_ROUTINE(0x663C50)
    .globl _HostFake_Player_UpdateSkill
_HostFake_Player_UpdateSkill:
    .byte 0x83, 0xEC, 0x14              /* sub esp, 14h */
    .byte 0x56                          /* push esi */
    .byte 0x8B, 0xF1                    /* mov esi, ecx */
    .byte 0x8B, 0x44, 0x24, 0x1C        /* mov eax, [esp+1Ch] */
HOST_AT(0x663C5A)
    .byte 0x8D, 0x48, 0xF4              /* lea ecx, [eax-0Ch] */
    .byte 0x83, 0xF9, 0x14              /* cmp ecx, 14h */
HOST_AT(0x663C60)
    .byte 0x0F, 0x87                    /* ja 0x663D24 */
    .long 0x663D24 - 0x663C66
HOST_AT(0x663C68)
    .byte 0x89, 0x84, 0x24, 0x10, 0x00, 0x00, 0x00  /* mov [esp+10h], eax */
    SKILL_FORM_OF(eax)
HOST_AT(0x663C86)
    push eax
    push dword ptr [esp + 0x14]
    push esi
    call _HostFake_Player_UpdateSkillBody
    add esp, 12
    mov eax, [esp + 0x10]
HOST_AT(0x663D1D)
    .byte 0xD9, 0x9C, 0x86, 0x74, 0x07, 0x00, 0x00  /* fstp dword ptr [esi+eax*4+774h] */
HOST_AT(0x663D24)
    pop esi
    add esp, 0x14
    ret 4

/* The host's loop over the 21 skills, as it stands at four sites: the player's
   skill update for each built-in skill. 27 bytes. */
#define PER_SKILL_LOOP                                                    \
    .byte 0xBF, 0x0C, 0x00, 0x00, 0x00; /* mov edi, 0Ch */                \
1:  .byte 0x57;                         /* push edi */                    \
    .byte 0x8B, 0x0D; .long 0xB333C4;   /* mov ecx, [0xB333C4] */         \
    call 0x663C50;                      /* Player::UpdateSkill */         \
    .byte 0x47;                         /* inc edi */                     \
    .byte 0x83, 0xFF, 0x21;             /* cmp edi, 21h */                \
    .byte 0x0F, 0x8C; .long 1b - . - 4  /* jl 1b */

/* Player::UpdateSkills (ECX the player). */
HOST_ROUTINE(0x6670C0)
    .globl _HostFake_Player_UpdateSkills
_HostFake_Player_UpdateSkills:
    push esi
    push edi
    mov esi, ecx
HOST_AT(0x6670C6)
    PER_SKILL_LOOP
    push esi
    call _HostFake_Player_UpdateSkillsBody
    add esp, 4
    pop edi
    pop esi
    ret

/* The player's reset of every skill's experience (ECX the player). */
HOST_ROUTINE(0x668060)
    push esi
    mov esi, ecx
HOST_AT(0x66806A)
    .byte 0x33, 0xC0                    /* xor eax, eax */
    lea ecx, [esi + 0x130]
    mov edx, 21
1:  mov [ecx], eax
    add ecx, 4
    dec edx
    jnz 1b
    pop esi
    ret

/* The player's gain of skill experience (ECX the player, the actor value, the
   amount): the current experience read (0x6680A9, the actor value in EAX), the
   new one kept at ESP+14h and written (0x668108, the actor value in ECX). */
HOST_ROUTINE(0x668090)
    push esi
    push edi
    sub esp, 0x18
    mov esi, ecx
    mov edi, [esp + 0x24]
    mov eax, edi
HOST_AT(0x6680A9)
    PLAYER_SKILL_READ(eax, 0x100, fldz)
HOST_AT(0x6680CC)
    fadd dword ptr [esp + 0x28]
    fstp dword ptr [esp + 0x14]
    mov ecx, edi
HOST_AT(0x668108)
    lea eax, [ecx - 0x0C]
    cmp eax, 0x14
    ja 1f
    fld dword ptr [esp + 0x14]
    fstp dword ptr [esi + ecx * 4 + 0x100]
1:
HOST_AT(0x668129)
    add esp, 0x18
    pop edi
    pop esi
    ret 8

/* The player's advance of a skill (ECX the player, the actor value in EDX). */
HOST_ROUTINE(0x668180)
    push esi
    mov esi, ecx
    mov edx, [esp + 8]
HOST_AT(0x66818D)
    lea eax, [edx - 0x0C]
    cmp eax, 0x14
    ja 1f
    inc dword ptr [esi + edx * 4 + 0x158]
1:
HOST_AT(0x66819C)
    pop esi
    ret 4

/* The skill form of an actor value (the actor value as argument, removed). */
HOST_ROUTINE(0x668B00)
    mov eax, [esp + 4]
    SKILL_FORM_OF(eax)
    ret 4

/* The player's use of a skill, its virtual slot +0x39C (ECX the player, the actor
   value, the use index, the count as a float; the actor value kept in EBP and EBX):
   the call recorded, its skill form (0x668B53) and current experience (0x668B80) go
   to the host's use of it; then, unless the player's byte at +0x6E5 is set
   (0x668BE7), the form is looked up again (0x668C4A) for the rest of the use, the
   experience gained and at most one advance (SkillUse.h). */
HOST_ROUTINE(0x668B30)
    push ebx
    push ebp
    push esi
    push edi
    mov esi, ecx
    mov ebp, [esp + 0x14]
    mov ebx, ebp
    push dword ptr [esp + 0x1C]         /* the count */
    push dword ptr [esp + 0x1C]         /* the use index */
    push ebp
    push esi
    call _HostFake_Player_UseSkillCalled
    add esp, 16
HOST_AT(0x668B53)
    SKILL_FORM_OF(ebp)
HOST_AT(0x668B6A)
    mov edi, eax
HOST_AT(0x668B80)
    PLAYER_SKILL_READ(ebp, 0x100, fldz)
HOST_AT(0x668B97)
    push ecx
    fstp dword ptr [esp]
    push edi
    push ebp
    push esi
    call _HostFake_Player_UseSkillExperience
    add esp, 16
HOST_AT(0x668BE7)
    .byte 0x80, 0xBE, 0xE5, 0x06, 0x00, 0x00, 0x00  /* cmp byte ptr [esi+6E5h], 0 */
HOST_AT(0x668BEE)
    jne 3f
HOST_AT(0x668C4A)
    .byte 0x53                          /* push ebx */
    call 0x668B00
HOST_AT(0x668C50)
    push dword ptr [esp + 0x1C]         /* the count */
    push dword ptr [esp + 0x1C]         /* the use index */
    push eax
    push ebx
    push esi
    call _HostFake_Player_UseSkillRest
    add esp, 20
3:  pop edi
    pop esi
    pop ebp
    pop ebx
    ret 12

/* Two more of the host's per-skill loops (ECX the player). */
HOST_ROUTINE(0x66A3A0)
    push esi
    push edi
    mov esi, ecx
HOST_AT(0x66A3A7)
    PER_SKILL_LOOP
    pop edi
    pop esi
    ret
HOST_ROUTINE(0x66A460)
    push esi
    push edi
    mov esi, ecx
HOST_AT(0x66A470)
    PER_SKILL_LOOP
    pop edi
    pop esi
    ret
HOST_ROUTINE(0x66C220)
    PER_SKILL_LOOP
    ret

/* The host's own getter and setter of a skill form's editor ID: the game keeps none. */
HOST_ROUTINE(0x6FDFD0)
    mov eax, offset HostText_NoEditorID
    ret
HostText_NoEditorID: .byte 0
HOST_ROUTINE(0x6FDFF0)
    .globl _HostFake_TESForm_SetEditorID
_HostFake_TESForm_SetEditorID:
    mov al, 1
    ret 4

/* The jumps into the simulator's C++ that host code calls: at fixed addresses,
   so that a call's bytes are the same in every image. */
#define HOST_SIM(name) HostSim_##name: jmp _HostFake_##name
HOST_ROUTINE(0x9E0000)
HOST_SIM(CRT_StrStr)
HOST_SIM(UI_ActiveTileNoticed)
HOST_SIM(Menu_DefaultClick)
HOST_SIM(TESAIForm_ClearList)
HOST_SIM(TESAIForm_GetTrainingSkillBody)
HOST_SIM(StatsMenu_MakeSkillItems)
HOST_SIM(StatsMenu_UpdateSkillLine)
HOST_SIM(StatsMenu_UpdateSkillList)
