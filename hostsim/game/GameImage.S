/* The game executable's address range, 0x401000 up to 0xB41000. Each host
   function the program calls is a jump to its fake at the function's own
   address; host globals sit at theirs; the rest stays zero. */
#define HOST_FUNCTION(cls, name, address, ...) .org address - 0x401000; jmp _HostFake_##cls##_##name
#define HOST_GLOBAL(cls, name, address, ...) .org address - 0x401000; .globl _HostGlobal_##cls##_##name; _HostGlobal_##cls##_##name:

    .section .hostimg, "awx"
#include "host/GameAddresses.def"
    .org 0xB41000 - 0x401000
