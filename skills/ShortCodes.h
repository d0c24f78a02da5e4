#pragma once
// Short codes: the one byte by which the host's records name a skill. 0..20 are
// the built-in skills (actor values 12..32), 0x60..0xFE the dynamic codes that
// extra skills are given, 0xFF none. In 32-bit places a value 0x60..0xFE stands
// for the extra skill holding that code; 0..72 are the host's own actor values;
// an extra skill's actor value is its token's form id (0x800 and above).
#include <array>
#include <cstdint>

class Tile;
struct TESForm;

namespace ZEL::XSkills {

constexpr uint32_t kShortCodeCount = 2048;  // only 0x00..0xFE are ever used
constexpr uint32_t kFirstDynamicCode = 0x60;
constexpr uint32_t kLastDynamicCode = 0xFE;
constexpr uint32_t kNoShortCode = 0xFF;
constexpr uint32_t kNoActorValue = 0xFFFFFFFF;  // also a free code's entry
constexpr uint32_t kLastHostActorValue = 0x48;
constexpr uint32_t kFirstDynamicActorValue = 0x800;

// The actor value owning each code, kNoActorValue where the code is free. It
// starts in its reset state: a table of zeros would make every code look owned
// by actor value 0 while the component is out.
using ShortCodeTableType = std::array<uint32_t, kShortCodeCount>;
ShortCodeTableType& ShortCodeTable();
// Every code free, then code i owned by 12 + i for the 21 built-in skills.
void ResetShortCodeTable();

// A free dynamic code for the actor value (in the game skipping codes the other
// plugin's own table marks; the editor consults none); kNoShortCode when none is
// left (or for kNoActorValue).
uint8_t AllocShortCode(uint32_t actorValue);

// The code of a value: a dynamic code stays itself while it is owned; an actor
// value gives the first code it owns (from 0x60 only, with dynamicOnly); the
// host's actor values up to 0x48 are their own code; anything else kNoShortCode.
uint32_t ActorValueToShortCode(uint32_t value, bool dynamicOnly);
uint32_t ActorValueToShortCodeEx(uint32_t value, bool dynamicOnly);
// An owned dynamic code gives its actor value; 0xFF and -1 give -1; anything else
// stays as it is (0..20 are host actor values in these places).
uint32_t ShortCodeToActorValue(uint32_t code);
void ShortCodeToActorValueInPlace(uint32_t* value);
// How the host's skill bytes (a book's, a trainer's) are read: 0xFF is -1, any
// other byte its table entry when owned (so 0..20 give 12..32), else itself.
uint32_t ShortCodeByteToActorValue(uint8_t byte);

// 12 <= value <= 32.
bool IsBuiltinSkill(uint32_t value);
// What a skill form (its actor-value field) or a token (its form id) stands for; -1 otherwise.
uint32_t GetActorValueFromForm(TESForm* form);
// The tile's trait := the skill's item code as a number: a built-in skill's actor
// value, an extra skill's dynamic code.
void SetTileValueToShortCode(Tile* tile, uint32_t trait, uint32_t actorValue);

}  // namespace ZEL::XSkills
