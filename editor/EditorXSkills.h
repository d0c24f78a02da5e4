#pragma once
namespace ZEL::XSkills {
// The editor side of the extra skills, started by the editor's init sequence.
void Initialize();
}  // namespace ZEL::XSkills
