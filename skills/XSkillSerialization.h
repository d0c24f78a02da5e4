#pragma once
// The extra skills' progress in the extender's co-save: "XSKL", one "EXP " per
// extra skill (its actor value, current experience and advances), "XEND". The
// required experience is not kept: the host's update computes it after a load.
// Every callback does nothing while bUseSerialization is off.
namespace ZEL::XSkills::Serialization {
void __cdecl SaveCallback(void* serialization);
void __cdecl LoadCallback(void* serialization);
void __cdecl NewGameCallback(void* serialization);
// Every extra skill (not 12..32) back to 0.0 current, 1.0 required, 0 advances.
void ResetExperience();
}  // namespace ZEL::XSkills::Serialization
