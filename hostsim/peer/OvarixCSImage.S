/* The other actor-value plugin's editor module as the program reads it, at its
   module offsets: the routine it runs after one of its tokens changed (it keeps
   every register), and its map of actor-value tokens (the object only; its
   nodes are built by OvarixCSTokens.cpp in the module's own layout). One section
   from the first page of the module; int3 where nothing is laid. */
#define AT(offset) .org (offset) - 0x1000, 0xCC

    .section .ovarcs, "awx"
    .intel_syntax noprefix
    .globl _OvarixCS_Image
_OvarixCS_Image:
AT(0x2F068)
    .globl _OvarixCS_TokenRoutine
_OvarixCS_TokenRoutine:
    push eax
    push ecx
    push edx
    push ebx
    push ebp
    push esi
    push edi
    call _OvarixCS_TokensChanged
    pop edi
    pop esi
    pop ebp
    pop ebx
    pop edx
    pop ecx
    pop eax
    ret
AT(0x5E6F8)
    .globl _OvarixCS_TokenMap
_OvarixCS_TokenMap:
    .long 0         /* +0 the comparator's room */
    .long 0         /* +4 the head node */
    .long 0         /* +8 the size */

/* The module's own caller of that routine: each register holds a value of its
   own, the routine runs, and what came back is kept for the check. */
    .text
    .globl _OvarixCS_CallRoutineChecked
_OvarixCS_CallRoutineChecked:
    push ebx
    push esi
    push edi
    push ebp
    mov dword ptr [_OvarixCS_EspBefore], esp
    mov eax, 0x11111111
    mov ecx, 0x22222222
    mov edx, 0x33333333
    mov ebx, 0x44444444
    mov ebp, 0x66666666
    mov esi, 0x77777777
    mov edi, 0x88888888
    call _OvarixCS_TokenRoutine
    mov dword ptr [_OvarixCS_After + 0x00], eax
    mov dword ptr [_OvarixCS_After + 0x04], ecx
    mov dword ptr [_OvarixCS_After + 0x08], edx
    mov dword ptr [_OvarixCS_After + 0x0C], ebx
    mov dword ptr [_OvarixCS_After + 0x10], esp
    mov dword ptr [_OvarixCS_After + 0x14], ebp
    mov dword ptr [_OvarixCS_After + 0x18], esi
    mov dword ptr [_OvarixCS_After + 0x1C], edi
    mov esp, dword ptr [_OvarixCS_EspBefore]
    pop ebp
    pop edi
    pop esi
    pop ebx
    jmp _OvarixCS_ChangedRegisters

    .data
    .globl _OvarixCS_After, _OvarixCS_EspBefore
_OvarixCS_After: .space 32
_OvarixCS_EspBefore: .long 0
    .att_syntax prefix
