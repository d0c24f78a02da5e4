#pragma once
// The extra fonts' patch table: the host's allocation of its font manager, and
// the end of its build, where the extra fonts load.
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::Fonts::Hooks {
std::span<const Patch::Row> PatchRows();
}  // namespace ZEL::Fonts::Hooks
