/* Entry into host code with a chosen state, and the landing that returns from it.
   The state comes from _g_harnessEntry (laid out as HarnessState in
   SiteHarness.cpp); the caller's callee-saved registers and stack pointer are kept
   in _g_harnessSavedEsp for the landing. */
    .text
    .globl _HarnessEnter
_HarnessEnter:
    pushl %ebx
    pushl %esi
    pushl %edi
    pushl %ebp
    movl %esp, _g_harnessSavedEsp
    fninit
    /* x87 values, last first, so that st0 is the first */
    movl _g_harnessEntry + 40, %ecx
1:  testl %ecx, %ecx
    jz 2f
    decl %ecx
    fldl _g_harnessX87(,%ecx,8)
    jmp 1b
2:  movl _g_harnessEntry + 28, %esp      /* the prepared stack */
    pushl _g_harnessEntry + 32           /* eflags */
    popfl
    movl _g_harnessEntry + 4, %ecx
    movl _g_harnessEntry + 8, %edx
    movl _g_harnessEntry + 12, %ebx
    movl _g_harnessEntry + 16, %ebp
    movl _g_harnessEntry + 20, %esi
    movl _g_harnessEntry + 24, %edi
    movl _g_harnessEntry + 0, %eax
    jmp *_g_harnessEntry + 36            /* start address */

    .globl _HarnessLand
_HarnessLand:
    movl _g_harnessSavedEsp, %esp
    fninit
    cld
    popl %ebp
    popl %edi
    popl %esi
    popl %ebx
    ret
