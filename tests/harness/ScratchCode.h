#pragma once
// Host code laid by a test into scratch space of the simulator's image, away
// from any host row: a clean slate of no-ops for each test, and a tiny
// assembler for the few instructions the tests lay.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "image/HostImage.h"
#include "patch/HookSite.h"

namespace ScratchCode {

inline void Lay(uint32_t address, const std::vector<uint8_t>& bytes) {
    ZEL::Patch::WriteBytes(address, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

inline std::vector<uint8_t> BytesAt(uint32_t address, size_t n) {
    const auto* p = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(address));
    return std::vector<uint8_t>(p, p + n);
}

// Instructions at a known address, laid when the test says so.
class Asm {
public:
    explicit Asm(uint32_t at) : start_(at) {}
    Asm& operator()(std::initializer_list<uint8_t> bytes) {
        code_.insert(code_.end(), bytes);
        return *this;
    }
    Asm& Dword(uint32_t value) {
        for (int i = 0; i < 4; ++i) code_.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
    Asm& Call(uint32_t target) { return Relative(0xE8, target); }
    Asm& Jmp(uint32_t target) { return Relative(0xE9, target); }
    Asm& MovEax(uint32_t value) { return (*this)({0xB8}).Dword(value); }
    Asm& MovEcx(uint32_t value) { return (*this)({0xB9}).Dword(value); }
    Asm& Ret() { return (*this)({0xC3}); }
    uint32_t Here() const { return start_ + static_cast<uint32_t>(code_.size()); }
    const std::vector<uint8_t>& Bytes() const { return code_; }
    void Lay() const { ScratchCode::Lay(start_, code_); }

private:
    Asm& Relative(uint8_t opcode, uint32_t target) {
        code_.push_back(opcode);
        return Dword(target - (Here() + 4));
    }
    uint32_t start_;
    std::vector<uint8_t> code_;
};

inline Asm At(uint32_t address) { return Asm(address); }

template <uint32_t kStart>
class Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        ZEL::Patch::WriteNops(kStart, 0x1000);
    }
};

}  // namespace ScratchCode
