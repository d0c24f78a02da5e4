// The extra-skill component in a process without the other actor-value plugin:
// how it declines, the short-code table from the start, the conversions, the
// ExtraSkill record and the lookups that work without the component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "Ovarix.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "skills/ProgressRoutines.h"
#include "XSkillsInit.h"
#include "fakes/GameData.h"
#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "foundation/TileTestSupport.h"
#include "host/GameDataConstants.h"
#include "model/DataHandler.h"
#include "model/Player.h"
#include "model/TESAIForm.h"
#include "model/TESObjectBOOK.h"
#include "model/TESSkill.h"
#include "support/ExtenderMap.h"
#include "support/LogCapture.h"

namespace {

using namespace ZEL::XSkills;
namespace Sim = HostSim::GameData;

// The table as the module has it before anything ran.
const ShortCodeTableType kTableAtStart = ShortCodeTable();

template <typename T>
T* As(void* simObject) {
    return reinterpret_cast<T*>(simObject);
}

class Alone : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        ResetShortCodeTable();
    }
    ExtenderMap extender_;
    LogCapture log_;
};

// First in the process: the check runs once.
TEST_F(Alone, WithoutTheOtherPluginTheComponentStaysOutAndSaysWhyOnce) {
    // Without a command table the probe command cannot be looked up, so IsInstalled answers false
    // and logs both the check and the reason it failed.
    extender_.map.commandTable = nullptr;  // not even a command table to look in
    EXPECT_FALSE(ZEL::Ovarix::IsInstalled());
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Checking Ovarix...", "\tCould not find OvarixProbeF command"}));
    // Putting a command table back does not start a second check: the later IsInstalled call and
    // Initialize must add no line at all, as the empty log at the end shows.
    log_.Clear();
    extender_.map.commandTable = HostSim::CommandTable::Interface();
    EXPECT_FALSE(ZEL::Ovarix::IsInstalled());
    EXPECT_EQ(ZEL::Ovarix::ModuleHandle(), nullptr);
    // Initialize has to return quietly when the other plugin is absent; any line it logged would
    // fail the check that follows.
    Initialize();
    EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
}

// A table of zeros would make every code look owned by actor value 0: a book
// whose byte is 3 would then teach "96" instead of Block (15).
TEST_F(Alone, TheTableStartsInItsResetStateSoABookOfByte3TeachesBlock) {
    // A copy of the start state, kept so the table can be put back after it is zeroed at the end
    // of this test.
    ShortCodeTableType reset = kTableAtStart;
    ResetShortCodeTable();
    EXPECT_EQ(kTableAtStart, ShortCodeTable());
    // Entry 3 holds 15, so a book byte of 3 stands for actor value 15; the first dynamic code,
    // 0x60, is still unowned and holds kNoActorValue.
    EXPECT_EQ(kTableAtStart[3], 15u);
    EXPECT_EQ(kTableAtStart[0x60], kNoActorValue);
    auto* book = As<::TESObjectBOOK>(Sim::AddBook("Oblivion.esm", 0x000A02, 3));
    // The book getter turns the stored byte into an actor value, and the Ex conversion, asked for
    // dynamic codes only, turns it back into a code. With the start table this gives 3 → 15 → 15.
    auto taught = [&] { return ActorValueToShortCodeEx(TESObjectBOOK::GetTeachesSkillEx(book), true); };
    EXPECT_EQ(taught(), 15u);
    ShortCodeTable().fill(0);
    EXPECT_EQ(taught(), 0x60u) << "the fault a zeroed table shows";
    // Restores the saved start state, so nothing later in this test sees the zeroed table.
    ShortCodeTable() = reset;
}

