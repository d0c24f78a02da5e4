#pragma once
// The extra skills' progress in the extender's co-save. The callbacks are in
// place from start-up; until the records are written and read they do nothing.
namespace ZEL::XSkills::Serialization {
void __cdecl SaveCallback(void* serialization);
void __cdecl LoadCallback(void* serialization);
void __cdecl NewGameCallback(void* serialization);
}  // namespace ZEL::XSkills::Serialization
