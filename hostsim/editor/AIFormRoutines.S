/* The editor's AI forms (the NPCs' AI part) around their sites, 0x48C000 to
   0x48D000. Intel syntax; ascending addresses. */

/* TESAIForm: the emptying of its list at +0x10 (ECX the AI form): every node after
   the embedded head back to the editor's heap, the head emptied. */
HOST_ROUTINE(0x48C6C0)
    push ebx
    push esi
    mov esi, ecx
    push edi
    push esi
    call _EditorFake_TESAIForm_ClearList
    add esp, 4
    pop edi
    pop esi
    pop ebx
    ret

/* TESAIForm's training skill (ECX the AI form), its byte at +0x0C, and its setter. */
HOST_ROUTINE(0x48C7C0)
    SKILL_BYTE_GETTER(0x0C)
HOST_ROUTINE(0x48C7D0)
    .globl _EditorFake_TESAIForm_SetTrainingSkill
_EditorFake_TESAIForm_SetTrainingSkill:
    SKILL_BYTE_SETTER(0x0C)

/* The AI data's save (ECX the AI form): "AIDT", the 12 bytes from +4, written
   by the call at 0x48CA6E; the caller removes its three arguments. */
HOST_ROUTINE(0x48CA5E)
    push esi
    mov esi, ecx
    push 12
    lea eax, [esi + 4]
    push eax
    .byte 0x68, 0x41, 0x49, 0x44, 0x54  /* push "AIDT" */
    mov ecx, esi
HOST_AT(0x48CA6E)
    call 0x494FE0
    add esp, 12
    pop esi
    ret

/* An NPC's AI data shown in its dialog (ECX the AI form): its skill combo filled
   with " NONE " and the built-in skills (flags 1), its training skill selected. */
HOST_ROUTINE(0x48CCE0)
    SKILL_COMBO_SHOWN(1, 0x48CCEB, 0x48C7C0)
