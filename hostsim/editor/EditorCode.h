/* Shapes the editor's code has at more than one place (the AI form's and the
   book's skill byte, the dialog slots of a form), as its routines use them.
   Intel syntax. */

/* A skill byte's getter (ECX the object): 0..20 answered as the actor values
   12..32, other bytes as they stand (0xFF as 255). */
#define SKILL_BYTE_GETTER(offset) \
    movzx eax, byte ptr [ecx + offset]; \
    cmp eax, 20; \
    ja 1f; \
    add eax, 12; \
1:  ret

/* Its setter (ECX the object, the value as argument): 12..32 stored as 0..20,
   any other value as its low byte. */
#define SKILL_BYTE_SETTER(offset) \
    .byte 0x8B, 0x44, 0x24, 0x04; /* mov eax, [esp+4] */ \
    cmp eax, 12; \
    jb 1f; \
    cmp eax, 32; \
    ja 1f; \
    sub eax, 12; \
1:  mov [ecx + offset], al; \
    ret 4

/* An object's skill shown in its dialog (ECX the object, the skill combo as
   argument, removed on return): the editor's filler of skill combos with `flags`
   called at `site`, then the object's skill (its getter) selected. */
#define SKILL_COMBO_SHOWN(flags, site, getter) \
    push esi; \
    push edi; \
    mov esi, ecx; \
    mov edi, [esp + 0x0C]; \
    push flags; \
    push edi; \
HOST_AT(site); \
    call 0x442840; \
    add esp, 8; \
    mov ecx, esi; \
    call getter; \
    push eax; \
    push edi; \
    call 0x4036E0; \
    add esp, 8; \
    pop edi; \
    pop esi; \
    ret 4

/* A form's dialog slot (ECX the form, the dialog as argument, removed on
   return): the frame, then `body` (form, dialog). */
#define DIALOG_SLOT(body) \
    push ebp; \
    mov ebp, esp; \
    push esi; \
    push edi; \
    mov esi, ecx; \
    push dword ptr [ebp + 8]; \
    push esi; \
    call body; \
    add esp, 8; \
    pop edi; \
    pop esi; \
    pop ebp; \
    ret 4
