/* The game's actors and its player, 0x5E0000 to 0x9E0000: an actor's mastery of
   a skill, the actor-value functions, the player's skills' experience, uses,
   advances and updates and a form's editor ID (sites of skills/); menus that
   close themselves (sites of menus/).
   Intel syntax; ascending addresses. */

HOST_BAND(0x5E0000)

/* Actor::GetSkillMasteryLevel (ECX the actor, the actor value as argument, in EDX):
   the host's own check at 0x5F23B4 that it is a built-in skill, else 0.
   Site: 0x5F23B4. */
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
SELF_CLOSED(0x5FB41C)  /* Site: Host::MenuTracking::SelfClosed1. */
SELF_CLOSED(0x5FB586)  /* Site: Host::MenuTracking::SelfClosed2. */
SELF_CLOSED(0x5FB615)  /* Site: Host::MenuTracking::SelfClosed4. */
SELF_CLOSED(0x5FB6D1)  /* Site: Host::MenuTracking::SelfClosed3. */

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

TAKES_ACTOR_VALUE_IN_EBX(0x65CA60)  /* Site: 0x65CA60. */
TAKES_ACTOR_VALUE_IN_EBX(0x65CB00)  /* Site: 0x65CB00. */
/* Site: 0x65CB80. */
HOST_ROUTINE(0x65CB80)
    .byte 0x8B, 0x44, 0x24, 0x04        /* mov eax, [esp+4] */
    .byte 0x50                          /* push eax */
HOST_AT(0x65CB85)
    pop eax
    ret 4

/* The player's reset of every skill's advances (ECX the player).
   Site: 0x65D5E0. */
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
   skills, 0.0 current and 1.0 required for any other value.
   Site: 0x65FA5C. */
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
/* Site: 0x65FA9E. */
HOST_ROUTINE(0x65FA90)
    push esi
    mov esi, ecx
    mov eax, [esp + 8]
HOST_AT(0x65FA9E)
    PLAYER_SKILL_READ(eax, 0x100, fldz)
HOST_AT(0x65FABB)
    pop esi
    ret 4
/* Site: 0x65FAF8. */
HOST_ROUTINE(0x65FAE0)
    push esi
    mov esi, ecx
    mov eax, [esp + 8]
HOST_AT(0x65FAF8)
    PLAYER_SKILL_READ(eax, 0x774, fld1)
HOST_AT(0x65FB12)
    pop esi
    ret 4

/* Player::GetSkillProgress (ECX the player, the actor value): the answer in ST(0).
   Site: Host::Player::GetSkillProgress. */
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
   computed and stored in the player's array (0x663D1D).
   Sites: 0x663C5A, 0x663C60, 0x663C68, 0x663D1D. */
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

/* Player::UpdateSkills (ECX the player).
   Site: 0x6670C6. */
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

/* The player's reset of every skill's experience (ECX the player).
   Site: 0x66806A. */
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
   new one kept at ESP+14h and written (0x668108, the actor value in ECX).
   Sites: 0x6680A9, 0x668108. */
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

/* The player's advance of a skill (ECX the player, the actor value in EDX).
   Site: 0x66818D. */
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

/* The skill form of an actor value (the actor value as argument, removed).
   Called at 0x668C4B, inside the site 0x668C4A. */
HOST_ROUTINE(0x668B00)
    mov eax, [esp + 4]
    SKILL_FORM_OF(eax)
    ret 4

/* The player's use of a skill, its virtual slot +0x39C (ECX the player, the actor
   value, the use index, the count as a float; the actor value kept in EBP and EBX):
   the call recorded, its skill form (0x668B53) and current experience (0x668B80) go
   to the host's use of it; then, unless the player's byte at +0x6E5 is set
   (0x668BE7), the form is looked up again (0x668C4A) for the rest of the use, the
   experience gained and at most one advance (SkillUse.h).
   Sites: 0x668B53, 0x668B80, 0x668BE7, 0x668C4A. */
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

/* Two more of the host's per-skill loops (ECX the player).
   Site: 0x66A3A7. */
HOST_ROUTINE(0x66A3A0)
    push esi
    push edi
    mov esi, ecx
HOST_AT(0x66A3A7)
    PER_SKILL_LOOP
    pop edi
    pop esi
    ret
/* Site: 0x66A470. */
HOST_ROUTINE(0x66A460)
    push esi
    push edi
    mov esi, ecx
HOST_AT(0x66A470)
    PER_SKILL_LOOP
    pop edi
    pop esi
    ret
/* Site: 0x66C220. */
HOST_ROUTINE(0x66C220)
    PER_SKILL_LOOP
    ret

/* The host's own getter and setter of a skill form's editor ID: the game keeps none.
   Site: the table entry at 0xA54FD0 that holds it. */
HOST_ROUTINE(0x6FDFD0)
    mov eax, offset HostText_NoEditorID
    ret
HostText_NoEditorID: .byte 0
/* Site: Host::TESForm::SetEditorID. */
HOST_ROUTINE(0x6FDFF0)
    .globl _HostFake_TESForm_SetEditorID
_HostFake_TESForm_SetEditorID:
    mov al, 1
    ret 4

HOST_BAND_END(0x9E0000)
