/*
 * Simulates the extender's array variables: number-keyed arrays and string maps held in one global
 * table by id, the function table plugins call through Interface, and hooks that inspect arrays,
 * change them as a script would, or make the next calls fail. Plugins pass elements in the
 * extender's 16-byte layout. Store copies each one into an owned Stored value, and Hand copies it
 * back out, putting text on the host heap. A handle is just the id cast to a pointer, so Resolve
 * maps it back through g_arrays, and id 0 never resolves because ids start at 1. Each interface
 * call is logged to g_calls before it acts, even when it then fails.
 */
#include "extender/ArrayVar.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "console/ShowNumber.h"

// Text handed out by Hand is allocated here, not pointed into a Stored string, so it is unaffected
// by later changes to the array.
extern "C" void* __cdecl HostFake_Heap_Allocate(uint32_t size);

namespace HostSim::ArrayVar {
namespace {

// An element as the extender reads it.
struct Element {
    // Which member is meaningful depends on `type`.
    union {
        double number;
        uint32_t word;  // a form's address, an array's id
        char* text;
    } value;
    uint8_t type;
    uint8_t pad[7];
};
// Pins the layout plugins see: an 8-byte value, the type tag at +8, padding to 16.
static_assert(sizeof(Element) == 16 && offsetof(Element, type) == 8);
enum : uint8_t { kInvalid = 0, kNumber = 1, kForm = 2, kString = 3, kArray = 4 };

// Owned copy of an element; only the field matching `type` is set.
struct Stored {
    uint8_t type = kInvalid;
    double number = 0;
    uint32_t word = 0;
    std::string text;
};

// isMap decides whether Place and Find use byName (text keys) or byIndex (number keys); the other
// map stays empty.
struct Array {
    uint32_t id;
    bool isMap;
    std::map<double, Stored> byIndex;
    std::map<std::string, Stored> byName;
};

std::map<uint32_t, std::unique_ptr<Array>> g_arrays;
uint32_t g_nextId = 1;
// Numbers of upcoming creations and result assignments to fail, each decremented by one failing
// call.
int g_failCreations = 0;
int g_failAssignments = 0;
std::vector<std::string> g_calls;

// A null text becomes an empty string; an invalid or unknown type keeps only its tag.
Stored Store(const Element& element) {
    Stored stored;
    stored.type = element.type;
    switch (element.type) {
        case kNumber: stored.number = element.value.number; break;
        case kString: stored.text = element.value.text ? element.value.text : ""; break;
        case kForm:
        case kArray: stored.word = element.value.word; break;
        default: break;
    }
    return stored;
}

void Hand(const Stored& stored, Element& out) {
    // Zeroes the value and the padding, so bytes not set below are 0.
    std::memset(&out, 0, sizeof out);
    out.type = stored.type;
    switch (stored.type) {
        case kNumber: out.value.number = stored.number; break;
        case kString:
            // One extra byte for the terminator: "abc" allocates 4.
            out.value.text = static_cast<char*>(HostFake_Heap_Allocate(static_cast<uint32_t>(stored.text.size() + 1)));
            std::memcpy(out.value.text, stored.text.c_str(), stored.text.size() + 1);
            break;
        case kForm:
        case kArray: out.value.word = stored.word; break;
        default: break;
    }
}

std::string Show(const Stored& stored) {
    char text[64];
    switch (stored.type) {
        case kNumber: return ShowNumber(stored.number);
        case kString: return "\"" + stored.text + "\"";
        case kForm: {
            // A null form shows as #00000000.
            uint32_t id = 0;  // a form keeps its id at +0x0C
            if (stored.word) std::memcpy(&id, reinterpret_cast<const void*>(stored.word + 0x0C), 4);
            std::snprintf(text, sizeof text, "#%08X", id);
            return text;
        }
        case kArray: {  // its elements too; an array that holds itself is shown to a few levels
            // `depth` is shared across the recursion through Describe. An array holding itself is
            // expanded four times, and then only "array N" is shown.
            static int depth = 0;
            const std::string head = "array " + std::to_string(stored.word);
            if (depth >= 4) return head;
            ++depth;
            const std::string inner = Describe(stored.word);
            --depth;
            return head + " " + inner;
        }
        default: return "(invalid)";
    }
}

// Used in the call log: "#id", or "null" for an unresolved handle.
std::string ShowHandle(const Array* array) { return array ? "#" + std::to_string(array->id) : "null"; }

// The failure counter is checked first. Ids only grow until Reset, and g_arrays owns the array
// through its unique_ptr while the caller gets a plain pointer.
Array* Make(bool isMap) {
    if (g_failCreations > 0) {
        --g_failCreations;
        return nullptr;
    }
    auto array = std::make_unique<Array>();
    array->id = g_nextId++;
    array->isMap = isMap;
    Array* made = array.get();
    g_arrays[made->id] = std::move(array);
    return made;
}

// A map takes text keys, an array number keys.
bool Place(Array* array, const Element& key, const Stored& value) {
    // A key of the wrong kind (a number for a map, text for an array) or an invalid tag is
    // rejected, and nothing is stored.
    if (!array) return false;
    if (array->isMap && key.type == kString) {
        array->byName[key.value.text ? key.value.text : ""] = value;
        return true;
    }
    if (!array->isMap && key.type == kNumber) {
        array->byIndex[key.value.number] = value;
        return true;
    }
    return false;
}

// Follows the same key rules as Place; a null text key is looked up as "".
const Stored* Find(const Array* array, const Element& key) {
    if (!array) return nullptr;
    if (array->isMap && key.type == kString) {
        auto it = array->byName.find(key.value.text ? key.value.text : "");
        return it == array->byName.end() ? nullptr : &it->second;
    }
    if (!array->isMap && key.type == kNumber) {
        auto it = array->byIndex.find(key.value.number);
        return it == array->byIndex.end() ? nullptr : &it->second;
    }
    return nullptr;
}

// The extender hands its arrays out by id: a handle is the id itself.
using Handle = void*;
Array* Resolve(Handle handle) {
    // The pointer is converted back to the 32-bit id; an id not in the table gives null.
    auto it = g_arrays.find(reinterpret_cast<uint32_t>(handle));
    return it == g_arrays.end() ? nullptr : it->second.get();
}
Handle HandleOf(const Array* array) { return array ? reinterpret_cast<Handle>(array->id) : nullptr; }

// Elements go to keys 0 to count-1. A nonzero count with null elements returns null before Make,
// so no array is made and no forced failure is used up; a count of 0 makes an empty array.
Handle __cdecl CreateArray(const Element* elements, uint32_t count, void*) {
    g_calls.push_back(std::string("CreateArray(") + (elements ? "elements" : "null") + ", " + std::to_string(count) + ")");
    if (count && !elements) return nullptr;
    Array* array = Make(false);
    for (uint32_t i = 0; array && i < count; ++i) array->byIndex[i] = Store(elements[i]);
    return HandleOf(array);
}

// A repeated key keeps the later value, and a null key is stored as "".
Handle __cdecl CreateStringMap(const char** keys, const Element* values, uint32_t count, void*) {
    g_calls.push_back("CreateStringMap(" + std::to_string(count) + ")");
    if (count && (!keys || !values)) return nullptr;
    Array* map = Make(true);
    for (uint32_t i = 0; map && i < count; ++i) map->byName[keys[i] ? keys[i] : ""] = Store(values[i]);
    return HandleOf(map);
}

bool __cdecl AssignCommandResult(Handle handle, double* result) {
    Array* array = Resolve(handle);
    g_calls.push_back("AssignCommandResult(" + ShowHandle(array) + ")");
    // The forced failure is taken before the handle is checked, so a bad handle still uses one up.
    if (g_failAssignments > 0) {
        --g_failAssignments;
        return false;
    }
    if (!array || !result) return false;
    *result = array->id;
    return true;
}

bool __cdecl SetElement(Handle handle, const Element& key, const Element& value) {
    Array* array = Resolve(handle);
    // The key goes through Store only so that it can be shown in the log.
    g_calls.push_back("SetElement(" + ShowHandle(array) + ", " + Show(Store(key)) + ", " + Show(Store(value)) + ")");
    return Place(array, key, Store(value));
}

uint32_t __cdecl GetArraySize(Handle handle) {
    Array* array = Resolve(handle);
    g_calls.push_back("GetArraySize(" + ShowHandle(array) + ")");
    // Unknown handles report size 0, the same as an empty array.
    if (!array) return 0;
    return static_cast<uint32_t>(array->isMap ? array->byName.size() : array->byIndex.size());
}

Handle __cdecl LookupArrayByID(uint32_t id) {
    g_calls.push_back("LookupArrayByID(" + std::to_string(id) + ")");
    // Gives back the same value as the id when the array exists, and null otherwise.
    return HandleOf(Resolve(reinterpret_cast<Handle>(id)));
}

bool __cdecl GetElement(Handle handle, const Element& key, Element& out) {
    Array* array = Resolve(handle);
    g_calls.push_back("GetElement(" + ShowHandle(array) + ", " + Show(Store(key)) + ")");
    const Stored* found = Find(array, key);
    // On a miss `out` is left untouched, and a string copy is allocated only on a hit.
    if (!found) return false;
    Hand(*found, out);
    return true;
}

struct Operations {
    // Nine 4-byte slots; the third and sixth are left null.
    void* at[9];  // +0x00 .. +0x20
} g_interface{{reinterpret_cast<void*>(&CreateArray), reinterpret_cast<void*>(&CreateStringMap), nullptr,
                     reinterpret_cast<void*>(&AssignCommandResult), reinterpret_cast<void*>(&SetElement), nullptr,
                     reinterpret_cast<void*>(&GetArraySize), reinterpret_cast<void*>(&LookupArrayByID),
                     reinterpret_cast<void*>(&GetElement)}};

}  // namespace

void* Interface() { return &g_interface; }

void Reset() {
    g_arrays.clear();
    g_nextId = 1;
    g_failCreations = 0;
    g_failAssignments = 0;
    g_calls.clear();
}

void FailNextCreations(int count) { g_failCreations = count; }
void FailNextAssignments(int count) { g_failAssignments = count; }

// Goes through Make, so FailNextCreations affects it too. Two forms give keys 0 and 1, both of
// form type. The array is still made when `result` is null, but false is returned.
bool AssignFormArray(const std::vector<const void*>& forms, double* result) {
    Array* array = Make(false);
    if (!array) return false;
    for (size_t i = 0; i < forms.size(); ++i) {
        Stored stored;
        stored.type = kForm;
        stored.word = reinterpret_cast<uint32_t>(forms[i]);
        array->byIndex[static_cast<double>(i)] = stored;
    }
    if (result) *result = array->id;
    return result != nullptr;
}

bool SetNumber(uint32_t id, const std::string& key, double number) {
    auto it = g_arrays.find(id);
    // Only a map accepts this; an existing key is overwritten.
    if (it == g_arrays.end() || !it->second->isMap) return false;
    Stored stored;
    stored.type = kNumber;
    stored.number = number;
    it->second->byName[key] = stored;
    return true;
}

bool Remove(uint32_t id, const std::string& key) {
    auto it = g_arrays.find(id);
    // Only byName is searched, so a number-keyed array always answers false.
    return it != g_arrays.end() && it->second->byName.erase(key) == 1;
}

uint32_t MakeMap() {
    Array* map = Make(true);
    // Returns 0 on a failed creation, an id no array ever has.
    return map ? map->id : 0;
}

const std::vector<std::string>& Calls() { return g_calls; }

std::string Describe(uint32_t id) {
    auto it = g_arrays.find(id);
    if (it == g_arrays.end()) return "(no array)";
    const Array& array = *it->second;
    std::string text = array.isMap ? "{" : "[";
    bool first = true;
    auto separate = [&] {
        if (!first) text += ", ";
        first = false;
    };
    char key[32];
    // Number keys print with %g, so key 2 shows as "2: ".
    for (const auto& [index, stored] : array.byIndex) {
        separate();
        std::snprintf(key, sizeof key, "%g: ", index);
        text += key + Show(stored);
    }
    for (const auto& [name, stored] : array.byName) {
        separate();
        text += "\"" + name + "\": " + Show(stored);
    }
    return text + (array.isMap ? "}" : "]");
}

// Counts the same way GetArraySize does, but looks the array up by id and adds nothing to the call
// log.
uint32_t Count(uint32_t id) {
    auto it = g_arrays.find(id);
    if (it == g_arrays.end()) return 0;
    return static_cast<uint32_t>(it->second->isMap ? it->second->byName.size() : it->second->byIndex.size());
}

}  // namespace HostSim::ArrayVar
