// The extra skills' co-save through the simulated extender's saves: what a save
// writes, what a load makes of every kind of record (and of none), a new game,
// bUseSerialization off, and a save loaded after its plugin moved in the load order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "XSkillSettings.h"
#include "core/Submodule.h"
#include "extender/CoSave.h"
#include "fakes/SkillUse.h"
#include "host/GameAddresses.h"
#include "skills/XSkillFixture.h"

namespace {

using HostSim::CoSave::Record;
using XSkillTest::Fixture;
namespace Sim = HostSim::GameData;
namespace XS = ZEL::XSkills;

// Skills.esp declares a token and two skills linked to actor values 01000800 and 02000850. The
// move test shows that the high byte of each actor value follows its file's place in the load
// order.
const char kTwoSkills[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "token Skills.esp 000850 Fishing\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skill Skills.esp 000901 FishingSkill 02000850\n";
constexpr uint32_t kSmithing = 0x01000800, kFishing = 0x02000850;
// The record types, which the load's log prints as XSKL, EXP and XEND.
constexpr uint32_t kXSKL = 0x4C4B5358, kEXP = 0x20505845, kXEND = 0x444E4558;

// The float's raw bit pattern, which is how experience values are written into a record.
uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}
// Writes each word as four bytes, low byte first: 0x01000800 becomes 00 08 00 01.
std::vector<uint8_t> Bytes(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t word : words)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
    return bytes;
}
// The 12-byte body of an EXP record: actor value, current experience and advances. The required
// experience is not part of it; it is recomputed after a load.
std::vector<uint8_t> Experience(uint32_t actorValue, float current, int32_t advances) {
    return Bytes({actorValue, Bits(current), static_cast<uint32_t>(advances)});
}

// An extra skill's three cells, compared as one value. CellsOf answers {-1, -1, -1} when no
// ExtraSkill exists for the actor value.
struct Cells {
    float current, required;
    int32_t advances;
    bool operator==(const Cells&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Cells& c) {
    return out << "{" << c.current << ", " << c.required << ", " << c.advances << "}";
}
Cells CellsOf(uint32_t actorValue) {
    XS::ExtraSkill* skill = XS::GetExtraSkill(actorValue);
    return skill ? Cells{*skill->currentExp, *skill->requiredExp, *skill->advances} : Cells{-1, -1, -1};
}
void SetCells(uint32_t actorValue, Cells cells) {
    XS::ExtraSkill* skill = XS::GetExtraSkill(actorValue);
    // An ASSERT inside a void helper returns only from the helper, so the calling test carries on
    // after a failure.
    ASSERT_NE(skill, nullptr) << std::hex << actorValue;
    *skill->currentExp = cells.current;
    *skill->requiredExp = cells.required;
    *skill->advances = cells.advances;
}

std::string Name(uint32_t actorValue) { return Host::ActorValue::GetName(actorValue); }
// Eight uppercase, zero-padded hex digits, the same format the log uses for actor values.
std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

// bUseSerialization for one test.
struct SerializationSetting {
    explicit SerializationSetting(const char* value) { XS::Settings::bUseSerialization.ValueFromString(value); }
    // Puts "1" back when the scope ends, even when an assertion fails partway, so later tests run
    // with serialization on.
    ~SerializationSetting() { XS::Settings::bUseSerialization.ValueFromString("1"); }
};

class CoSave : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        // Set before every test, so the requirement recomputed after a load follows a known rule:
        // 14 at level 4, 10 at level 0.
        HostSim::SkillUse::SetLinear({10.0f, 1.0f, 1.0f, 1.0f});  // 10 + level
    }
    static const std::vector<Record>& Records(const std::string& save) {
        static const std::vector<Record> none;
        // Saves holding no records of the program answer one shared empty list, so callers can
        // compare sizes without checking for null.
        const std::vector<Record>* records = HostSim::CoSave::RecordsOf(save, g_pluginHandle);
        return records ? *records : none;
    }
    // A saved game holding exactly these records of the program.
    static void SaveRecords(const std::string& save, const std::vector<Record>& records) {
        {
            // With serialization off during the save, the program writes nothing itself, so the
            // save ends up holding exactly the records added below; the setting is back on before
            // they are added.
            SerializationSetting off("0");
            HostSim::CoSave::Save(save);
        }
        for (const Record& record : records) ASSERT_TRUE(HostSim::CoSave::AddRecord(save, g_pluginHandle, record));
    }
    // The log's lines without their indentation.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        // Strips the leading tabs so that expected lines match at any depth of nesting.
        for (std::string line : log_.Lines()) texts.push_back(line.substr(line.find_first_not_of('\t')));
        return texts;
    }
};

