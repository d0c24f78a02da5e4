// Lengths and branch kinds of the instructions a patch row may displace: a
// wrong length would copy half an instruction into a stub.
#include <gtest/gtest.h>

#include <vector>

#include "patch/X86Decoder.h"

namespace {

using ZEL::Patch::X86::Branch;
using ZEL::Patch::X86::Decode;
using ZEL::Patch::X86::Instruction;

// One instruction and what Decode should report for it.
struct Case {
    const char* text;
    std::vector<uint8_t> bytes;
    int length;  // 0: refused
    // Fields after length default to the plain case: no branch, no displacement, no call.
    Branch branch = Branch::None;
    // The signed displacement as Decode reports it. EB FE gives -2, and E9 F0 FF FF FF gives
    // -0x10.
    int32_t relative = 0;
    bool call = false;  // comes back after it: a replay holding one can enter its own stub again
};

TEST(X86Decoder, LengthsAndBranches) {
    // Calls through a register or memory report call with Branch::None, because only E8 carries a
    // displacement. "cut off" is missing two bytes of its disp32, so it is refused.
    const Case cases[] = {
        {"push esi", {0x56}, 1},
        {"mov esi, eax", {0x8B, 0xF0}, 2},
        {"mov esi, [ecx+8]", {0x8B, 0x71, 0x08}, 3},
        {"mov esi, [ecx+8] (disp32)", {0x8B, 0xB1, 0x08, 0, 0, 0}, 6},
        {"cmp [ebp+4], bl", {0x38, 0x5D, 0x04}, 3},
        {"cmp byte [esp+64h], 0", {0x80, 0x7C, 0x24, 0x64, 0x00}, 5},
        {"cmp [esp+48h], edi", {0x39, 0x7C, 0x24, 0x48}, 4},
        {"cmp esi, 4013", {0x81, 0xFE, 0xAD, 0x0F, 0, 0}, 6},
        {"cmp eax, 'ENAM'", {0x3D, 0x45, 0x4E, 0x41, 0x4D}, 5},
        {"mov eax, [disp32]", {0xA1, 1, 2, 3, 4}, 5},
        {"mov dword [disp32], imm32", {0xC7, 0x05, 1, 2, 3, 4, 5, 6, 7, 8}, 10},
        {"mov eax, [esp+ecx*4+disp32] (SIB, mod 2)", {0x8B, 0x84, 0x8C, 1, 2, 3, 4}, 7},
        {"mov eax, [disp32+ecx*4] (SIB without base)", {0x8B, 0x04, 0x8D, 1, 2, 3, 4}, 7},
        {"lea esp, [esp+8]", {0x8D, 0x64, 0x24, 0x08}, 4},
        {"mov ax, 5 (operand-size prefix)", {0x66, 0xB8, 5, 0}, 4},
        {"movzx eax, word [ecx+10h]", {0x0F, 0xB7, 0x41, 0x10}, 4},
        {"test byte [eax], 1", {0xF6, 0x00, 0x01}, 3},
        {"test dword [eax], imm32", {0xF7, 0x00, 1, 2, 3, 4}, 6},
        {"not eax", {0xF7, 0xD0}, 2},
        {"fld dword [esi+8]", {0xD9, 0x46, 0x08}, 3},
        {"fstp st1", {0xDD, 0xD9}, 2},
        {"ret 0Ch", {0xC2, 0x0C, 0x00}, 3},
        {"push 0x93B638", {0x68, 0x38, 0xB6, 0x93, 0x00}, 5},
        {"call rel32", {0xE8, 0x10, 0, 0, 0}, 5, Branch::Call, 0x10, true},
        {"call eax", {0xFF, 0xD0}, 2, Branch::None, 0, true},
        {"call [disp32]", {0xFF, 0x15, 1, 2, 3, 4}, 6, Branch::None, 0, true},
        {"call far [eax]", {0xFF, 0x18}, 2, Branch::None, 0, true},
        {"jmp eax", {0xFF, 0xE0}, 2},
        {"push dword [esp+4]", {0xFF, 0x74, 0x24, 0x04}, 4},
        {"jmp rel32", {0xE9, 0xF0, 0xFF, 0xFF, 0xFF}, 5, Branch::Jump, -0x10},
        {"jmp rel8", {0xEB, 0xFE}, 2, Branch::Jump, -2},
        {"je rel8", {0x74, 0x20}, 2, Branch::Conditional, 0x20},
        {"jne rel32", {0x0F, 0x85, 0, 1, 0, 0}, 6, Branch::Conditional, 0x100},
        {"far jmp", {0xEA, 0, 0, 0, 0, 8, 0}, 0},
        {"loop", {0xE2, 0xFE}, 0},
        {"16-bit addressing", {0x67, 0x8B, 0x07}, 0},
        {"cut off", {0x8B, 0x84, 0x8C, 1, 2}, 0},
    };
    for (const Case& c : cases) {
        // Labels any failure with the instruction's text, since one test walks every case.
        SCOPED_TRACE(c.text);
        Instruction instruction;
        // The byte count is passed along, so input that ends mid-instruction can be refused rather
        // than read past.
        const bool known = Decode(c.bytes.data(), c.bytes.size(), instruction);
        EXPECT_EQ(known, c.length != 0);
        // A refused instruction's fields are not compared.
        if (!known) continue;
        EXPECT_EQ(instruction.length, c.length);
        EXPECT_EQ(instruction.branch, c.branch);
        EXPECT_EQ(instruction.relative, c.relative);
        EXPECT_EQ(instruction.call, c.call);
    }
}

}  // namespace
