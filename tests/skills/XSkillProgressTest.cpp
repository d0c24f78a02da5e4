// The progress of skills with the component in: the host's own progress code run
// through the patched sites for built-in skills (as without the component) and
// for an extra skill (its own cells only), the defaults for values without
// cells, and the program's own changes, ModExperience and TriggerUse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "SkillProgress.h"
#include "SkillReferences.h"
#include "fakes/SkillUse.h"
#include "host/GameAddresses.h"
#include "skills/ProgressRoutines.h"
#include "skills/XSkillFixture.h"

namespace {

using XSkillTest::Fixture;
namespace Sim = HostSim::GameData;
namespace SkillUse = HostSim::SkillUse;
namespace Routine = HostSim::SkillUse::Routine;
namespace XS = ZEL::XSkills;
using ProgressRoutines::Player;

// Skills.esp has two skill forms, linked to actor values 01000800 and 02000850, and a use table
// for Smithing. The cases below show use 0 giving 2.5 a use and use 1 giving 4.
const char kTwoSkills[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "token Skills.esp 000850 Fishing\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skill Skills.esp 000901 FishingSkill 02000850\n"
    "skilluse SmithingSkill 1 2.5 4\n";
// Smithing is reached both by its actor value and by the byte code 0x60 the host's routines take.
// The main cell test runs every case through each and expects the same cells.
constexpr uint32_t kSmithing = 0x01000800, kSmithingCode = 0x60;
constexpr uint32_t kFishing = 0x02000850;
// A built-in skill. Its slot in the player's arrays is 14 - 12 = 2, as the arrays start at actor
// value 12.
constexpr uint32_t kBlade = 14;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

using ProgressRoutines::At;
using ProgressRoutines::Call;
using ProgressRoutines::Read;
using ProgressRoutines::Use;
using ProgressRoutines::Write;
// A skill's level is the player's actor value of that skill.
int32_t Level(uint32_t actorValue) { return Sim::ActorValueOf(&Sim::Player(), actorValue); }

// The player's arrays of the 21 skills and its major advances, as bytes.
std::vector<uint8_t> PlayerCells() {
    const auto* p = reinterpret_cast<const uint8_t*>(&Sim::Player());
    // The two spans are 0xAC = 172 bytes and 0x54 = 84 bytes, 256 bytes in all. Comparing copies
    // taken before and after a call catches any write anywhere in them.
    constexpr size_t kFirst = 0x1DC - 0x130, kSecond = 0x7F8 - 0x7A4;
    std::vector<uint8_t> bytes(kFirst + kSecond);
    std::memcpy(bytes.data(), p + 0x130, kFirst);
    std::memcpy(bytes.data() + kFirst, p + 0x7A4, kSecond);
    return bytes;
}

// An extra skill's three cells, read through the skill's pointers.
struct Cells {
    float current, required;
    int32_t advances;
};
Cells CellsOf(uint32_t actorValue) {
    XS::ExtraSkill* skill = XS::GetExtraSkill(actorValue);
    // All -1 when the value has no extra skill, so a missing skill fails the comparisons instead
    // of being dereferenced.
    if (!skill) return {-1, -1, -1};
    return {*skill->currentExp, *skill->requiredExp, *skill->advances};
}
void SetCells(uint32_t actorValue, Cells cells) {
    XS::ExtraSkill* skill = XS::GetExtraSkill(actorValue);
    // A failed assertion here returns only from this helper; the calling test goes on.
    ASSERT_NE(skill, nullptr);
    *skill->currentExp = cells.current;
    *skill->requiredExp = cells.required;
    *skill->advances = cells.advances;
}
// NaN never compares equal to itself, so two NaNs count as the same here. The NaN cases depend on
// this.
bool Same(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

class Progress : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // With these numbers the requirement of level n is 10 + n, so level 3 needs 13, level 7
        // needs 17 and level 41 needs 51.
        SkillUse::SetLinear({10.0f, 1.0f, 1.0f, 1.0f});  // 10 + level
    }
};

TEST_F(Progress, BuiltInSkillsGoThroughTheHostsRoutinesAsWithoutTheComponent) {
    // The built-in skills still go through the host's routines with the component loaded, and must
    // give what they give without it.
    Load(kTwoSkills);
    ProgressRoutines::RunAndCheck();
}

// Each of the host's routines on an extra skill: by its code or its actor value
// it reaches the skill's own cells, and the player's arrays stay as they were.
TEST_F(Progress, AnExtraSkillChangesOnlyItsOwnCells) {
    Load(kTwoSkills);
    // Each case runs once per value. It holds what a read returns (0 for writes and calls), the
    // cells after it and the level after it.
    struct Case {
        const char* what;
        std::function<float(uint32_t value)> run;
        float expected;
        Cells after;
        int32_t level;
    } cases[] = {
        {"current read", [](uint32_t v) { return Read(Routine::CurrentExp, v); }, 3.0f, {3, 8, 1}, 3},
        {"required read", [](uint32_t v) { return Read(Routine::RequiredExp, v); }, 8.0f, {3, 8, 1}, 3},
        {"progress", [](uint32_t v) { return Read(Host::Player::GetSkillProgress.address, v); }, 3.0f / 8.0f,
         {3, 8, 1}, 3},
        {"current write", [](uint32_t v) { Write(Routine::SetCurrentExp, v, 6.5f); return 0.0f; }, 0, {6.5f, 8, 1}, 3},
        {"gain", [](uint32_t v) { Write(Routine::GainExp, v, 2.0f); return 0.0f; }, 0, {5, 8, 1}, 3},
        {"advance", [](uint32_t v) { Call(Routine::Advance, v); return 0.0f; }, 0, {3, 8, 2}, 3},
        {"update: the requirement of level 3",
         [](uint32_t v) { Call(Host::Player::UpdateSkill.address, v); return 0.0f; }, 0, {3, 13, 1}, 3},
        {"a use short of the requirement: 2 x 2.5", [](uint32_t v) { Use(v, 0, 2); return 0.0f; }, 0, {8, 8, 1}, 3},
        {"a use past it: 3 x 4, one advance", [](uint32_t v) { Use(v, 1, 3); return 0.0f; }, 0, {7, 14, 2}, 4},
        {"a use of 1e30 ends with one advance", [](uint32_t v) { Use(v, 1, 1e30f); return 0.0f; }, 0, {4e30f, 14, 2},
         4},
        {"a use of NaN ends without one", [](uint32_t v) { Use(v, 0, kNaN); return 0.0f; }, 0, {kNaN, 8, 1}, 3},
        {"a use of -infinity", [](uint32_t v) { Use(v, 0, -kInfinity); return 0.0f; }, 0, {-kInfinity, 8, 1}, 3},
    };
    // Every case starts from level 3 and Smithing {3, 8, 1}. Example: three uses of 4 make 3 + 12
    // = 15, above 8, so one advance leaves 7. The level becomes 4 and the host's update sets the
    // requirement to 14. Two uses of 2.5 reach exactly 8 and do not advance.
    for (uint32_t value : {kSmithingCode, kSmithing})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << " of " << std::hex << value);
            Sim::SetActorValue(&Sim::Player(), kSmithing, 3);
            SetCells(kSmithing, {3, 8, 1});
            // Fishing's cells are set to values no case produces, so any stray write to them
            // shows.
            SetCells(kFishing, {1, 2, 3});
            const std::vector<uint8_t> before = PlayerCells();
            const float got = c.run(value);
            EXPECT_TRUE(Same(got, c.expected)) << got;
            const Cells after = CellsOf(kSmithing);
            EXPECT_TRUE(Same(after.current, c.after.current)) << after.current;
            EXPECT_EQ(after.required, c.after.required);
            EXPECT_EQ(after.advances, c.after.advances);
            EXPECT_EQ(Level(kSmithing), c.level);
            const Cells other = CellsOf(kFishing);
            EXPECT_EQ(other.current, 1.0f);
            EXPECT_EQ(other.advances, 3);
            // Built-in skills' cells must not change on any path taken by an extra skill.
            EXPECT_EQ(PlayerCells(), before) << "no built-in skill's cell changed";
        }
}

