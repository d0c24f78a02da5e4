#pragma once
// The simulator's own lines for the progress of skills, each through the host's
// code as the game runs it (hostsim/fakes/SkillUse.h):
//   @useskill AV INDEX COUNT   the player's use of a skill (its slot +0x39C); AV and
//                              INDEX numbers (0x.. hex), COUNT a float (nan, inf too)
//   @readbook #ID              the player reads the book
//   @train #ID                 the trainer (an NPC, or a reference placing one) trains the player
//   @skill AV                  the skill's level, current and required experience and
//                              progress as the host reads them, its advances in the
//                              player's array (built-in skills), the player's +0x184
//   @form #ID                  a skill form's actor value, governing attribute,
//                              specialization and use values, a book's skill byte, an
//                              NPC's services and training skill byte, raw as the host keeps them
//   @requirement [BASE PERLEVEL MAJOR MATCH]   the requirement of a level (0x548030):
//                              BASE + PERLEVEL x level, times MAJOR, times MATCH
//   @cosave SAVE               the records a saved game holds for the plugins, with their bytes
//   @addrecord SAVE TYPE VERSION [HEX...] [length=N]   a raw record put behind them: TYPE
//                              its four characters ("EXP ") or a number, the bytes in hex;
//                              length=N a length its header gives other than its bytes'
#include <string>
#include <vector>

namespace HostSim::ProgressLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::ProgressLines
