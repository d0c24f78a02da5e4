/* A virtual slot called as the host's code calls it: ECX the object, the
   arguments pushed last first, the callee removing them (thiscall). What the
   callee left on the stack, or took beyond its arguments, is measured from the
   stack pointer before the pushes and after the return.
   uint32_t __cdecl HostSim_CallSlot(const void* object, const void* function,
                                     const uint32_t* args, uint32_t count, int32_t* bytesLeft)
   _HostSim_CallSlotReturn is the return address the callee sees. */
    .text
    .globl _HostSim_CallSlot, _HostSim_CallSlotReturn
_HostSim_CallSlot:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 16(%ebp), %esi          /* args */
    movl 20(%ebp), %ebx          /* count */
    movl %esp, %edi              /* before the pushes */
1:  testl %ebx, %ebx
    jz 2f
    decl %ebx
    pushl (%esi,%ebx,4)
    jmp 1b
2:  movl 8(%ebp), %ecx
    call *12(%ebp)
_HostSim_CallSlotReturn:
    movl %edi, %edx
    subl %esp, %edx              /* > 0: left on the stack; < 0: taken beyond */
    movl %edi, %esp
    movl 24(%ebp), %ecx
    movl %edx, (%ecx)
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
