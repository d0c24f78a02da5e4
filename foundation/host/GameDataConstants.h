#pragma once
// The host's game-data numbers that the program, the simulator and the tests
// share: form types and flags, actor values of the built-in skills, the training
// service. Layouts are not shared.
#include <cstdint>

// A form's type byte (+0x04).
namespace FormType {
constexpr uint8_t Skill = 0x0B;
constexpr uint8_t Book = 0x15;
constexpr uint8_t ActorValueToken = 0x1B;  // the other actor-value plugin's
constexpr uint8_t NPC = 0x23;
}  // namespace FormType

// Bits of a form's flags (+0x08).
namespace FormFlag {
constexpr uint32_t Deleted = 0x20;
constexpr uint32_t ActorValueToken = 0xC0;  // both bits: a token of the other actor-value plugin
// What the bit means to the host is not known here: a reference with it is never the
// message box's source, and a form with it is never listed among a skill's teaching forms.
constexpr uint32_t Bit4000 = 0x4000;
}  // namespace FormFlag

namespace ActorValueCode {
constexpr uint32_t FirstSkill = 12;  // the built-in skills are 12 + index
constexpr uint32_t SkillCount = 21;
constexpr uint32_t LastSkill = FirstSkill + SkillCount - 1;
// The kind of ActorValue::Convert whose answer DataHandler::GetSkill takes.
constexpr uint32_t SkillKeyKind = 2;
}  // namespace ActorValueCode

// Service bits of an NPC's AI form.
namespace ServiceFlag {
constexpr uint32_t Training = 0x4000;
}  // namespace ServiceFlag