void ExpectRecords(const std::vector<Record>& got, const std::vector<Record>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        // Compares the types through TypeText so a mismatch prints a readable name instead of a
        // number.
        EXPECT_EQ(HostSim::CoSave::TypeText(got[i].type), HostSim::CoSave::TypeText(expected[i].type));
        EXPECT_EQ(got[i].version, expected[i].version);
        EXPECT_EQ(got[i].data, expected[i].data);
    }
}

TEST_F(CoSave, ASaveHoldsOneRecordPerExtraSkillInAscendingActorValue) {
    Load(kTwoSkills);
    // Fishing is set before Smithing, but the save still writes Smithing first because its actor
    // value is lower.
    SetCells(kFishing, {1.25f, 2, 1});
    SetCells(kSmithing, {7.5f, 9, 3});
    log_.Clear();
    HostSim::CoSave::Save("two skills");
    ExpectRecords(Records("two skills"), {{kXSKL, 2, {}},
                                          {kEXP, 2, Experience(kSmithing, 7.5f, 3)},
                                          {kEXP, 2, Experience(kFishing, 1.25f, 1)},
                                          {kXEND, 2, {}}});
    // The log shows the required experience even though the record does not carry it.
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{
                                    "XSkills::Serialization::SaveCallback",
                                    "\tSerializing experience for '" + Name(kSmithing) + "' (01000800) to cosave",
                                    "\t\tCurrent exp = 7.50, Required exp = 9.00, Advances = 3",
                                    "\tSerializing experience for '" + Name(kFishing) + "' (02000850) to cosave",
                                    "\t\tCurrent exp = 1.25, Required exp = 2.00, Advances = 1",
                            }));
    // The built-in skills only: nothing between the two.
    HostSim::SkillData::Clear();
    // With the skill data cleared and nothing loaded, only the built-in skills exist, yet the save
    // still writes the opening and closing records.
    Load("");
    HostSim::CoSave::Save("built-in only");
    ExpectRecords(Records("built-in only"), {{kXSKL, 2, {}}, {kXEND, 2, {}}});
}

