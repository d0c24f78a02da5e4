/*
 * Looks up the array interface on each call and answers false when the interface map, that
 * interface or its function is missing.
 */
#include "arrays/ArrayResult.h"

#include "core/Submodule.h"

namespace PluginCore::Arrays {

bool AssignCommandResult(OBSEArray* array, double* result) {
    auto* arrays = g_interfaceMap ? static_cast<OBSE::ArrayVarInterface*>(g_interfaceMap->arrayVar) : nullptr;
    if (!arrays || !arrays->AssignCommandResult) return false;
    return arrays->AssignCommandResult(array, result);
}

}  // namespace PluginCore::Arrays
