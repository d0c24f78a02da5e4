#pragma once
namespace ZEL::XSkills {
// The extra-skill component's entry in the game's init sequence: it installs
// itself only when the other actor-value plugin is there in its version and
// bEnabled is on; otherwise the game stays as the host made it.
void Initialize();
// The 19 skill commands of the extender that take the component's execute
// functions, when bOverrideCommands is on.
void RegisterOverrideCommands();
}  // namespace ZEL::XSkills
