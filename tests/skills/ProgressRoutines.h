#pragma once
// One run of the host's own progress code for built-in skills, the same in a
// process without the extra-skill component and in one with it linked: every
// read, write, use, advance, update and reset goes through the host routines at
// the patched sites and must end the same either way. Also the host's calls on
// the player that the progress tests make, as the host makes them.
#include <cstdint>

#include "fakes/GameData.h"

namespace ProgressRoutines {
// Runs the steps on Armorer (12), Blade (14), Block (15) and Blunt (16), each
// checked as it goes; a book and a trainer teach by their codes.
void RunAndCheck();

using Player = HostSim::GameData::Layout::Player;
template <typename Pointer>
Pointer At(uint32_t address) {
    return reinterpret_cast<Pointer>(static_cast<uintptr_t>(address));
}
// A host routine of the player: an x87 answer, a float argument, none.
inline float Read(uint32_t routine, uint32_t value) {
    return At<float(__thiscall*)(Player*, uint32_t)>(routine)(&HostSim::GameData::Player(), value);
}
inline void Write(uint32_t routine, uint32_t value, float number) {
    At<void(__thiscall*)(Player*, uint32_t, float)>(routine)(&HostSim::GameData::Player(), value, number);
}
inline void Call(uint32_t routine, uint32_t value) {
    At<void(__thiscall*)(Player*, uint32_t)>(routine)(&HostSim::GameData::Player(), value);
}
inline void CallAll(uint32_t routine) { At<void(__thiscall*)(Player*)>(routine)(&HostSim::GameData::Player()); }
// The player's use of a skill through its virtual slot +0x39C.
inline void Use(uint32_t value, uint32_t index, float count) {
    Player* player = &HostSim::GameData::Player();
    reinterpret_cast<void(__thiscall*)(Player*, uint32_t, uint32_t, float)>(player->ref.form.vtable[0x39C / 4])(
            player, value, index, count);
}
}  // namespace ProgressRoutines
