#pragma once
// Host code laid by a test into scratch space of the simulator's image, away
// from any host row: a clean slate of no-ops for each test.
#include <gtest/gtest.h>

#include <vector>

#include "image/HostImage.h"
#include "patch/HookSite.h"

namespace ScratchCode {

inline void Lay(uint32_t address, const std::vector<uint8_t>& bytes) {
    ZEL::Patch::WriteBytes(address, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

template <uint32_t kStart>
class Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        ZEL::Patch::WriteNops(kStart, 0x1000);
    }
};

}  // namespace ScratchCode
