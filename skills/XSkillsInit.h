#pragma once
namespace ZEL::XSkills {
// The extra-skill component's entry in the game's init sequence; it installs
// itself only under its own conditions.
void Initialize();
}  // namespace ZEL::XSkills