// A value without cells: a code nobody holds, a host actor value, none, and every
// skill between a data clear and the next linking.
TEST_F(Progress, ValuesWithoutCellsReadTheDefaultsAndWriteNothing) {
    Load(kTwoSkills);
    auto check = [](uint32_t value) {
        SCOPED_TRACE(::testing::Message() << std::hex << value);
        // The built-in arrays hold 5 and 6, so the defaults 0 and 1 can't come from a built-in
        // cell.
        for (float& cell : Sim::Player().experience) cell = 5.0f;
        for (float& cell : Sim::Player().requiredExperience) cell = 6.0f;
        const std::vector<uint8_t> before = PlayerCells();
        EXPECT_EQ(Read(Routine::CurrentExp, value), 0.0f);
        EXPECT_EQ(Read(Routine::RequiredExp, value), 1.0f);
        EXPECT_EQ(Read(Host::Player::GetSkillProgress.address, value), 0.0f);
        Write(Routine::SetCurrentExp, value, 9.0f);
        Write(Routine::GainExp, value, 9.0f);
        Call(Routine::Advance, value);
        Call(Host::Player::UpdateSkill.address, value);
        Use(value, 0, 50.0f);
        EXPECT_EQ(PlayerCells(), before);
    };
    // 0x62 is a code no skill holds, 5 is a host actor value that is not a skill, and 0xFFFFFFFF
    // is none.
    for (uint32_t value : {0x62u, 5u, 0xFFFFFFFFu}) check(value);
    // After the clear, Blade, Smithing and Smithing's code have no cells either, until the data is
    // linked again.
    HostSim::SkillData::Clear();
    for (uint32_t value : {kBlade, kSmithing, kSmithingCode}) check(value);
    Sim::ClearCalls();
    // With nothing linked, the host's update-all loop must reach no skill.
    ProgressRoutines::CallAll(Host::Player::UpdateSkills.address);
    EXPECT_TRUE(Sim::CallsOf("Player::UpdateSkill").empty()) << "nothing linked, nothing updated";
}

