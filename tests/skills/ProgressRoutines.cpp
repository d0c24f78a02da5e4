/*
 * Drives the host's skill-experience routines inside the HostSim game fakes and checks each
 * result. Setup fixes the level, experience, requirement and advances of Blade and Block. It also
 * sets a linear requirement of 10 + level and Blade's use values, and adds a Block book and an
 * Armorer trainer. The steps run in array order over that one shared state, so each expectation
 * depends on what earlier steps left. At the end, the fakes must have recorded no problems.
 */
#include "skills/ProgressRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "fakes/GameData.h"
#include "fakes/SkillUse.h"
#include "host/GameAddresses.h"

namespace ProgressRoutines {
namespace {

namespace Sim = HostSim::GameData;
namespace Routine = HostSim::SkillUse::Routine;

// Actor-value codes; the player's per-skill arrays start at code 12, so Armorer is index 0.
constexpr uint32_t kArmorer = 12, kBlade = 14, kBlock = 15, kBlunt = 16;
constexpr uint32_t kResetExperience = 0x668060, kResetAdvances = 0x65D5E0;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// References into the player's per-skill arrays, so a step can both set and read a cell.
float& Current(uint32_t av) { return Sim::Player().experience[av - 12]; }
float& Required(uint32_t av) { return Sim::Player().requiredExperience[av - 12]; }
int32_t& Advances(uint32_t av) { return Sim::Player().advances[av - 12]; }
// Returned as a float, so every step returns the same type.
float Level(uint32_t av) { return static_cast<float>(Sim::ActorValueOf(&Sim::Player(), av)); }

// A step's label, the action that returns a value, and the value expected. NaN is checked with
// isnan, since NaN equals nothing.
struct Step {
    const char* what;
    std::function<float()> run;  // what the host read, or the cell the step changed
    float expected;              // NaN: a NaN
};

}  // namespace

void RunAndCheck() {
    // Requirement 10 + level; Blade's uses give 2 and 3.
    HostSim::SkillUse::SetLinear({10.0f, 1.0f, 1.0f, 1.0f});
    Sim::SetActorValue(&Sim::Player(), kBlade, 20);
    Sim::SetActorValue(&Sim::Player(), kBlock, 5);
    Current(kBlade) = 4.0f;
    Required(kBlade) = 30.0f;
    Advances(kBlade) = 2;
    Current(kBlock) = 1.0f;
    Required(kBlock) = 99.0f;
    Sim::Handler().skills[kBlade - 12].useValues[0] = 2.0f;
    Sim::Handler().skills[kBlade - 12].useValues[1] = 3.0f;
    // A book of Block and a trainer of Armorer, by their codes.
    void* book = Sim::AddBook("Oblivion.esm", 0x000A70, kBlock - 12);
    void* trainer = Sim::AddNPC("Oblivion.esm", 0x000B70, 0x4000, kArmorer - 12, 60);
    // Calls the routine at that address as a member function of the book or trainer.
    auto teach = [](uint32_t routine, void* teacher) { At<void(__thiscall*)(void*)>(routine)(teacher); };

    // Blade's trace: set to 9, plus 2.5 gives 11.5. A use at index 1 counts 3 × 2 = 6, giving
    // 17.5. A use counting 3 × 5 = 15 reaches 32.5, past 30, so 2.5 stays, advances go from 3 to
    // 4, the level from 20 to 21, and the requirement to 10 + 21 = 31.
    const Step steps[] = {
        {"current experience read", [] { return Read(Routine::CurrentExp, kBlade); }, 4.0f},
        {"required experience read", [] { return Read(Routine::RequiredExp, kBlade); }, 30.0f},
        {"progress", [] { return Read(Host::Player::GetSkillProgress.address, kBlade); }, 4.0f / 30.0f},
        {"current experience written", [] { Write(Routine::SetCurrentExp, kBlade, 9.0f); return Current(kBlade); }, 9.0f},
        {"experience gained", [] { Write(Routine::GainExp, kBlade, 2.5f); return Current(kBlade); }, 11.5f},
        {"an advance", [] { Call(Routine::Advance, kBlade); return static_cast<float>(Advances(kBlade)); }, 3.0f},
        {"a use short of the requirement", [] { Use(kBlade, 1, 2.0f); return Current(kBlade); }, 17.5f},
        {"a use past it: the rest kept", [] { Use(kBlade, 1, 5.0f); return Current(kBlade); }, 2.5f},
        {"  one advance", [] { return static_cast<float>(Advances(kBlade)); }, 4.0f},
        {"  one level", [] { return Level(kBlade); }, 21.0f},
        {"  the requirement of the new level", [] { return Required(kBlade); }, 31.0f},
        {"a use of an index without a use value", [] { Use(kBlade, 7, 100.0f); return Current(kBlade); }, 2.5f},
        {"one skill's update", [] { Call(Host::Player::UpdateSkill.address, kBlock); return Required(kBlock); }, 15.0f},
        {"a use counted NaN ends", [] { Use(kBlock, 0, kNaN); return Current(kBlock); }, kNaN},
        {"  and makes no advance", [] { return static_cast<float>(Advances(kBlock)); }, 0.0f},
        {"a use counted infinity ends", [] { Use(kBlunt, 0, kInfinity); return Current(kBlunt); }, kInfinity},
        {"  with one advance", [] { return static_cast<float>(Advances(kBlunt)); }, 1.0f},
        {"a use counted 1e30 ends", [] { Use(kBlade, 0, 1e30f); return Level(kBlade); }, 22.0f},
        {"every skill's update", [] { Required(kBlade) = 0; CallAll(Host::Player::UpdateSkills.address); return Required(kBlade); }, 32.0f},
        {"  a skill at level 0", [] { return Required(20); }, 10.0f},
        {"a book read", [&] { teach(Routine::ReadBook, book); return Level(kBlock); }, 6.0f},
        {"  the requirement of its new level", [] { return Required(kBlock); }, 16.0f},
        {"a training", [&] { teach(Routine::Train, trainer); return Level(kArmorer); }, 1.0f},
        {"  the requirement of its new level", [] { return Required(kArmorer); }, 11.0f},
        {"every experience reset", [] { CallAll(kResetExperience); return Current(kBlade) + Current(kBlunt); }, 0.0f},
        {"every advance reset", [] { CallAll(kResetAdvances); return static_cast<float>(Advances(kBlade)); }, 0.0f},
    };
    // The 1e30 use raises Blade from 21 to 22 only, which is why every skill's update later sets
    // its requirement to 32.
    for (const Step& step : steps) {
        const float got = step.run();
        if (std::isnan(step.expected)) {
            EXPECT_TRUE(std::isnan(got)) << step.what << ": " << got;
        } else {
            EXPECT_EQ(got, step.expected) << step.what;
        }
    }
    // Anything the fakes flagged during the steps is printed on failure.
    EXPECT_TRUE(Sim::Problems().empty()) << ::testing::PrintToString(Sim::Problems());
}

}  // namespace ProgressRoutines
