#pragma once
// Patch rows laid over scratch host code and entered through the site harness;
// the log is captured, so that a refused row's line can be read.
#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "patch/PatchTable.h"
#include "support/LogCapture.h"

namespace PatchRowTest {

constexpr uint32_t kCode = 0x404000;  // scratch code space of the image, 0x1000 bytes

class PatchRows : public ScratchCode::Test<kCode> {
protected:
    LogCapture log;
};

}  // namespace PatchRowTest