// Every linked skill in ascending actor value, built-in ones first, wherever the host loops.
TEST_F(Progress, TheHostsLoopsUpdateEveryLinkedSkillInOrder) {
    Load(kTwoSkills);
    std::vector<uint32_t> expected;
    // The 21 built-in skills, 12 to 32, come first, then the extra skills in ascending actor
    // value.
    for (uint32_t av = 12; av <= 32; ++av) expected.push_back(av);
    expected.push_back(kSmithing);
    expected.push_back(kFishing);
    for (uint32_t function : {0x6670C0u, 0x66A3A0u, 0x66A460u, 0x66C220u}) {
        SCOPED_TRACE(::testing::Message() << std::hex << function);
        Sim::ClearCalls();
        // Fishing's required cell starts at 1, so reading 17 afterwards proves that each loop's
        // update wrote it.
        SetCells(kFishing, {0, 1, 0});
        Sim::SetActorValue(&Sim::Player(), kFishing, 7);
        ProgressRoutines::CallAll(function);
        std::vector<uint32_t> updated;
        for (const Sim::Call& call : Sim::CallsOf("Player::UpdateSkill")) updated.push_back(call.args[0]);
        EXPECT_EQ(updated, expected);
        EXPECT_EQ(CellsOf(kFishing).required, 17.0f) << "the host's requirement of level 7";
    }
}

