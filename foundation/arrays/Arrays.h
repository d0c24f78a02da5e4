#pragma once
// Arrays and string maps handed to scripts, and elements read from an array a
// script passed in, through the extender's array interface. Without that
// interface nothing is created and nothing is read.
#include <cstdint>
#include <string>

#include "arrays/ArrayElement.h"
#include "arrays/ArrayInterface.h"

namespace PluginCore::Arrays {
// The extender hands its arrays out by id: the handle is the id (0 for none).
inline uint32_t IdOf(OBSEArray* array) { return reinterpret_cast<uint32_t>(array); }
// The extender copies the elements; null when it could not create the array.
OBSEArray* CreateArray(const ArrayElementVector& elements, Script* script);
// An empty map, then one set per entry in key order; null when the map could not
// be made (the sets are made all the same, and refused).
OBSEArray* CreateStringMap(const ArrayElementMap& map, Script* script);
// The array a script passed by id; null when the extender knows none.
OBSEArray* LookupArrayByID(uint32_t id);
// Its number of elements; 0 for none.
uint32_t GetArraySize(OBSEArray* array);
// The number at key; 0.0 for any other element or a missing key.
double GetNumber(OBSEArray* array, const ArrayElement& key);
// The text at key; "" for any other element or a missing key.
std::string GetString(OBSEArray* array, const ArrayElement& key);
}  // namespace PluginCore::Arrays
