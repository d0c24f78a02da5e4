#pragma once
// What the simulator's game-data fakes share among their files.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "fakes/GameData.h"

namespace HostSim::GameData {

void Record(const char* function, const void* object, std::initializer_list<uint32_t> args);
void Problem(const char* format, ...);
inline uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}
inline uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }

// A zeroed simulator object that lives until the next Reset.
void* NewStorage(size_t size);
template <typename T>
T* New() {
    return static_cast<T*>(NewStorage(sizeof(T)));
}
const char* KeepText(const std::string& text);

// Every form the host knows, with the file it comes from (built-in forms too).
void RegisterForm(Layout::Form* form, uint8_t type, Layout::ModFile* file, uint32_t localId);
void RegisterBuiltinForm(Layout::Form* form, uint8_t type, uint32_t id);
// The form is no longer one the host knows.
void UnregisterForm(const Layout::Form* form);
// The table of a form that is no reference: slots the program does not call yet stay empty.
void* const* FormTable();
// The skill forms' table, at its address in the host's tables (laid at start).
void* const* SkillTable();
// A skill form's description ("The skill of NAME.") and icon path
// ("Menus\Icons\Skills\NAME.dds"), as the host loads them.
void DescribeSkill(Layout::Skill* skill, const std::string& name);
// The table of references, actors and the player.
void* const* ReferenceTable();
// The name an actor value's token gives it, or null.
const char* TokenName(uint32_t actorValue);

// No files, no forms but the built-in ones registered after it.
void ResetForms();
// Frees the world spaces' host-heap texts; ResetForms calls it.
void ResetWorlds();
// The files and forms of a fresh start (GameData::Reset says which).
void LayDefaultForms();
void ResetSettings();
void ResetPathSearch();

}  // namespace HostSim::GameData
