/* The game's tiles and their values, 0x589000 to 0x592000: operator nodes freed,
   the XML names registered, a trait changed, references resolved, values
   evaluated and set, templates applied, tiles destroyed, updated before drawing
   and built from items (sites of tiles/); a null object read, the texture
   searches and a menu's destruction (sites of menus/).
   Intel syntax; ascending addresses. */

HOST_BAND(0x589000)

/* An operator node freed (ECX the node, in EAX at the site; EDI the word the
   host writes over it). Heap::Free is cdecl: its argument stays pushed and the
   frame's epilogue drops it.
   Site: 0x589C27. */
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
   plugins have loaded.
   Site: 0x58B039. */
HOST_ROUTINE(0x58B030)
    push esi
    call _HostFake_TileNames_RegisterHostNames
HOST_AT(0x58B039)
    .byte 0x5E, 0xC3                    /* pop esi ; ret */
    .byte 0xCC, 0xCC, 0xCC

/* A trait value changed: the tile in ECX, the trait code in ESI; every host
   setter and an evaluation that changes a value call it. After the site the host
   branches on the compare with 4013 (x): 0 for x, 1 for any other trait.
   Site: 0x58B2FC. */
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
   owning tile's menu, which the simulator's code after the jump table finds.
   Sites: 0x58B86D, 0x58BAB8, 0x58BAC8. */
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
   coming back. At the end the readers of the value are evaluated in turn.
   Sites: 0x58BF92, 0x58BFBC, 0x58C01A, 0x58C04C, 0x58C33E, 0x58C798, 0x58C7BA,
   0x58C85F. */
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
   released at the end.
   Site: 0x58CA9F. */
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
   routine ends through 0x58D1AC.
   Sites: 0x58CF66, 0x58D0F8, 0x58D1AC. */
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

/* The per-token template item builder (ECX the template, four arguments).
   Site: Host::TileTemplate::CreateItem. */
HOST_ROUTINE(0x58D2F0)
    HOST_ENTRY(_HostFake_TileTemplate_CreateItem)

/* The host's part of a tile's destructor (ECX the tile, kept in EBP): the site
   tests the tile's flag bytes; the rest is the simulator's.
   Site: 0x58DA77. */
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
   arguments); the host does not test it.
   Site: Host::Tile::NullGuard. */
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

/* A size pushed as an operand (the row changes the dword at 0x58E14C).
   Site: 0x58E14C. */
HOST_ROUTINE(0x58E14B)
    .byte 0x68, 0x0C, 0x00, 0x00, 0x00  /* push 0Ch */

/* A tile's update before drawing (ECX the tile, kept in ESI), once per frame;
   the site is where a pending rotation is applied.
   Site: 0x58E89F. */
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

/* An operator code stored (the row changes the opcode byte).
   Site: 0x58FDEC. */
HOST_ROUTINE(0x58FDEC)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte).
   Site: 0x58FF88. */
HOST_ROUTINE(0x58FF88)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte).
   Site: 0x5900B1. */
HOST_ROUTINE(0x5900B1)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte).
   Site: 0x590171. */
HOST_ROUTINE(0x590171)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* An operator code stored (the row changes the opcode byte).
   Site: 0x590261. */
HOST_ROUTINE(0x590261)
    .byte 0x88, 0x46, 0x0C              /* mov [esi+0Ch], al: the tile engine makes it a dword store */

/* Tiles built from a template's items (ECX the parent tile, the template as argument).
   Site: Host::Tile::XMLParseTiles. */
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
/* Sites: Host::TexturePath::Search1, Host::TexturePath::Search2,
   Host::TexturePath::Search3, Host::TexturePath::Search4,
   Host::TexturePath::Search5, Host::TexturePath::Search6,
   Host::TexturePath::Search7. */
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

/* A menu destroyed (the menu in ECX): its type from slot 13, then it goes.
   Site: Host::MenuTracking::Destroy. */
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

HOST_BAND_END(0x592000)
