#pragma once
// A stub's assembly text is code too.
asm(R"(
    mov edx, 0x5b85f1
)");
