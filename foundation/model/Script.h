#pragma once
// The host's script form. The program never reads into it: it hands it back to
// the extender, which asks for its parameters and runs it.
#include "model/TESForm.h"

struct Script : TESForm {};

namespace Utilities {
// The form as a script through the host's run-time type cast; null when it is none.
Script* AsScript(TESForm* form);
}  // namespace Utilities
