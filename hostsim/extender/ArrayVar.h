#pragma once
// The extender's arrays as the simulator keeps them: arrays (keys 0, 1, ...) and
// string maps stored for real by id, the array interface the plugins call, and
// the texts of what it hands back on the host heap. It reads and writes elements
// through its own view of their 16 bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::ArrayVar {

void* Interface();
// The arrays and maps made so far are dropped, ids start at 1 again.
void Reset();
// The next `count` creations fail (answer null).
void FailNextCreations(int count);
// Each call the plugins made, in order: "CreateArray(null, 0)", "CreateStringMap(0)",
// "SetElement(#1, \"a\", 1)", "SetElement(null, \"a\", 1)", "GetElement(#1, 0)",
// "AssignCommandResult(#1)", "LookupArrayByID(1)", "GetArraySize(#1)".
const std::vector<std::string>& Calls();
// "[0: 5, 1: \"text\"]" for an array, "{\"a\": 1}" for a map, "(no array)".
std::string Describe(uint32_t id);
uint32_t Count(uint32_t id);
// As the extender's own commands answer with an array: a new array of the forms
// (keys 0, 1, ...) assigned to the result; false when it could not be made.
bool AssignFormArray(const std::vector<const void*>& forms, double* result);
// A script's own changes to a map: a number set, a key removed (false for no such
// map or key); an empty map made.
bool SetNumber(uint32_t id, const std::string& key, double number);
bool Remove(uint32_t id, const std::string& key);
uint32_t MakeMap();
// The next `count` result assignments fail.
void FailNextAssignments(int count);

}  // namespace HostSim::ArrayVar