// ModExperience on an extra skill, the requirement a formula of the level (and of
// the class: majors need less). The required cell is never written here.
TEST_F(Progress, ModExperienceMovesLevelAdvancesAndMajorCounter) {
    Load(kTwoSkills);
    // A formula that gives the same requirement for any level, specialization match and major
    // flag.
    auto constant = [](float value) { return [value](int32_t, bool, bool) { return value; }; };
    struct Case {
        const char* what;
        SkillUse::Formula formula;
        bool major;
        int32_t level;
        float current;
        int32_t advances, majors;
        float amount;
        // after
        int32_t levelAfter;
        float currentAfter;
        int32_t advancesAfter, majorsAfter;
    } cases[] = {
        {"exactly the requirement: no level", constant(10), false, 5, 0, 0, 0, 10, 5, 10, 0, 0},
        {"2.5 requirements: two levels, half left", constant(10), true, 5, 0, 1, 3, 25, 7, 5, 3, 5},
        {"a major skill needs less", [](int32_t, bool, bool major) { return major ? 5.0f : 10.0f; }, true, 5, 0, 0,
         0, 25, 9, 5, 4, 4},
        {"not major: the counter stays", constant(10), false, 5, 0, 0, 3, 25, 7, 5, 2, 3},
        {"each level's own requirement", [](int32_t level, bool, bool) { return level * 1.0f; }, false, 2, 0, 0, 0, 10,
         5, 1, 3, 0},
        {"more lost than held: lower levels give theirs back", constant(10), true, 5, 3, 5, 1, -25, 2, 8, 2, 0},
        {"at level 1 the rest is cut to 0", constant(10), false, 2, 1, 1, 0, -50, 1, 0, 0, 0},
        {"at level 0 the experience goes below 0", constant(10), false, 0, 1, 0, 0, -5, 0, -4, 0, 0},
        {"advances and the counter never below 0", constant(10), true, 3, 0, 1, 1, -100, 1, 0, 0, 0},
        {"NaN changes nothing", constant(10), true, 5, 3, 2, 2, kNaN, 5, 3, 2, 2},
        {"+infinity changes nothing", constant(10), true, 5, 3, 2, 2, kInfinity, 5, 3, 2, 2},
        {"-infinity: down to level 1 and 0", constant(10), false, 3, 3, 2, 0, -kInfinity, 1, 0, 0, 0},
        {"1e30 against 100: kept, no level", constant(100), false, 5, 0, 0, 0, 1e30f, 5, 1e30f, 0, 0},
        {"a requirement of 0 never raises", constant(0), false, 5, 0, 0, 0, 5, 5, 5, 0, 0},
        {"a negative requirement never raises", constant(-1), false, 5, 0, 0, 0, 5, 5, 5, 0, 0},
        {"0 changes nothing, a negative experience kept", constant(10), false, 1, -3, 0, 0, 0, 1, -3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second class entry makes Smithing a major skill by its code; 20 and 21 never match
        // it.
        SkillUse::SetFormula(c.formula);
        if (c.major)
            SkillUse::SetClass(0, {20, kSmithingCode});
        else
            SkillUse::SetClass(0, {20, 21});
        Sim::SetActorValue(&Sim::Player(), kSmithing, c.level);
        // 77 marks the required cell, so any write to it shows.
        SetCells(kSmithing, {c.current, 77, c.advances});
        // In the losing case, -25 from 3 is -22; giving back levels 5, 4 and 3 at 10 each leaves 8
        // at level 2. Advances drop 5 to 2 and the counter drops 1 to 0.
        Sim::Player().majorAdvances = c.majors;
        Sim::ClearCalls();
        XS::GetExtraSkill(kSmithing)->ModExperience(c.amount);
        const Cells after = CellsOf(kSmithing);
        EXPECT_EQ(Level(kSmithing), c.levelAfter);
        EXPECT_TRUE(Same(after.current, c.currentAfter)) << after.current;
        EXPECT_EQ(after.advances, c.advancesAfter);
        EXPECT_EQ(Sim::Player().majorAdvances, c.majorsAfter);
        EXPECT_EQ(after.required, 77.0f) << "only the host's update writes the requirement";
        // A change of several levels sets the actor value once. An unchanged level never sets it.
        EXPECT_EQ(Sim::CallsOf("Reference::SetActorValue").size(), c.levelAfter == c.level ? 0u : 1u);
    }
}

// The class decides what the requirement is asked for: the specialization matches
// the skill form's (Smithing's is 1), and the major entries hold codes.
TEST_F(Progress, ModExperienceAsksTheRequirementForTheClassesSpecializationAndMajors) {
    Load(kTwoSkills);
    // Gaining 5 against 10 raises no level, so the requirement is asked for exactly once.
    SkillUse::SetFormula([](int32_t, bool, bool) { return 10.0f; });
    struct Case {
        const char* what;
        bool hasClass;
        uint32_t specialization;
        uint32_t major;
        uint32_t match, isMajor;
    } cases[] = {
        {"no class", false, 1, kSmithingCode, 0, 0},
        {"its specialization, a major skill by its code", true, 1, kSmithingCode, 1, 1},
        {"another specialization; its actor value is no entry", true, 2, kSmithing, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hasClass)
            SkillUse::SetClass(c.specialization, {c.major});
        else
            SkillUse::ClearClass();
        Sim::SetActorValue(&Sim::Player(), kSmithing, 6);
        SetCells(kSmithing, {0, 1, 0});
        Sim::ClearCalls();
        XS::GetExtraSkill(kSmithing)->ModExperience(5);
        const std::vector<Sim::Call> asked = Sim::CallsOf("SkillExperience::GetRequired");
        ASSERT_EQ(asked.size(), 1u);
        // The arguments are the level, whether the specialization matched, and whether the skill
        // is major.
        EXPECT_EQ(asked[0].args, (std::vector<uint32_t>{6, c.match, c.isMajor}));
    }
}

// A built-in skill's ModExperience works on the player's arrays, with the same counter.
TEST_F(Progress, ModExperienceOfABuiltInSkillUsesThePlayersArrays) {
    Load(kTwoSkills);
    SkillUse::SetFormula([](int32_t, bool, bool) { return 10.0f; });
    SkillUse::SetClass(0, {kBlade});
    Sim::SetActorValue(&Sim::Player(), kBlade, 30);
    Sim::Player().experience[2] = 4;
    Sim::Player().advances[2] = 1;
    // 4 + 17 = 21 against 10 gives level 31 with 11 left, then level 32 with 1 left. Blade is a
    // major skill by the class entry, so the counter goes up with each level.
    XS::GetExtraSkill(kBlade)->ModExperience(17);
    EXPECT_EQ(Level(kBlade), 32);
    EXPECT_EQ(Sim::Player().experience[2], 1.0f);
    EXPECT_EQ(Sim::Player().advances[2], 3);
    EXPECT_EQ(Sim::Player().majorAdvances, 2);
}

// Only a positive, finite count reaches the host's use. A negative count subtracts its use's rate
// times the count. Count 0, NaN and an index without a rate change nothing.
TEST_F(Progress, TriggerUseHandsPositiveCountsToTheHostAndTakesNegativeOnesAway) {
    Load(kTwoSkills);
    SkillUse::SetFormula([](int32_t, bool, bool) { return 10.0f; });
    struct Case {
        const char* what;
        uint32_t index;
        float count;
        bool hostUse;
        // From {6, 10, 0} at level 4: 4 x 2.5 = 10 makes 16, which is over 10, so one advance
        // leaves 6. -1 x 4 leaves 2.
        float currentAfter;
    } cases[] = {
        {"a positive count: the host's use (4 x 2.5), one advance", 0, 4, true, 6.0f + 10.0f - 10.0f},
        {"1e30 goes to the host as it is", 1, 1e30f, true, 4e30f},
        {"a negative count of index 1 (-1 x 4)", 1, -1, false, 2.0f},
        {"index 2 with a negative count", 2, -3, false, 6.0f},
        {"count 0", 0, 0, false, 6.0f},
        {"NaN", 0, kNaN, false, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sim::SetActorValue(&Sim::Player(), kSmithing, 4);
        SetCells(kSmithing, {6, 10, 0});
        Sim::ClearCalls();
        XS::GetExtraSkill(kSmithing)->TriggerUse(c.index, c.count);
        const std::vector<Sim::Call> uses = Sim::CallsOf("Player::UseSkill");
        ASSERT_EQ(uses.size(), c.hostUse ? 1u : 0u);
        if (c.hostUse) {
            uint32_t bits;
            // The host's call records its arguments as 32-bit words, so the count is compared by
            // its float bits.
            std::memcpy(&bits, &c.count, 4);
            EXPECT_EQ(uses[0].args, (std::vector<uint32_t>{kSmithing, c.index, bits}));
        }
        EXPECT_EQ(CellsOf(kSmithing).current, c.currentAfter);
    }
}

// A book and a trainer raise a skill a level through the host's code: the getter's
// answer (the row's, by the byte rule) is the actor value its caller looks the form
// up for, a built-in skill's code and an extra skill's alike.
TEST_F(Progress, BooksAndTrainersRaiseTheSkillTheirByteNames) {
    Load(kTwoSkills);
    struct Case {
        uint8_t byte;
        // Byte 2 is Blade's slot and 0x60 is Smithing's code. 0x62 and 0xFF name no skill.
        uint32_t raised;  // 0: nothing
    } cases[] = {{2, kBlade}, {kSmithingCode, kSmithing}, {0x62, 0}, {0xFF, 0}};
    for (bool trainer : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (trainer ? "trainer" : "book") << ", byte " << std::hex << int(c.byte));
            // Each byte gets its own form id, so books and trainers of different cases don't
            // collide.
            const uint32_t id = (trainer ? 0x000B40 : 0x000A40) + c.byte;
            void* teacher = trainer ? static_cast<void*>(Sim::AddNPC("Oblivion.esm", id, 0x4000, c.byte, 60))
                                    : static_cast<void*>(Sim::AddBook("Oblivion.esm", id, c.byte));
            Sim::SetActorValue(&Sim::Player(), kBlade, 40);
            Sim::SetActorValue(&Sim::Player(), kSmithing, 8);
            Sim::ClearCalls();
            // Calls the host's read or train routine at its address, with the book or NPC as this.
            At<void(__thiscall*)(void*)>(trainer ? Routine::Train : Routine::ReadBook)(teacher);
            const std::vector<Sim::Call> taught = Sim::CallsOf(trainer ? "Trainer::Train" : "Book::Read");
            ASSERT_EQ(taught.size(), 1u);
            // An unnamed byte reaches the caller as itself, except 0xFF, which widens to
            // 0xFFFFFFFF.
            EXPECT_EQ(taught[0].args[0], c.raised ? c.raised : c.byte == 0xFF ? 0xFFFFFFFFu : c.byte)
                    << "the actor value the host's caller takes";
            const std::vector<Sim::Call> levels = Sim::CallsOf("Reference::SetActorValue");
            if (!c.raised) {
                EXPECT_EQ(taught[0].args[1], 0u) << "no skill form";
                EXPECT_TRUE(levels.empty());
                continue;
            }
            ASSERT_EQ(levels.size(), 1u);
            // One level each: Blade 40 to 41, Smithing 8 to 9.
            EXPECT_EQ(levels[0].args, (std::vector<uint32_t>{c.raised, c.raised == kBlade ? 41u : 9u}));
            // With the fixture's formula the new requirements are 10 + 41 = 51 and 10 + 9 = 19.
            EXPECT_EQ(Read(Routine::RequiredExp, c.raised), c.raised == kBlade ? 51.0f : 19.0f)
                    << "the host's update of the new level's requirement";
        }
    }
}

}  // namespace
