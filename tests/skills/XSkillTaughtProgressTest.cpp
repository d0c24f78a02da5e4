// An extra skill from start to load: its record names a book and a trainer, which
// take its code as it links; the host's book read and training each raise it a
// level, the host's uses make it gain, advance and level, a co-save keeps it, a new
// game starts it anew, and after a load the host's update computes its requirement
// again from the level and the formula then in force.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "extender/CoSave.h"
#include "fakes/SkillUse.h"
#include "skills/ProgressRoutines.h"
#include "skills/XSkillFixture.h"

namespace {

using XSkillTest::Fixture;
namespace Sim = HostSim::GameData;
namespace SkillUse = HostSim::SkillUse;
namespace Routine = HostSim::SkillUse::Routine;
namespace XS = ZEL::XSkills;
using ProgressRoutines::At;
using ProgressRoutines::Use;

// Smithing (code 60) is major for the class; the book and the NPC teach Block and
// Blade by their bytes until Smithing's record hands them its code.
const char kTaught[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skilluse SmithingSkill 0 2.5 4\n"
    "class 0 0E 60\n"
    "book Skills.esp 000A01 03\n"
    "npc Skills.esp 000B01 02 32\n"
    "xrid Skills.esp 000900 02000A01\n"
    "xrid Skills.esp 000900 02000B01\n";
constexpr uint32_t kSmithing = 0x01000800;
constexpr uint8_t kSmithingCode = 0x60;

struct State {
    int32_t level;
    float current, required;
    int32_t advances, majorAdvances;
    bool operator==(const State&) const = default;
};
std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{level " << s.level << ", " << s.current << ", " << s.required << ", advances " << s.advances
               << ", majors " << s.majorAdvances << "}";
}
State Smithing() {
    XS::ExtraSkill* skill = XS::GetExtraSkill(kSmithing);
    if (!skill) return {-1, -1, -1, -1, -1};
    return {Sim::ActorValueOf(&Sim::Player(), kSmithing), *skill->currentExp, *skill->requiredExp, *skill->advances,
            Sim::Player().majorAdvances};
}

// The player's arrays of the 21 built-in skills.
struct BuiltIn {
    std::vector<float> experience, required;
    std::vector<int32_t> advances;
};
BuiltIn BuiltInCells() {
    const Sim::Layout::Player& p = Sim::Player();
    return {{std::begin(p.experience), std::end(p.experience)},
            {std::begin(p.requiredExperience), std::end(p.requiredExperience)},
            {std::begin(p.advances), std::end(p.advances)}};
}

class TaughtProgress : public Fixture {};

TEST_F(TaughtProgress, ABookAndATrainerTeachItUsesLevelItAndALoadRecomputesItsRequirement) {
    SkillUse::SetLinear({10.0f, 1.0f, 1.0f, 1.0f});  // 10 + level
    Load(kTaught);
    Sim::Layout::Book* book = nullptr;
    Sim::Layout::NPC* trainer = nullptr;
    for (Sim::Layout::Form* form : HostSim::SkillData::Teachers()) {
        if (form->id == 0x02000A01) book = reinterpret_cast<Sim::Layout::Book*>(form);
        if (form->id == 0x02000B01) trainer = reinterpret_cast<Sim::Layout::NPC*>(form);
    }
    ASSERT_NE(book, nullptr);
    ASSERT_NE(trainer, nullptr);
    ASSERT_EQ(book->skill, kSmithingCode);
    ASSERT_EQ(trainer->ai.trainingSkill, kSmithingCode);
    Sim::SetActorValue(&Sim::Player(), 14, 40);  // Blade
    const BuiltIn builtIn = BuiltInCells();
    EXPECT_EQ(Smithing(), (State{0, 0, 1, 0, 0}));

    At<void(__thiscall*)(void*)>(Routine::ReadBook)(book);
    EXPECT_EQ(Smithing(), (State{1, 0, 11, 0, 0})) << "the book raised it; the host's update of its requirement";
    At<void(__thiscall*)(void*)>(Routine::Train)(trainer);
    EXPECT_EQ(Smithing(), (State{2, 0, 12, 0, 0})) << "the training raised it";

    Use(kSmithing, 0, 4);  // 10 against 12: gained, no advance
    EXPECT_EQ(Smithing(), (State{2, 10, 12, 0, 0}));
    Use(kSmithingCode, 1, 1);  // by its code: 14 against 12
    EXPECT_EQ(Smithing(), (State{3, 2, 13, 1, 1})) << "an advance, a level and a major advance";
    EXPECT_EQ(BuiltInCells().experience, builtIn.experience) << "no built-in skill's cells moved";
    EXPECT_EQ(BuiltInCells().advances, builtIn.advances);
    EXPECT_EQ(BuiltInCells().required, builtIn.required);

    HostSim::CoSave::Save("taught");
    HostSim::CoSave::NewGame();
    EXPECT_EQ(Smithing(), (State{3, 0, 1, 0, 1})) << "a new game starts the cells anew";

    SkillUse::SetLinear({20.0f, 2.0f, 1.0f, 1.0f});  // the requirement is not saved: 20 + 2 x level now
    ASSERT_TRUE(HostSim::CoSave::Load("taught"));
    EXPECT_EQ(Smithing(), (State{3, 2, 26, 1, 1}));
    EXPECT_EQ(BuiltInCells().experience, builtIn.experience);
    EXPECT_EQ(BuiltInCells().advances, builtIn.advances);
    EXPECT_EQ(Sim::Player().requiredExperience[14 - 12], 100.0f) << "the same update for a built-in skill";
}

}  // namespace
