#pragma once
// The host's script form. The program never reads into it: it hands it back to
// the extender, which asks for its parameters and runs it.
#include "model/TESForm.h"

struct Script : TESForm {};
