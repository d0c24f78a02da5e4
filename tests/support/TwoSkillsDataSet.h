#pragma once
// The data set the skill-record fuzzing starts from, in the simulator's directives:
// the other plugin's Smithing (its token 000800 of Extra Values.esp) and a token of
// the data set's own file as two extra skills, a book and a trainer that teach
// built-in skills; and the co-save record types the program writes for them.
#include <cstdint>

namespace TwoSkillsDataSet {

constexpr uint32_t kSmithing = 0x01000800, kFishing = 0x02000850;  // the two linked extra skills
constexpr uint32_t kXSKL = 0x4C4B5358, kEXP = 0x20505845, kXEND = 0x444E4558;

constexpr const char kDirectives[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "token Skills.esp 000850 Fishing\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skill Skills.esp 000901 FishingSkill 02000850\n"
    "book Skills.esp 000A00 04\n"
    "npc Skills.esp 000A01 05 40\n";

}  // namespace TwoSkillsDataSet