TEST_F(Alone, Conversions) {
    // Gives 0x60 to actor value 0x01000800. Every case below is evaluated after this call, so 0x60
    // converts both ways to that actor value while 0x61 stays free.
    ASSERT_EQ(AllocShortCode(0x01000800), 0x60);  // without the other plugin no code is refused
    struct Case {
        const char* what;
        uint32_t got;
        uint32_t expected;
    } cases[] = {
        {"built-in actor value, any code", ActorValueToShortCode(12, false), 0},
        {"built-in actor value, dynamic codes only", ActorValueToShortCode(12, true), 12},
        {"host actor value", ActorValueToShortCode(5, false), 5},
        {"last host actor value", ActorValueToShortCode(0x48, true), 0x48},
        {"past the host's actor values", ActorValueToShortCode(0x49, false), 0xFF},
        {"none", ActorValueToShortCode(kNoActorValue, false), 0xFF},
        {"the code for none", ActorValueToShortCode(0xFF, true), 0xFF},
        {"an extra skill's actor value", ActorValueToShortCode(0x01000800, true), 0x60},
        {"an owned code", ActorValueToShortCode(0x60, true), 0x60},
        {"a free code", ActorValueToShortCode(0x61, false), 0xFF},
        {"an unknown actor value", ActorValueToShortCodeEx(0x01000801, true), 0xFF},
        {"code of a built-in skill", ShortCodeToActorValue(3), 3},
        {"an owned code to its actor value", ShortCodeToActorValue(0x60), 0x01000800},
        {"a free code to itself", ShortCodeToActorValue(0x61), 0x61},
        {"0xFF to none", ShortCodeToActorValue(0xFF), kNoActorValue},
        {"none to none", ShortCodeToActorValue(kNoActorValue), kNoActorValue},
        {"a skill byte of a built-in skill", ShortCodeByteToActorValue(4), 16},
        {"a skill byte of an owned code", ShortCodeByteToActorValue(0x60), 0x01000800},
        {"a skill byte of a free code", ShortCodeByteToActorValue(0x61), 0x61},
        {"a skill byte of none", ShortCodeByteToActorValue(0xFF), kNoActorValue},
        {"below the built-in skills", IsBuiltinSkill(11), false},
        {"the first built-in skill", IsBuiltinSkill(12), true},
        {"the last built-in skill", IsBuiltinSkill(32), true},
        {"past the built-in skills", IsBuiltinSkill(33), false},
    };
    // Each got value is computed when the array is built, so the loop only compares the results
    // and names any failing case by its text. The IsBuiltinSkill cases pin the built-in range at
    // 12 to 32 inclusive.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    uint32_t value = 0x60;
    // The in-place form writes the result back through the pointer, so 0x60 is replaced by its
    // owner, 0x01000800.
    ShortCodeToActorValueInPlace(&value);
    EXPECT_EQ(value, 0x01000800u);
}

TEST_F(Alone, The159DynamicCodesRunOut) {
    // kNoActorValue can never own a code, so asking for one answers 0xFF and uses up none of the
    // supply.
    EXPECT_EQ(AllocShortCode(kNoActorValue), 0xFF);
    // The dynamic codes run from 0x60 to 0xFE, which is 159 of them. The i-th allocation gets 0x60
    // + i, so the 159th (i = 158) gets 0xFE.
    for (uint32_t i = 0; i < 159; ++i) ASSERT_EQ(AllocShortCode(0x02000800 + i), 0x60 + i);
    // The 160th request answers 0xFF, and the entries already given out stay as they were, as the
    // next check on 0xFE shows.
    EXPECT_EQ(AllocShortCode(0x02000900), 0xFF);
    EXPECT_EQ(ActorValueToShortCode(0x02000800 + 158, true), 0xFEu);
}

TEST_F(Alone, ActorValueOfAForm) {
    Sim::Layout::ActorValueToken* token = Sim::AddActorValueToken("Extra Values.esp", 0x000802, "Fishing");
    Sim::Layout::Book* book = Sim::AddBook("Oblivion.esm", 0x000A03, 3);
    Sim::Layout::ActorValueToken* bare = Sim::AddActorValueToken("Extra Values.esp", 0x000803, "Bare");
    // GetActorValueFromForm takes a token's own form id as its actor value only when both flag
    // bits are set. With 0x40 alone, the form counts as no actor value.
    bare->form.flags = 0x40;  // one of the two bits only
    struct Case {
        const char* what;
        void* form;
        uint32_t expected;
    } cases[] = {
        {"a built-in skill form", &Sim::Handler().skills[2], 14},
        {"a token", token, token->form.id},
        {"a book", book, kNoActorValue},
        {"a token without both flags", bare, kNoActorValue},
        {"no form", nullptr, kNoActorValue},
    };
    // A built-in skill form answers its index plus 12 (skills[2] → 14). A book, a half-flagged
    // token and a null form all answer kNoActorValue.
    for (const Case& c : cases) EXPECT_EQ(GetActorValueFromForm(As<TESForm>(c.form)), c.expected) << c.what;
}

