/* The editor's forms at large, 0x496000 to 0x497000. Intel syntax; ascending
   addresses. */

/* A form's data cleared (ECX the form), as the editor does when a form is
   deleted: its virtual function at +0x20 (a book's table holds 0x496400 there). */
HOST_ROUTINE(0x496430)
    mov eax, [ecx]
    call dword ptr [eax + 0x20]
    ret