// One table of loaded records. Before each load Smithing holds {5, 6, 7} at level 4
// and Fishing {8, 9, 10}; a load resets both, applies what it may and has the host
// recompute every requirement (10 + level: 14 for Smithing at level 4, 10 for Fishing).
TEST_F(CoSave, ALoadAppliesWhatResolvesToAnExtraSkillAndLogsTheRest) {
    Load(kTwoSkills);
    // Smithing after a load that applied nothing to it: no experience, the requirement recomputed
    // to 14 for level 4, and no advances.
    const Cells reset{0, 14, 0};
    struct Case {
        const char* what;
        std::vector<Record> records;
        Cells smithing;
        std::vector<std::string> lines;  // in this order among the load's lines
    } cases[] = {
        {"version 2", {{kXSKL, 2, {}}, {kEXP, 2, Experience(kSmithing, 7.5f, 3)}, {kXEND, 2, {}}}, {7.5f, 14, 3},
         {"record 4C4B5358 (XSKL) 00000002 00000000", "record 20505845 (EXP ) 00000002 0000000C",
          "Resolved actor value to 01000800",
          "Serializing experience for '" + Name(kSmithing) + "' (01000800) from cosave",
          "Current exp = 7.50, Required exp = 1.00, Advances = 3", "record 444E4558 (XEND) 00000002 00000000"}},
        {"version 1, the types reversed",
         {{0x58534B4C, 1, {}}, {0x45585020, 1, Experience(kSmithing, 7.5f, 3)}, {0x58454E44, 1, {}}},
         {7.5f, 14, 3},
         {"record 4C4B5358 (XSKL) 00000001 00000000", "record 20505845 (EXP ) 00000001 0000000C",
          "Resolved actor value to 01000800"}},
        {"version 0, reversed too", {{0x45585020, 0, Experience(kSmithing, 2.0f, 1)}}, {2.0f, 14, 1}, {}},
        {"version 1 with a type not reversed", {{kEXP, 1, Experience(kSmithing, 7.5f, 3)}}, reset,
         {"record 45585020 ( PXE) 00000001 0000000C", "Unknown chunk type"}},
        {"an unknown type", {{0x2044444F, 2, Bytes({1})}}, reset, {"Unknown chunk type"}},
        {"a file gone", {{kEXP, 2, Experience(0x05000800, 7.5f, 3)}}, reset, {"Failed to resolve actor value 05000800"}},
        {"a token no skill is linked to", {{kEXP, 2, Experience(0x01000801, 7.5f, 3)}}, reset,
         {"Resolved actor value to 01000801", "Failed to find SkillExp"}},
        {"a short record", {{kEXP, 2, Bytes({kSmithing, Bits(7.5f)})}}, reset,
         {"Record of 8 bytes is too short, skipped"}},
        {"a built-in skill's actor value", {{kEXP, 2, Experience(14, 7.5f, 3)}}, reset,
         {"Resolved actor value to 0000000E", "Actor value 0000000E is not an extra skill, skipped"}},
        {"a dynamic code", {{kEXP, 2, Experience(0x60, 7.5f, 3)}}, reset,
         {"Actor value 00000060 is not an extra skill, skipped"}},
        {"a longer record: its first 12 bytes", {{kEXP, 2, Bytes({kSmithing, Bits(3.0f), 2, 0xEEEEEEEE})}},
         {3.0f, 14, 2}, {"record 20505845 (EXP ) 00000002 00000010"}},
        {"no records at all", {}, reset, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own save name, so no records carry over from the case before.
        const std::string save = "loaded " + std::to_string(index++);
        SaveRecords(save, c.records);
        Sim::SetActorValue(&Sim::Player(), kSmithing, 4);
        SetCells(kSmithing, {5, 6, 7});
        SetCells(kFishing, {8, 9, 10});
        // Index 2's built-in cells are set only to show that a load leaves built-in skills
        // untouched.
        Sim::Player().experience[2] = 3.5f;
        Sim::Player().advances[2] = 4;
        Sim::ClearCalls();
        log_.Clear();
        ASSERT_TRUE(HostSim::CoSave::Load(save));
        // The load logs Required exp = 1.00 when it applies a record; the 14 comes from the single
        // UpdateSkills recompute that follows.
        EXPECT_EQ(CellsOf(kSmithing), c.smithing);
        EXPECT_EQ(CellsOf(kFishing), (Cells{0, 10, 0}));
        EXPECT_EQ(Sim::Player().experience[2], 3.5f) << "a built-in skill keeps its experience";
        EXPECT_EQ(Sim::Player().advances[2], 4);
        // Exactly one UpdateSkills call per load, including a load with no records; that call is
        // what recomputes the requirements.
        EXPECT_EQ(Sim::CallsOf("Player::UpdateSkills").size(), 1u);
        const std::vector<std::string> texts = Texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "XSkills::Serialization::LoadCallback");
        // at only moves forward, so the listed lines must appear in that order; other lines may
        // come between them.
        size_t at = 0;
        for (const std::string& line : c.lines) {
            while (at < texts.size() && texts[at] != line) ++at;
            EXPECT_LT(at, texts.size()) << "missing or out of order: " << line << "\n"
                                        << ::testing::PrintToString(texts);
        }
    }
}

TEST_F(CoSave, TheLoadsLinesAreIndentedByRecord) {
    Load(kTwoSkills);
    SaveRecords("indented", {{kEXP, 2, Experience(kSmithing, 1.0f, 2)}, {0x2044444F, 2, {}}});
    log_.Clear();
    ASSERT_TRUE(HostSim::CoSave::Load("indented"));
    // The exact log: the callback's line, then one tab for each record's line and two tabs for the
    // lines about that record.
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{
                                    "XSkills::Serialization::LoadCallback",
                                    "\trecord 20505845 (EXP ) 00000002 0000000C",
                                    "\t\tResolved actor value to 01000800",
                                    "\t\tSerializing experience for '" + Name(kSmithing) + "' (01000800) from cosave",
                                    "\t\tCurrent exp = 1.00, Required exp = 1.00, Advances = 2",
                                    "\trecord 2044444F (ODD ) 00000002 00000000",
                                    "\t\tUnknown chunk type",
                            }));
}

