#include "patch/X86Decoder.h"

namespace ZEL::Patch::X86 {
namespace {

// How an opcode continues: with a ModRM byte or not, and the size of its immediate.
enum Form : uint8_t {
    kBad = 0,    // unknown, or not copyable
    kNone,       // opcode only
    kModRM,      // ModRM (+SIB, displacement)
    kModRMImm8,  // ModRM, imm8
    kModRMImmZ,  // ModRM, imm32 (imm16 with the operand-size prefix)
    kImm8,
    kImm16,
    kImmZ,       // imm32 (imm16 with the operand-size prefix)
    kMoffs,      // a 32-bit address (A0..A3)
    kEnter,      // imm16, imm8
    kGroup3,     // F6/F7: ModRM, and an immediate only for TEST (reg 0 and 1)
    kRel8,
    kRel32,
    kPrefix,
    kEscape,     // 0F
};

Form OneByte(uint8_t op) {
    if (op < 0x40) {
        switch (op & 7) {
            case 0: case 1: case 2: case 3: return kModRM;
            case 4: return kImm8;
            case 5: return kImmZ;
            default:
                if (op == 0x0F) return kEscape;
                if ((op & 0xE7) == 0x26) return kPrefix;  // segment overrides 26 2E 36 3E
                return kNone;                             // push/pop segment, daa, das, aaa, aas
        }
    }
    if (op < 0x60) return kNone;  // inc, dec, push, pop
    if (op >= 0x70 && op <= 0x7F) return kRel8;
    if (op >= 0x84 && op <= 0x8F) return kModRM;
    if (op >= 0x90 && op <= 0x99) return kNone;
    if (op >= 0x9B && op <= 0x9F) return kNone;
    if (op >= 0xA0 && op <= 0xA3) return kMoffs;
    if (op >= 0xA4 && op <= 0xA7) return kNone;
    if (op >= 0xAA && op <= 0xAF) return kNone;
    if (op >= 0xB0 && op <= 0xB7) return kImm8;
    if (op >= 0xB8 && op <= 0xBF) return kImmZ;
    if (op >= 0xD0 && op <= 0xD3) return kModRM;
    if (op >= 0xD8 && op <= 0xDF) return kModRM;  // x87
    if (op >= 0xF8 && op <= 0xFD) return kNone;
    switch (op) {
        case 0x60: case 0x61: return kNone;
        case 0x62: case 0x63: return kModRM;
        case 0x64: case 0x65: case 0x66: case 0x67: return kPrefix;
        case 0x68: return kImmZ;
        case 0x69: return kModRMImmZ;
        case 0x6A: return kImm8;
        case 0x6B: return kModRMImm8;
        case 0x6C: case 0x6D: case 0x6E: case 0x6F: return kNone;
        case 0x80: case 0x82: case 0x83: return kModRMImm8;
        case 0x81: return kModRMImmZ;
        case 0xA8: return kImm8;
        case 0xA9: return kImmZ;
        case 0xC0: case 0xC1: return kModRMImm8;
        case 0xC2: return kImm16;
        case 0xC3: return kNone;
        case 0xC4: case 0xC5: return kModRM;
        case 0xC6: return kModRMImm8;
        case 0xC7: return kModRMImmZ;
        case 0xC8: return kEnter;
        case 0xC9: case 0xCB: case 0xCC: case 0xCE: case 0xCF: return kNone;
        case 0xCA: return kImm16;
        case 0xCD: return kImm8;
        case 0xD4: case 0xD5: return kImm8;
        case 0xD6: case 0xD7: return kNone;
        case 0xE4: case 0xE5: case 0xE6: case 0xE7: return kImm8;
        case 0xE8: case 0xE9: return kRel32;
        case 0xEB: return kRel8;
        case 0xEC: case 0xED: case 0xEE: case 0xEF: return kNone;
        case 0xF0: case 0xF2: case 0xF3: return kPrefix;
        case 0xF1: case 0xF4: case 0xF5: return kNone;
        case 0xF6: case 0xF7: return kGroup3;
        case 0xFE: case 0xFF: return kModRM;
        default: return kBad;  // 9A, EA (far), E0..E3 (loop, jecxz): not relocatable here
    }
}

Form TwoByte(uint8_t op) {
    if (op >= 0x80 && op <= 0x8F) return kRel32;
    if (op >= 0x40 && op <= 0x4F) return kModRM;  // cmovcc
    if (op >= 0x90 && op <= 0x9F) return kModRM;  // setcc
    if (op >= 0xC8 && op <= 0xCF) return kNone;   // bswap
    switch (op) {
        case 0x1F: return kModRM;  // nop r/m
        case 0x31: case 0xA2: return kNone;  // rdtsc, cpuid
        case 0xA3: case 0xAB: case 0xB3: case 0xBB: return kModRM;  // bt, bts, btr, btc
        case 0xA4: case 0xAC: return kModRMImm8;  // shld, shrd by imm8
        case 0xA5: case 0xAD: return kModRM;
        case 0xAF: return kModRM;  // imul
        case 0xB0: case 0xB1: case 0xC0: case 0xC1: return kModRM;  // cmpxchg, xadd
        case 0xB6: case 0xB7: case 0xBE: case 0xBF: return kModRM;  // movzx, movsx
        case 0xBA: return kModRMImm8;
        case 0xBC: case 0xBD: return kModRM;  // bsf, bsr
        default: return kBad;
    }
}

// Bytes of ModRM, SIB and displacement (32-bit addressing), or 0 when cut off.
size_t ModRMLength(const uint8_t* p, size_t available) {
    if (available < 1) return 0;
    const uint8_t modrm = p[0];
    const uint8_t mod = modrm >> 6, rm = modrm & 7;
    size_t length = 1;
    if (mod == 3) return length;
    if (rm == 4) {
        if (available < 2) return 0;
        const uint8_t base = p[1] & 7;
        ++length;
        if (mod == 0 && base == 5) length += 4;
    } else if (mod == 0 && rm == 5) {
        length += 4;
    }
    if (mod == 1) length += 1;
    if (mod == 2) length += 4;
    return length <= available ? length : 0;
}

int32_t ReadSigned(const uint8_t* p, size_t size) {
    if (size == 1) return static_cast<int8_t>(p[0]);
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace

bool Decode(const uint8_t* code, size_t available, Instruction& out) {
    out = Instruction{};
    size_t at = 0;
    bool operandSize16 = false;
    for (;; ++at) {
        if (at >= available || at >= 4) return false;
        if (OneByte(code[at]) != kPrefix) break;
        if (code[at] == 0x66) operandSize16 = true;
        if (code[at] == 0x67) return false;  // 16-bit addressing: not in host code we copy
    }
    const bool hasPrefix = at > 0;
    const uint8_t opcode = code[at++];
    Form form = OneByte(opcode);
    uint8_t second = 0;
    if (form == kEscape) {
        if (at >= available) return false;
        second = code[at++];
        form = TwoByte(second);
    }
    const size_t immZ = operandSize16 ? 2 : 4;
    size_t immediate = 0;
    size_t modrm = 0;
    auto needModRM = [&]() {
        modrm = ModRMLength(code + at, available - at);
        return modrm != 0;
    };
    switch (form) {
        case kBad: case kPrefix: case kEscape: return false;
        case kNone: break;
        case kModRM: if (!needModRM()) return false; break;
        case kModRMImm8: if (!needModRM()) return false; immediate = 1; break;
        case kModRMImmZ: if (!needModRM()) return false; immediate = immZ; break;
        case kImm8: immediate = 1; break;
        case kImm16: immediate = 2; break;
        case kImmZ: immediate = immZ; break;
        case kMoffs: immediate = 4; break;
        case kEnter: immediate = 3; break;
        case kGroup3:
            if (!needModRM()) return false;
            if (((code[at] >> 3) & 7) < 2) immediate = opcode == 0xF6 ? 1 : immZ;
            break;
        case kRel8: case kRel32: {
            // A prefixed branch (a branch hint aside) would change its meaning when copied.
            if (hasPrefix || operandSize16) return false;
            const size_t size = form == kRel8 ? 1 : 4;
            if (at + size > available) return false;
            out.relative = ReadSigned(code + at, size);
            out.length = static_cast<uint8_t>(at + size);
            if (opcode == 0xE8) {
                out.branch = Branch::Call;
                out.call = true;
            } else if (opcode == 0xE9 || opcode == 0xEB) {
                out.branch = Branch::Jump;
            } else {
                out.branch = Branch::Conditional;
                out.condition = (second ? second : opcode) & 0x0F;
            }
            return true;
        }
    }
    const size_t length = at + modrm + immediate;
    if (length > available || length > 15) return false;
    out.length = static_cast<uint8_t>(length);
    out.call = opcode == 0xFF && (((code[at] >> 3) & 7) == 2 || ((code[at] >> 3) & 7) == 3);  // call r/m, far too
    return true;
}

}  // namespace ZEL::Patch::X86
