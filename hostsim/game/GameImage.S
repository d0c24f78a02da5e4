/* The game executable's address range, 0x401000 up to 0xB41000.
   - Host code around the sites the program patches is laid at its own addresses,
     byte for byte as the host has it there (the *Routines.S files, one per band of
     host addresses, included below in ascending order).
   - Every other host function the program calls becomes, at start, a jump to its
     fake at the function's own address (the table below; HostImage::Prepare).
   - Host globals sit at their addresses in the data part.
   The parts' bounds give the protection the host's sections have: code read and
   execute, tables read only, data read and write. */
#define HOST_FUNCTION(cls, name, address, ...) .long address, _HostFake_##cls##_##name;
#define HOST_GLOBAL(cls, name, address, ...)
#define HOST_SITE(cls, name, address)

    .section .rdata
    .globl _HostImage_Jumps
_HostImage_Jumps:
#include "host/GameAddresses.def"
    .long 0, 0
    .globl _HostImage_CodeEnd, _HostImage_ReadOnlyEnd
_HostImage_CodeEnd: .long 0xA00000
_HostImage_ReadOnlyEnd: .long 0xB00000
    .globl _HostImage_FreeByte, _HostImage_Lay, _HostImage_Reset
_HostImage_FreeByte: .long 0
_HostImage_Lay: .long _HostSim_LayGameImage, 0
_HostImage_Reset: .long _HostSim_ResetGameImage, 0
    .globl _HostImage_StartRoutines
_HostImage_StartRoutines:
    .long 0x58B030      /* the host's XML names registered */
    .long 0
    .globl _HostImage_AfterPluginRoutines
_HostImage_AfterPluginRoutines:
    .long 0x576A40      /* the font manager made */
    .long 0

#undef HOST_FUNCTION
#undef HOST_GLOBAL

/* HOST_ROUTINE(address): a routine of host code begins at `address`; HOST_AT(address):
   the host code that follows, inside a routine, stands at `address`. The assembler
   refuses to go backwards, so a laid instruction that runs over the next address
   fails the build. Gaps inside a routine are no-ops; between routines the image
   stays zero, where the jumps to the fakes go. */
#define HOST_ROUTINE(address) .org (address) - 0x401000, 0
#define HOST_AT(address) .org (address) - 0x401000, 0x90
/* HOST_BAND(start) opens a band file, HOST_BAND_END(end) closes it: a file included
   after one of higher addresses, or a routine that runs past its band's end, moves
   the location backwards, which the assembler refuses. */
#define HOST_BAND(start) .org (start) - 0x401000, 0
#define HOST_BAND_END(end) .org (end) - 0x401000, 0

    .section .hostimg, "awx"
    .intel_syntax noprefix
#include "HostCode.h"
#include "DataRoutines.S"       /* 0x401000: key binding, data handler, AI forms, books */
#include "RecordRoutines.S"     /* 0x510000: messages, ranks, skill records */
#include "FontRoutines.S"       /* 0x570000: fonts */
#include "UIRoutines.S"         /* 0x57C000: the interface, menu flow, text edit, actions */
#include "TileRoutines.S"       /* 0x589000: tiles, values, XML, textures */
#include "MenuCodeRoutines.S"   /* 0x592000: the menus' own code */
#include "ActorRoutines.S"      /* 0x5E0000: actors, the player's skills */
#include "SimulatorCalls.S"     /* 0x9E0000: the jumps into the simulator's C++ */
#include "MenuRoutines.S"       /* 0x9F0000: the menu classes' event slots */
    .att_syntax prefix

#define HOST_FUNCTION(cls, name, address, ...)
#define HOST_GLOBAL(cls, name, address, ...) .org address - 0x401000; .globl _HostGlobal_##cls##_##name; _HostGlobal_##cls##_##name:
#include "host/GameAddresses.def"
    .org 0xB41000 - 0x401000