TEST_F(Alone, ATilesItemCodeIsTheActorValueOrTheDynamicCode) {
    ASSERT_EQ(AllocShortCode(0x01000800), 0x60);
    Tile* item = Make(nullptr, "item");
    // A built-in actor value is written to the tile as itself (14 → 14.0). An extra skill's actor
    // value is written as its dynamic code instead: 0x01000800 → 0x60 → 96.0.
    SetTileValueToShortCode(item, 4020, 14);
    EXPECT_EQ(HostSim::Tiles::FloatOf(item, 4020), 14.0f);
    SetTileValueToShortCode(item, 4020, 0x01000800);
    EXPECT_EQ(HostSim::Tiles::FloatOf(item, 4020), 96.0f);
}

TEST_F(Alone, WithoutTheComponentSkillFormsAreTheHostsBuiltInOnes) {
    // skills[1] is the form for actor value 13. A dynamic code has no form, and no ExtraSkill
    // stands behind a built-in actor value here.
    EXPECT_EQ(GetSkillForm(13), As<TESSkill>(&Sim::Handler().skills[1]));
    EXPECT_EQ(GetSkillForm(0x60), nullptr);
    EXPECT_EQ(GetExtraSkill(13), nullptr);
}

// The host's own progress code, unpatched: the run the component must leave as it is.
TEST_F(Alone, TheHostsProgressCodeForBuiltInSkills) { ProgressRoutines::RunAndCheck(); }

TEST_F(Alone, AnExtraSkillsCellsAndReferences) {
    auto* builtin = As<TESSkill>(&Sim::Handler().skills[4]);
    {
        // For a built-in skill (actor value 16, index 4) the three pointers go to the player's own
        // arrays at index 4, so the object owns no storage. The inner scope destroys it before the
        // extra skill is built.
        ExtraSkill skill(builtin, 16, 4);
        EXPECT_EQ(skill.advances, &Player::GetSingleton()->skillAdvances[4]);
        EXPECT_EQ(skill.currentExp, &Player::GetSingleton()->skillExperience[4]);
        EXPECT_EQ(skill.requiredExp, &Player::GetSingleton()->skillRequiredExperience[4]);
    }
    // Code 0x60 has no slot in the player's arrays, so its pointers stay null until GiveOwnCells
    // gives it cells starting at 0 advances, 0 experience and a requirement of 1.
    ExtraSkill extra(builtin, 0x01000800, 0x60);
    EXPECT_EQ(extra.currentExp, nullptr);
    extra.GiveOwnCells();
    EXPECT_EQ(*extra.advances, 0);
    EXPECT_EQ(*extra.currentExp, 0.0f);
    EXPECT_EQ(*extra.requiredExp, 1.0f);

    auto* one = As<TESForm>(Sim::AddBook("Oblivion.esm", 0x000A04, 0x60));
    auto* two = As<TESForm>(Sim::AddNPC("Oblivion.esm", 0x000B02, ServiceFlag::Training, 0x60, 40));
    auto* unlisted = As<TESForm>(Sim::AddBook("Oblivion.esm", 0x000A05, 0x60));
    // A form with Bit4000 set is declined without a word: AddFormReference returns false and logs
    // nothing.
    unlisted->flags |= FormFlag::Bit4000;
    const std::string head = "ExtraSkill::AddFormReference() for ";
    struct Case {
        const char* what;
        bool add;
        TESForm* form;
        bool result;
        size_t lines;
    } cases[] = {
        {"a form not to be listed", true, unlisted, false, 0}, {"no form", true, nullptr, false, 1},
        {"a book", true, one, true, 2},                        {"the same book", true, one, false, 1},
        {"an NPC", true, two, true, 2},                        {"a form not listed", false, unlisted, false, 1},
        {"the book", false, one, true, 2},                     {"no form", false, nullptr, false, 1},
    };
    // Each call logs one header line, plus a detail line when the list actually changes. A
    // duplicate add, removing a form that is not listed, or a null form gives false and the header
    // only. The sequence ends with only the NPC listed.
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_EQ(c.add ? extra.AddFormReference(c.form) : extra.RemoveFormReference(c.form), c.result) << c.what;
        EXPECT_EQ(log_.Lines().size(), c.lines) << c.what << ::testing::PrintToString(log_.Lines());
    }
    EXPECT_EQ(std::vector<TESForm*>(extra.references.begin(), extra.references.end()), std::vector<TESForm*>{two});
    log_.Clear();
    // Adding the book again puts it in front of the NPC, so new references go to the front of the
    // list.
    extra.AddFormReference(one);
    char expected[96];
    // The detail line holds the form's address and its form id, then the editor id, which is empty
    // for a book from the simulator.
    std::snprintf(expected, sizeof expected, "\tAdd form reference %08X w/ formID %08X and editorId ",
                  reinterpret_cast<uint32_t>(one), one->formID);
    ASSERT_EQ(log_.Lines().size(), 2u);
    EXPECT_EQ(log_.Lines()[0].rfind(head, 0), 0u) << log_.Lines()[0];
    // The header ends with the skill's code in decimal: 0x60 is printed as "w/ 96".
    EXPECT_EQ(log_.Lines()[0].substr(log_.Lines()[0].size() - 6), " w/ 96");
    EXPECT_EQ(log_.Lines()[1], expected);
    EXPECT_EQ(std::vector<TESForm*>(extra.references.begin(), extra.references.end()),
              (std::vector<TESForm*>{one, two}));
    // The destructor gives the reference nodes back: the fixture finds the heap balanced.
}

