#pragma once
// An array or string map handed over as the running command's result.
#include "arrays/ArrayInterface.h"

namespace PluginCore::Arrays {
// False when the extender refused it, or has no array interface.
bool AssignCommandResult(OBSEArray* array, double* result);
}  // namespace PluginCore::Arrays
