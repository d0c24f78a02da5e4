/* The game's user interface, 0x57C000 to 0x589000: leaving the menus, the
   text-edit box and the text-edit menu, a click handed on, menus asked for,
   shown, closed, activated, hidden and reloaded, a template added (sites of
   menus/); the interface's set-up, the active tile, running actions' clocks and
   records, an operator code stored and a menu's strings loaded (sites of tiles/).
   Intel syntax; ascending addresses. */

HOST_BAND(0x57C000)

/* Leaving the menus (the manager in ECX): every menu closes.
   Site: Host::MenuTracking::LeaveMenus. */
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

/* A text-edit box made active or not (ECX the box, the flag as argument).
   Site: Host::TextEditBox::SetActive. */
HOST_ROUTINE(0x57DD90)
    HOST_ENTRY(_HostFake_TextEditBox_SetActive)

/* A text-edit box's constructor body (the box in ECX): the host's fields, its
   texts left as they are. The limit is stored from AL: its low byte only.
   Site: Host::TextEditBox::ConstructByte. */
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
   display released, the text's buffer freed and the text emptied.
   Site: Host::TextEditBox::Destroyed. */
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

/* A text-edit box's key handling (ECX the box, the key as argument).
   Site: Host::TextEditBox::HandleKey. */
HOST_ROUTINE(0x57FF50)
    HOST_ENTRY(_HostFake_TextEditBox_HandleKey)

/* A text-edit box's display text rebuilt (ECX the box).
   Site: Host::TextEditBox::RefreshDisplayText. */
HOST_ROUTINE(0x580120)
    HOST_ENTRY(_HostFake_TextEditBox_RefreshDisplayText)

/* An operator code stored (the row changes the opcode byte).
   Site: 0x58186D. */
HOST_ROUTINE(0x58186D)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* User-interface set-up: two words released, the manager's next object loaded.
   Site: 0x581E8F. */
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
   menu (Tile::GetMenu, null for no tile) at +0x9C.
   Sites: 0x58251B, Host::ActiveTile::AfterStore. */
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
   menu's own click with (1, the tile at +28h), not the menu's class.
   Site: Host::MenuClick::Forward. */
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
   are shown (+0E0h) the top one is switched, else the menu is shown.
   Site: Host::MenuTracking::RequestMenu. */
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
   trait 6001 of the menu root becomes the type, then the top menu is shown.
   Site: Host::MenuTracking::ShowMenu. */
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

/* The top menu closed (the manager in ECX, kept in ESI).
   Site: Host::MenuTracking::CloseMenu. */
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
   frame time, once per frame; by the site ECX holds the record's action.
   Site: Host::TileAction::ClockLoad. */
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

/* A running action's record allocated (20 bytes in the host's own code).
   Site: Host::TileAction::AllocateRecord. */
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

/* A template added to its receiver's list (ECX the receiver, the template as argument).
   Site: Host::TemplateOwner::AddTemplate. */
HOST_ROUTINE(0x584960)
    HOST_ENTRY(_HostFake_TemplateOwner_AddTemplate)

/* Menu::Activate (the menu in ECX, one argument): the menus' open tracking.
   Site: Host::Menu::Activate. */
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

/* A menu hidden (the menu in ECX).
   Site: Host::MenuTracking::Hide. */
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

/* A menu's strings loaded: the object in EAX becomes `this` of a call with (0, 0).
   Site: 0x5864FD. */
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
   EAX, which the host hands on.
   Site: Host::MenuTracking::Reload. */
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
   string cleared, the box's text delivered, the menu closed.
   Sites: Host::TextEditMenu::ClearResult, Host::TextEditMenu::DoneEpilogue. */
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

HOST_BAND_END(0x589000)
