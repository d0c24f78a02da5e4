/*
 * Each call fetches the array interface afresh from g_interfaceMap and falls back to null, 0, 0.0
 * or "" without it. Reads go through Get, whose element owns any returned text and frees it when
 * it goes out of scope.
 */
#include "arrays/Arrays.h"

#include "core/Submodule.h"

namespace PluginCore::Arrays {
namespace {

OBSE::ArrayVarInterface* Interface() {
    return g_interfaceMap ? static_cast<OBSE::ArrayVarInterface*>(g_interfaceMap->arrayVar) : nullptr;
}

// The element at key, as the extender hands it back (its text then ours to free).
ArrayElement Get(OBSEArray* array, const ArrayElement& key) {
    ArrayElement out;
    // Without the interface, out stays Invalid, so GetNumber gives 0.0 and GetString gives "".
    if (OBSE::ArrayVarInterface* arrays = Interface()) arrays->GetElement(array, key, out);
    return out;
}

}  // namespace

OBSEArray* CreateArray(const ArrayElementVector& elements, Script* script) {
    OBSE::ArrayVarInterface* arrays = Interface();
    if (!arrays) return nullptr;
    // An empty vector passes null with a count of 0.
    return arrays->CreateArray(elements.empty() ? nullptr : elements.data(), static_cast<uint32_t>(elements.size()),
                               script);
}

OBSEArray* CreateStringMap(const ArrayElementMap& map, Script* script) {
    OBSE::ArrayVarInterface* arrays = Interface();
    if (!arrays) return nullptr;
    // std::map iterates in ascending key order, so for keys "b" and "a" the set for "a" is made
    // first.
    OBSEArray* created = arrays->CreateStringMap(nullptr, nullptr, 0, script);
    for (const auto& [name, element] : map) {
        const ArrayElement key(name.c_str());  // its text is freed once the set returns
        arrays->SetElement(created, key, element);
    }
    return created;
}

OBSEArray* LookupArrayByID(uint32_t id) {
    OBSE::ArrayVarInterface* arrays = Interface();
    return arrays && arrays->LookupArrayByID ? arrays->LookupArrayByID(id) : nullptr;
}

uint32_t GetArraySize(OBSEArray* array) {
    OBSE::ArrayVarInterface* arrays = Interface();
    return array && arrays && arrays->GetArraySize ? arrays->GetArraySize(array) : 0;
}

double GetNumber(OBSEArray* array, const ArrayElement& key) {
    const ArrayElement element = Get(array, key);
    return element.type == ArrayElementType::Number ? element.value.number : 0.0;
}

std::string GetString(OBSEArray* array, const ArrayElement& key) {
    const ArrayElement element = Get(array, key);
    // The text is copied into the std::string before element's destructor frees the host-heap
    // block.
    return element.type == ArrayElementType::String && element.value.text ? element.value.text : "";
}

}  // namespace PluginCore::Arrays
