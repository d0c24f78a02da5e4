/* What the game image's band files share. Each band file holds the host code
   around the sites the program patches in one range of host addresses: each
   routine has an entry, the site with the host's instructions as they stand there
   (given as bytes where the encoding matters), the continuation and a return, so
   that a test can run a routine with and without its patch. A routine that is a
   whole host function the program calls does the host's part in assembly and
   calls the simulator's C++ for the rest. Intel syntax.

   The bytes at a patched site are what the program's rows expect there before
   they write, so they stay the same in every image: host code calls the
   simulator's C++ through the jumps at 0x9E0000 (HostSim_*, SimulatorCalls.S),
   never with a displacement of its own, and a host function whose work the
   simulator does in C++ begins, where a row replaces it, with a prologue of its
   own (HOST_ENTRY). */

/* A host function whose work is the simulator's: the host's prologue (the five
   bytes a row replacing the function covers), undone, then the fake. */
#define HOST_ENTRY(fake)                                                  \
    .byte 0x55;                         /* push ebp */                    \
    .byte 0x8B, 0xEC;                   /* mov ebp, esp */                \
    .byte 0x83, 0xEC, 0x08;             /* sub esp, 8 */                  \
    .byte 0x8B, 0xE5;                   /* mov esp, ebp */                \
    .byte 0x5D;                         /* pop ebp */                     \
    jmp fake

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
