/* The editor's data handler around its sites, 0x47A000 to 0x486000. Intel
   syntax; ascending addresses. */

/* The clearing of the data (ECX the handler, kept in EBX): at 0x47AAC2 EDI is
   pointed at the handler's form lists, which its own clearing then empties. */
HOST_ROUTINE(0x47AABE)
    push ebx
    push edi
    mov ebx, ecx
HOST_AT(0x47AAC2)
    .byte 0x8D, 0xBB, 0x24, 0x01, 0x00, 0x00  /* lea edi, [ebx+124h] */
HOST_AT(0x47AAC8)
    push edi
    push ebx
    call _EditorFake_DataHandler_ClearBody
    add esp, 8
    pop edi
    pop ebx
    ret

/* The add-form routine (ECX the handler, the form as argument, kept in ESI): a
   jump table by the form's type byte at 0x481CE4, every case ending at 0x481C48
   with the answer in AL; types past the table take the default case, 0x481C36. */
HOST_ROUTINE(0x481C00)
    push esi
    push edi
    push ebx
    mov esi, [esp + 0x10]
    mov edi, ecx
    movzx ecx, byte ptr [esi + 4]
    cmp ecx, 0x45
    ja 0x481C36
    jmp dword ptr [0x481CE4 + ecx * 4]
HOST_AT(0x481C36)                       /* the default case */
    push esi
    push edi
    call _EditorFake_DataHandler_AddOther
    add esp, 8
HOST_AT(0x481C48)
    pop ebx
    pop edi
    pop esi
    ret 4
HOST_AT(0x481C50)                       /* skill forms */
    push esi
    push edi
    call _EditorFake_DataHandler_AddSkill
    add esp, 8
    jmp 0x481C48
HOST_AT(0x481CE4)                       /* the cases of types 0..0x45 */
    .fill 0x0B, 4, 0x481C36
    .long 0x481C50
    .fill 0x45 - 0x0B, 4, 0x481C36

/* A bound compared with at 0x4841D0, its byte at 0x4841D2: whether the argument lies above it. */
HOST_ROUTINE(0x4841CC)
    .byte 0x8B, 0x44, 0x24, 0x04        /* mov eax, [esp+4] */
    .byte 0x83, 0xF8, 0x01              /* cmp eax, 1 */
    setg al
    movzx eax, al
    ret

/* The linking of the forms (ECX the handler): at 0x485685 it pushes its text for
   the call that follows once they are linked. */
HOST_ROUTINE(0x485660)
    push esi
    mov esi, ecx
    push esi
    call _EditorFake_DataHandler_LinkBody
    add esp, 4
HOST_AT(0x485685)
    .byte 0x68, 0x38, 0xB6, 0x93, 0x00  /* push 93B638h */
HOST_AT(0x48568A)
    push esi
    call _EditorFake_DataHandler_Linked
    add esp, 8
    pop esi
    ret
