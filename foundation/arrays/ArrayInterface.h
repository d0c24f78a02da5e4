#pragma once
// The extender's array interface (the interface map's arrayVar), as far as the
// program calls it; every operation is cdecl. Arrays live in the extender and are
// reached by handle; a script passes one in as its id.
#include <cstddef>
#include <cstdint>

#include "arrays/ArrayElement.h"

struct OBSEArray;  // the extender's array or string map
struct Script;

namespace OBSE {

struct ArrayVarInterface {
    // Copies the elements (null when there are none) into a new array, keyed 0, 1, ...
    OBSEArray*(__cdecl* CreateArray)(const ArrayElement* elements, uint32_t count, Script* script);  // +0x00
    OBSEArray*(__cdecl* CreateStringMap)(const char** keys, const ArrayElement* values, uint32_t count,
                                         Script* script);                                        // +0x04
    void* unused08;                                                                              // +0x08
    // The array becomes the running command's result.
    bool(__cdecl* AssignCommandResult)(OBSEArray* array, double* result);                       // +0x0C
    bool(__cdecl* SetElement)(OBSEArray* array, const ArrayElement& key, const ArrayElement& value);  // +0x10
    void* unused14;                                                                              // +0x14
    uint32_t(__cdecl* GetArraySize)(OBSEArray* array);                                           // +0x18
    OBSEArray*(__cdecl* LookupArrayByID)(uint32_t id);                                           // +0x1C
    // Fills `out` (an invalid element) with the element at key; a text comes on the host heap.
    bool(__cdecl* GetElement)(OBSEArray* array, const ArrayElement& key, ArrayElement& out);    // +0x20
};
static_assert(offsetof(ArrayVarInterface, CreateStringMap) == 0x04);
static_assert(offsetof(ArrayVarInterface, AssignCommandResult) == 0x0C);
static_assert(offsetof(ArrayVarInterface, SetElement) == 0x10);
static_assert(offsetof(ArrayVarInterface, GetArraySize) == 0x18);
static_assert(offsetof(ArrayVarInterface, LookupArrayByID) == 0x1C);
static_assert(offsetof(ArrayVarInterface, GetElement) == 0x20);

}  // namespace OBSE
