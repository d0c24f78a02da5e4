#pragma once
// The host's progress of skills around the extra skills' sites, as the simulator
// plays it: the player's use of a skill (virtual slot +0x39C, host 0x668B30), a
// book read (0x4B5A40) and a training (0x5DD700), each of which raises a skill a
// level, the requirement of a level (host 0x548030, a formula a test sets) and
// the player's class (host 0x5E3320, or none). The routines themselves are host
// code at their addresses (hostsim/game/DataRoutines.S,
// MenuCodeRoutines.S, ActorRoutines.S); what they do between
// the sites is here.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fakes/GameDataLayout.h"

namespace HostSim::SkillUse {

namespace Layout = GameData::Layout;

namespace Routine {
constexpr uint32_t UseSkill = 0x668B30;   // (ECX the player, actor value, use index, float count), ret 12
constexpr uint32_t ReadBook = 0x4B5A40;   // (ECX the book)
constexpr uint32_t Train = 0x5DD700;      // (ECX the trainer NPC)
constexpr uint32_t CurrentExp = 0x65FA90; // (ECX the player, actor value) -> ST(0)
constexpr uint32_t RequiredExp = 0x65FAE0;
constexpr uint32_t SetCurrentExp = 0x65FA50;  // (ECX the player, actor value, float)
constexpr uint32_t GainExp = 0x668090;        // (ECX the player, actor value, float amount)
constexpr uint32_t Advance = 0x668180;        // (ECX the player, actor value)
}  // namespace Routine

// The player's class, a form of the simulator's own that Player::GetClass then
// answers (GameData::SetPlayerClass); none makes it answer null.
void SetClass(uint32_t specialization, const std::array<uint32_t, 7>& majors);
void ClearClass();
Layout::ClassForm* Class();

// What 0x548030 answers for (level, specialization matches, major skill). The
// console's form: base + perLevel x level, times `major` for a major skill and
// `match` for a matching one. Any answer goes, 0 and below too.
using Formula = std::function<float(int32_t level, bool match, bool major)>;
void SetFormula(Formula formula);
struct Linear {
    float base = 1.0f, perLevel = 1.0f, major = 1.0f, match = 1.0f;
};
void SetLinear(const Linear& linear);
std::string DescribeFormula();

// The data set's directives (hostsim/fakes/SkillData.h):
//   skilluse SKILL SPECIALTY USE0 USE1 a skill form's specialization and use values; SKILL
//                                   the editor ID of a data-set skill or a built-in
//                                   skill's actor value (hex)
//   class SPECIALTY MAJOR...        the player's class: up to seven major entries (hex:
//                                   actor values, or dynamic codes); "class -": none
bool ApplySkillUseLine(const std::vector<std::string>& words, std::string& why);
bool ApplyClassLine(const std::vector<std::string>& words, std::string& why);

// The host's test of a major skill (the class lists the form's actor-value field),
// by which its use counts a major advance (+0x184).
bool IsMajor(const Layout::Skill* form);
// The requirement Player::UpdateSkill computes for the skill it updates.
float RequiredExperience(Layout::Player* player, uint32_t actorValue, const Layout::Skill* form);

// A fresh start: the linear formula's defaults, every built-in skill
// form of specialization 0 with use values 1.0 and 1.0.
void Reset();

}  // namespace HostSim::SkillUse