// The host's own book and trainer functions, as they stand without the component:
// a code 0..20 answered as the actor value its callers take, other bytes as they
// stand (0xFF too), and 12..32 stored as 0..20. The model reads the trainer's byte
// as the host answers it, no wider.
TEST_F(Alone, TheHostsBookAndTrainerFunctionsTakeCodesAsActorValues) {
    Sim::Layout::Book* book = Sim::AddBook("Oblivion.esm", 0x000A06, 0);
    Sim::Layout::NPC* npc = Sim::AddNPC("Oblivion.esm", 0x000B06, ServiceFlag::Training, 0, 50);
    auto* ai = As<::TESAIForm>(&npc->ai);
    // Calls the host's own book getter directly, so what is checked is the host's conversion
    // rather than the module's.
    auto bookGetter = reinterpret_cast<uint32_t(__thiscall*)(void*)>(0x4B52D0);
    struct Get {
        uint8_t byte;
        uint32_t value;
    } gets[] = {{0, 12}, {2, 14}, {20, 32}, {21, 21}, {0x60, 0x60}, {0xFF, 0xFF}};
    for (const Get& g : gets) {
        SCOPED_TRACE(int(g.byte));
        book->skill = g.byte;
        npc->ai.trainingSkill = g.byte;
        EXPECT_EQ(bookGetter(book), g.value);
        EXPECT_EQ(ai->GetTrainingSkill(), g.value);
    }
    struct Set {
        uint32_t value;
        uint8_t byte;
    } sets[] = {{12, 0}, {32, 20}, {11, 11}, {33, 33}, {0x60, 0x60}, {0xFFFFFFFF, 0xFF}};
    for (const Set& c : sets) {
        // The setter takes 12 off values in 12..32 (32 → 20). Values outside that range keep their
        // low byte, so 0xFFFFFFFF is stored as 0xFF.
        ai->SetTrainingSkill(c.value);
        EXPECT_EQ(npc->ai.trainingSkill, c.byte) << c.value;
    }
}

}  // namespace
