#pragma once
// Just enough of the 32-bit x86 instruction format to copy host instructions into
// a stub: each instruction's length, and whether it is a branch relative to its
// own address (which must be re-encoded to reach the same target from the stub).
#include <cstddef>
#include <cstdint>

namespace ZEL::Patch::X86 {

enum class Branch : uint8_t {
    None,        // position independent: copied as it is
    Call,        // E8 rel32
    Jump,        // E9 rel32, EB rel8
    Conditional  // 70..7F rel8, 0F 80..8F rel32
};

struct Instruction {
    uint8_t length = 0;
    Branch branch = Branch::None;
    uint8_t condition = 0;  // Conditional: the low nibble of the opcode (0 = jo .. F = jg)
    int32_t relative = 0;   // branches: the displacement, from the end of the instruction
    bool call = false;      // control goes elsewhere and comes back after it: E8, FF /2 and /3
};

// Decodes the instruction at `code` (at most `available` bytes). False for what
// the decoder does not know (far branches, loop/jecxz, 16-bit addressing, SSE
// forms it has no table for) and for an instruction cut off by `available`:
// such code is refused rather than copied wrongly.
bool Decode(const uint8_t* code, size_t available, Instruction& out);

}  // namespace ZEL::Patch::X86