TEST_F(CoSave, ANewGameStartsTheExtraSkillsAnewAndKeepsTheBuiltInOnes) {
    Load(kTwoSkills);
    SetCells(kSmithing, {5, 6, 7});
    Sim::Player().experience[2] = 3.5f;
    Sim::Player().requiredExperience[2] = 30;
    log_.Clear();
    HostSim::CoSave::NewGame();
    // The requirement becomes 1, not 10 + level, so a new game does not apply the linear rule set
    // in SetUp.
    EXPECT_EQ(CellsOf(kSmithing), (Cells{0, 1, 0}));
    EXPECT_EQ(Sim::Player().experience[2], 3.5f);
    EXPECT_EQ(Sim::Player().requiredExperience[2], 30.0f);
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"XSkills::Serialization::NewGameCallback"});
}

// Read at every call: off, the callbacks do nothing at all, not even their line.
TEST_F(CoSave, WithSerializationOffNothingIsWrittenReadOrReset) {
    Load(kTwoSkills);
    SetCells(kSmithing, {7.5f, 9, 3});
    // Saved with serialization on and holding Smithing {7.5, 9, 3}. Loading it with serialization
    // off must still leave {5, 6, 7}.
    HostSim::CoSave::Save("kept");
    SerializationSetting off("0");
    SetCells(kSmithing, {5, 6, 7});
    log_.Clear();
    Sim::ClearCalls();
    HostSim::CoSave::Save("off");
    // Not even the opening and closing records are written.
    EXPECT_TRUE(Records("off").empty());
    ASSERT_TRUE(HostSim::CoSave::Load("kept"));
    HostSim::CoSave::NewGame();
    EXPECT_EQ(CellsOf(kSmithing), (Cells{5, 6, 7}));
    EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
    EXPECT_TRUE(Sim::CallsOf("Player::UpdateSkills").empty());
}

// A plugin moved in the load order: the linked skill keeps its actor value until
// the data is loaded again; then the saved id resolves to the new one.
TEST_F(CoSave, ASaveLoadsIntoTheSkillsAfterTheirFileMoved) {
    Load(kTwoSkills);
    SetCells(kSmithing, {7.5f, 9, 3});
    SetCells(kFishing, {1.25f, 2, 1});
    HostSim::CoSave::Save("before the move");
    Sim::AddFile("New.esp");
    // New.esp comes before both data files, which shifts each of them up one place: 01000800
    // becomes 02000800 and 02000850 becomes 03000850.
    ASSERT_TRUE(Sim::SetLoadOrder({"Oblivion.esm", "New.esp", "Extra Values.esp", "Skills.esp"}));
    EXPECT_NE(XS::GetExtraSkill(kSmithing), nullptr) << "linked under the old id until linked again";
    HostSim::SkillData::Clear();
    // Clearing the skill data and loading it again links the skills under their new actor values.
    Load(kTwoSkills);
    constexpr uint32_t kSmithingNow = 0x02000800, kFishingNow = 0x03000850;
    ASSERT_NE(XS::GetExtraSkill(kSmithingNow), nullptr);
    ASSERT_NE(XS::GetExtraSkill(kFishingNow), nullptr);
    // Level 4 for the new Smithing id makes the recomputed requirement 14.
    Sim::SetActorValue(&Sim::Player(), kSmithingNow, 4);
    log_.Clear();
    // The save holds the old ids; the load resolves each one to the current actor value, as the
    // "Resolved" line below confirms.
    ASSERT_TRUE(HostSim::CoSave::Load("before the move"));
    EXPECT_EQ(CellsOf(kSmithingNow), (Cells{7.5f, 14, 3}));
    EXPECT_EQ(CellsOf(kFishingNow), (Cells{1.25f, 10, 1}));
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Resolved actor value to " + Hex(kSmithingNow)), texts.end());
}

}  // namespace
