#pragma once
// Catches a structured exception (as the host's MSVC code throws its C++ ones)
// the way an MSVC catch does: the frames between the throw and the catch are
// unwound, each frame's handler seeing the unwind, before the catch resumes.
#include <cstdint>

namespace StructuredExceptions {
// Runs body; the code of the exception that left it, or 0 when none did.
uint32_t Catch(void (*body)());
}  // namespace StructuredExceptions
