#pragma once
// The host around the extra skills' sites, as the simulator plays it: the rests of
// the host routines laid at those sites (hostsim/game/*Routines.S) record
// their calls in the game-data journal; the skill forms' virtual table and the
// table slot at 0xA44458 are laid at start; a skill record's subrecords are read
// from the record hostsim/fakes/SkillRecords.h holds.
#include <cstdint>
#include <vector>

namespace HostSim::SkillHost {

// The host's routines a test or the data set runs, at their addresses.
namespace Routine {
constexpr uint32_t AddForm = 0x44DBA0;      // (ECX the data handler, the form) -> AL
constexpr uint32_t ClearData = 0x449320;    // (ECX the data handler)
constexpr uint32_t LinkForms = 0x44FA00;    // (ECX the data handler)
constexpr uint32_t ReloadForms = 0x462DC0;  // (the flag byte) -> 1 set, 2 not
constexpr uint32_t LoadBook = 0x4B53F0;    // (ECX the book): its skill byte checked
constexpr uint32_t SaveSkill = 0x52E730;    // (ECX the skill form): its record written
constexpr uint32_t ReadSkill = 0x52E850;    // (ECX the skill form, the file): its record read
}  // namespace Routine

constexpr uint32_t kSkillTable = 0xA54EFC;  // the skill forms' virtual table
constexpr uint32_t kHostEditorIDGetter = 0x6FDFD0, kHostEditorIDSetter = 0x6FDFF0;

// Lays the skill forms' table and the slot at 0xA44458 (while the image is writable).
void LayTables();

}  // namespace HostSim::SkillHost
