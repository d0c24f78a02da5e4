/* The menus' own code, 0x592000 to 0x5E0000: menus that show themselves, item
   builders, the controls, the generic menu's branch, tabs, the HUD's active
   effects, messages, a texture path, a rank's next text, the text-edit menu's
   result and the local map's redraw (sites of menus/); the stats menu's set-up,
   refresh and list and a training's skill form (sites of skills/).
   Intel syntax; ascending addresses. */

HOST_BAND(0x592000)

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
SELF_OPENED(0x593350, 0x593365, 0xE9)  /* Site: Host::MenuTracking::SelfOpened1. */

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
ITEM_BUILDER(0x5990D8)  /* Site: Host::ItemTemplate::ContainerNameOperand. */
HostText_ItemTemplate:
    .asciz "item_template"

/* The controls menu (32 answer bytes as argument) asks about each control; the
   host's own answer: 0..20 but 17.
   Site: Host::ControlsMenu::IsConfigurableCall. */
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
   not 4 and there is a target; 1 when taken.
   Site: Host::GenericMenu::Branch. */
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
   stats, inventory, magic or map.
   Site: Host::MenuTracking::TabSwitch. */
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
   limit; returns how many it showed.
   Site: Host::HUD::ActiveEffectLimitOperand. */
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
   asked, and loads the word.
   Site: Host::UIMessage::SetDuration. */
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

ITEM_BUILDER(0x5AABC8)  /* Site: Host::ItemTemplate::InventoryNameOperand. */

/* A texture path (the path as argument) searched for the interface's folder.
   Site: Host::TexturePath::Search8. */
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

ITEM_BUILDER(0x5B2A58)  /* Site: Host::ItemTemplate::MagicNameOperand. */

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
/* Sites: Host::MapMenu::GridEntryFirst, Host::MapMenu::GridEntrySecond. */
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

ITEM_BUILDER(0x5B8D23)  /* Site: Host::ItemTemplate::MapNameOperand. */

SELF_OPENED(0x5CEA00, 0x5CEA14, 0xE8); ret  /* Site: Host::MenuTracking::SelfOpened4. */

SELF_OPENED(0x5D0400, 0x5D041A, 0xE8); ret  /* Site: Host::MenuTracking::SelfOpened3. */

SELF_OPENED(0x5D4240, 0x5D4250, 0xE9)  /* Site: Host::MenuTracking::SelfOpened2. */

/* The stats menu's set-up (ECX the menu): the page, the pane and the scroll bar
   stored at +0x30, +0x3C and +0x40, then the items of the 21 skills made from
   0x5DA1C2 up to 0x5DA227.
   Site: 0x5DA1C2. */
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
   menu in ESI, the actor value in EDI; the line at 0x5DA6F4, the list at 0x5DA79D.
   Sites: 0x5DA6F4, 0x5DA79D. */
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
   user6 (4020) read into EBP, which the host answers; -1 before.
   Site: 0x5DC380. */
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

/* A stats-menu function building the list of skills (ECX the menu).
   Site: 0x5DC630. */
HOST_ROUTINE(0x5DC630)
    push esi
    mov esi, ecx
    push esi
    call _HostFake_StatsMenu_BuildSkillList
    add esp, 4
    pop esi
    ret

/* The text shown when there is no next rank.
   Site: Host::FactionRank::NoNextRankTextOperand. */
HOST_ROUTINE(0x5DCA09)
    .byte 0xB8                          /* mov eax, offset "DUMMY" */
    .long HostText_NoRankName
    ret

/* The text-edit menu's text delivered (the menu as argument): its box's text into
   the host's result string.
   Site: Host::TextEditMenu::DeliverResult. */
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

/* A skill form by actor value (the actor value as argument).
   Site: 0x5DD5D1. */
HOST_ROUTINE(0x5DD5C0)
    mov eax, [esp + 4]
HOST_AT(0x5DD5D1)
    SKILL_FORM_OF(eax)
HOST_AT(0x5DD5E8)
    ret 4

/* A trainer trains the player (ECX the trainer NPC): the skill its AI part trains
   (0x468250, its answer taken as the actor value), that skill's form (0x5DD5C0),
   then, with a form, the skill raised a level (SkillUse.h).
   No site of its own: it runs through Host::TESAIForm::GetTrainingSkill and
   0x5DD5D1. */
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

HOST_BAND_END(0x5E0000)
