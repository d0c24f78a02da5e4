// Extra skills through the host's own loading, linking and clearing, with the
// other plugin present: what each skill form becomes, the lookups, the bad
// skill forms and the start again after a clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstring>
#include <string>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillLinking.h"
#include "SkillReferences.h"
#include "fakes/Heap.h"
#include "Brevint.h"
#include "log/LogLevel.h"
#include "log/LogTargets.h"
#include "model/DataHandler.h"
#include "model/Player.h"
#include "skills/XSkillFixture.h"

namespace {

using namespace ZEL::XSkills;
using XSkillTest::Fixture;
namespace Sim = HostSim::GameData;

// Two extra skills: one on the other plugin's Smithing (as a file that builds on
// it names it), one on a token of its own file, of group 1.
const char kTwoSkills[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "token Skills.esp 000850 Fishing 1.0\n"
    "; the file writes ids relative to itself: 01 is Extra Values.esp, 02 Skills.esp\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skill Skills.esp 000901 FishingSkill 02000850\n";

// Reads each element's number, in the vector's order.
std::vector<double> Numbers(const ArrayElementVector& elements) {
    std::vector<double> numbers;
    for (const ArrayElement& element : elements) numbers.push_back(element.value.number);
    return numbers;
}

// 12 through 32 inclusive gives 21 values, one for each built-in skill. GetAllSkills is expected
// to list these first.
std::vector<double> BuiltinNumbers() {
    std::vector<double> numbers;
    for (uint32_t value = 12; value <= 32; ++value) numbers.push_back(value);
    return numbers;
}

using Linking = Fixture;

TEST_F(Linking, ExtraSkillsLinkWithCodesOfTheirOwnAfterTheBuiltInOnes) {
    Load(kTwoSkills);
    TESSkill* smithing = Skill("SmithingSkill");
    TESSkill* fishing = Skill("FishingSkill");
    ASSERT_TRUE(smithing && fishing);
    EXPECT_EQ(smithing->actorValue, 0x60u);
    EXPECT_EQ(fishing->actorValue, 0x61u);
    EXPECT_TRUE(Linked());
    // 21 built-in skills plus the two extra ones.
    EXPECT_EQ(ExtraSkillMap().size(), 23u);
    EXPECT_EQ(std::vector<TESSkill*>(ExtraSkillList().begin(), ExtraSkillList().end()),
              (std::vector<TESSkill*>{smithing, fishing}));

    const std::vector<std::string> lines = log_.Lines();
    // Gives the index of the first equal line, or lines.size() when the line is absent.
    auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    const auto postLink = at("DataHandler::PostLink");
    EXPECT_EQ(at("Linking vanilla skills ..."), postLink + 1);
    EXPECT_LT(at("Linking vanilla skills ..."), at("Linking extended skills ..."));
    // Both forms come from Skills.esp, so smithing's file is also the file in fishing's resolved
    // line.
    char resolved[64];
    std::snprintf(resolved, sizeof resolved, "\tResolved 02000850 to 02000850 w/ file <%08X>",
                  reinterpret_cast<uint32_t>(smithing->GetFile()));
    const std::vector<std::string> fishingLines = LinkingOf(fishing);
    // Fishing's block is its head, a second line, the resolved id, the found token and a group
    // correction, because its token is of group 1, then "Linked".
    ASSERT_EQ(fishingLines.size(), 6u) << ::testing::PrintToString(fishingLines);
    EXPECT_EQ(fishingLines[2], resolved);
    EXPECT_EQ(fishingLines[3], "\tFound avtoken associated with dynamic actor value");
    EXPECT_EQ(fishingLines[4], "\tAuto-correcting avgroup to skill.");
    EXPECT_EQ(fishingLines[5], "\tLinked");
    EXPECT_EQ(LinkingOf(smithing).size(), 5u) << "its token is of the skill group already";
    // Each built-in skill links under its own value: 21 blocks of three lines.
    EXPECT_EQ(LastLinkingLine(DataHandler::GetSingleton()->SkillForm(20)), "\tLinked");
    EXPECT_EQ(lines.back(), "\tLinked") << "the last line is the last form's, at the form's indent";

    struct Case {
        uint32_t value;
        TESSkill* form;
    } forms[] = {{0x60, smithing}, {0x01000800, smithing}, {0x61, fishing}, {0x02000850, fishing},
                 {13, DataHandler::GetSingleton()->SkillForm(1)}, {0x62, nullptr}, {5, nullptr},
                 {kNoActorValue, nullptr}};
    for (const Case& c : forms) EXPECT_EQ(GetSkillForm(c.value), c.form) << std::hex << c.value;
    ExtraSkill* extra = GetExtraSkill(0x61);
    ASSERT_NE(extra, nullptr);
    // The record keeps the full resolved id in actorValue and the code in shortCode. requiredExp
    // points at the token's 1.0.
    EXPECT_EQ(extra->actorValue, 0x02000850u);
    EXPECT_EQ(extra->shortCode, 0x61);
    EXPECT_EQ(*extra->requiredExp, 1.0f);
    ExtraSkill* blade = GetExtraSkill(14);
    ASSERT_NE(blade, nullptr);
    // Built-in 14 gets code 2 (14 - 12), and its experience points at the player's cell for index
    // 2.
    EXPECT_EQ(blade->shortCode, 2);
    EXPECT_EQ(blade->currentExp, &Player::GetSingleton()->skillExperience[2]);

    ArrayElementVector all;
    EXPECT_TRUE(GetAllSkills(all));
    std::vector<double> expected = BuiltinNumbers();
    expected.insert(expected.end(), {0x60, 0x61});
    EXPECT_EQ(Numbers(all), expected);
}

TEST_F(Linking, ACleanSlateAfterAClearAndTheSameLoadGivesTheSameCodes) {
    Load(kTwoSkills);
    TESSkill* smithing = Skill("SmithingSkill");
    TESSkill* fishing = Skill("FishingSkill");
    // Counted after the load, so a drop of one is what Clear returned to the host heap.
    const size_t liveBefore = HostSim::Heap::LiveBlocks();
    HostSim::SkillData::Clear();
    EXPECT_TRUE(Logged("DataHandler::Clear"));
    EXPECT_TRUE(ExtraSkillMap().empty());
    EXPECT_TRUE(SkillFormMap().empty());
    EXPECT_TRUE(ExtraSkillList().Empty());
    EXPECT_FALSE(Linked());
    // After Clear, a reset changes nothing: the table is already in its reset state.
    ShortCodeTableType reset = ShortCodeTable();
    ResetShortCodeTable();
    EXPECT_EQ(reset, ShortCodeTable());
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), liveBefore - 1) << "the list's one node back to the host heap";
    // The Slot4 call is made once per extra form, in link order, each with argument 1.
    const std::vector<Sim::Call> slot4 = Sim::CallsOf("TESSkill::Slot4");
    ASSERT_EQ(slot4.size(), 2u);
    EXPECT_EQ(slot4[0].object, smithing);
    EXPECT_EQ(slot4[1].object, fishing);
    EXPECT_EQ(slot4[0].args, std::vector<uint32_t>{1});
    // Nothing is found now but the built-in check.
    uint32_t value = 0x01000800;
    EXPECT_FALSE(ResolveSkillActorValue(&value));
    EXPECT_EQ(GetExtraSkill(12), nullptr);
    EXPECT_EQ(GetSkillForm(13), nullptr);
    // The built-in check still passes with every table empty, while an extra code no longer does.
    EXPECT_TRUE(IsValidSkill(13));
    EXPECT_FALSE(IsValidSkill(0x60));

    // The codes start again at 0x60, so loading the same data set again gives the same codes.
    Load(kTwoSkills);
    EXPECT_EQ(Skill("SmithingSkill")->actorValue, 0x60u);
    EXPECT_EQ(Skill("FishingSkill")->actorValue, 0x61u);
    EXPECT_NE(Skill("SmithingSkill"), smithing) << "the forms are made anew";
    EXPECT_EQ(Sim::CallsOf("DataHandler::AddSkill").size(), 0u) << "the host's own case of skill forms never runs";
}

// The data set's skill forms the component refuses, each with its line and the
// field it leaves; a code the other plugin marks is skipped; the rest link.
TEST_F(Linking, RefusedSkillFormsSayWhyAndTheRestStillLink) {
    // Bad.esp has two masters, so 02 means Bad.esp itself: 02000860 is Tailoring, and 02000913 is
    // First. "marked 60" keeps code 0x60 out of use, so First gets 0x61 and Good gets 0x62.
    Load("file Bad.esp Oblivion.esm \"Extra Values.esp\"\n"
         "token Bad.esp 000860 Tailoring\n"
         "marked 60\n"
         "skill Bad.esp 000910 BuiltinValue 0000000E\n"
         "skill Bad.esp 000911 NotAToken 00000A01\n"
         "skill Bad.esp 000912 NoForm 01000FFF\n"
         "skill Bad.esp 000913 First 02000860\n"
         "skill Bad.esp 000914 Second 02000860\n"
         "skill Bad.esp 000915 HostValue 00000005\n"
         "skill Bad.esp 000916 OtherCode 00000060\n"
         "skill - 000140 Stray 01000800\n"
         "skill Bad.esp 000917 Good 01000800\n");
    struct Case {
        const char* skill;
        uint32_t field;
        const char* line;  // the last line of its linking
    } cases[] = {
        {"BuiltinValue", kNoActorValue, "\tInvalid actor value"},
        {"NotAToken", kNoActorValue, "\tInvalid actor value"},
        {"NoForm", kNoActorValue, "\tInvalid actor value"},
        {"First", 0x61, "\tLinked"},
        {"Second", 0x02000860, "\tActor value 'Tailoring' (02000860) is already used by 02000913"},
        {"HostValue", kNoActorValue, "\tInvalid actor value"},
        {"OtherCode", kNoActorValue, "\tInvalid actor value"},
        {"Good", 0x62, "\tLinked"},
    };
    for (const Case& c : cases) {
        TESSkill* skill = Skill(c.skill);
        ASSERT_NE(skill, nullptr);
        // Refused forms keep either kNoActorValue or, like Second, the id they resolved to.
        EXPECT_EQ(skill->actorValue, c.field) << c.skill;
        const std::vector<std::string> lines = LinkingOf(skill);
        ASSERT_FALSE(lines.empty()) << c.skill;
        EXPECT_EQ(lines.back(), c.line) << c.skill;
    }
    // Each reason line is found somewhere in the log, apart from the forms' last lines.
    EXPECT_TRUE(Logged("\tDuplicated from builtin skill (most likely)"));
    EXPECT_TRUE(Logged(
        "\tCould not find avtoken associated with dynamic actor value or it did not have the expected type"));
    EXPECT_TRUE(Logged("\tIt's a builtin skill, SHOULD NOT HAPPEN!!"));
    // The "-" file's form is never linked and keeps the value the data set gave it.
    EXPECT_TRUE(LinkingOf(Skill("Stray")).empty()) << "a built-in form the host reports is not added";
    EXPECT_EQ(Skill("Stray")->actorValue, 0x01000800u);
    // 21 built-in skills plus First and Good.
    EXPECT_EQ(ExtraSkillMap().size(), 23u);
}

// The 21 built-in forms keep their own values: one whose value is not a built-in
// skill's would take the player's cells of another skill, so it is not linked.
TEST_F(Linking, ABuiltInFormWithAnotherActorValueIsNotLinked) {
    // Form 3 holds built-in value 15. It is changed before the load, so its linking sees 40.
    TESSkill* block = DataHandler::GetSingleton()->SkillForm(3);
    block->actorValue = 40;
    Load(kTwoSkills);
    EXPECT_EQ(LastLinkingLine(block), "\tInvalid actor value");
    EXPECT_EQ(block->actorValue, 40u);
    EXPECT_EQ(GetExtraSkill(15), nullptr);
    EXPECT_NE(GetExtraSkill(16), nullptr);
    // The 20 remaining built-in skills plus the two extra ones.
    EXPECT_EQ(ExtraSkillMap().size(), 22u);
}

TEST_F(Linking, The160thExtraSkillFindsNoRoom) {
    std::string dataSet = "file Many.esp Oblivion.esm\n";
    char line[96];
    // Many.esp has one master, so 01 names it. Skill i refers to token 0xA00 + i, and its form is
    // 0xC00 + i.
    for (uint32_t i = 0; i < 160; ++i) {
        std::snprintf(line, sizeof line, "token Many.esp %06X Skill%u\nskill Many.esp %06X Skill%uForm %08X\n",
                      0xA00 + i, i, 0xC00 + i, i, 0x01000A00 + i);
        dataSet += line;
    }
    Load(dataSet);
    // Codes run from 0x60, and 0x60 + 158 = 0xFE, so the 159 forms from index 0 to 158 are linked.
    EXPECT_EQ(Skill("Skill158Form")->actorValue, 0xFEu);
    TESSkill* last = Skill("Skill159Form");
    EXPECT_EQ(LastLinkingLine(last), "\tNo more room for ");
    // The form that finds no room keeps its loaded token id as its value.
    EXPECT_EQ(last->actorValue, Sim::LoadedID("Many.esp", 0xA00 + 159));
    EXPECT_EQ(ExtraSkillMap().size(), 21u + 159u);
}

// OnLater is linked first and gets 0x60, even though its token, 0x870, sorts after OnEarlier's
// 0x860.
TEST_F(Linking, AllSkillsGoInTheOrderOfTheirActorValuesNotOfTheirCodes) {
    Load("file Order.esp Oblivion.esm\n"
         "token Order.esp 000870 Later\n"
         "token Order.esp 000860 Earlier\n"
         "skill Order.esp 000900 OnLater 01000870\n"
         "skill Order.esp 000901 OnEarlier 01000860\n");
    EXPECT_EQ(Skill("OnLater")->actorValue, 0x60u);
    EXPECT_EQ(Skill("OnEarlier")->actorValue, 0x61u);
    ArrayElementVector all;
    GetAllSkills(all);
    std::vector<double> expected = BuiltinNumbers();
    // GetAllSkills orders by actor value, so 0x61 (token 0x860) comes before 0x60 (token 0x870).
    expected.insert(expected.end(), {0x61, 0x60});
    EXPECT_EQ(Numbers(all), expected);
    // LoadedID turns the file's own id into the loaded one, which the in-place conversion then
    // maps to its code.
    uint32_t value = Sim::LoadedID("Order.esp", 0x870);
    EXPECT_TRUE(ActorValueToShortCodeInPlace(&value));
    EXPECT_EQ(value, 0x60u);
}

TEST_F(Linking, AReloadReappliesTheExtraSkills) {
    Load(kTwoSkills);
    // Cleared after the load, so the log holds only what the two reloads write: one line each.
    log_.Clear();
    EXPECT_EQ(HostSim::SkillData::Reload(1), 1u);
    EXPECT_EQ(HostSim::SkillData::Reload(0), 2u);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{"Re-applying skills", "Re-applying skills"}));
}

// Each line's level and the function it is logged under, as the log's rules see them.
class LevelCapture : public RuleBasedTarget {
public:
    // The target is added on construction and removed on destruction, so only lines logged while
    // the capture exists are recorded.
    LevelCapture() { _gLog.AddTarget(this); }
    ~LevelCapture() override { _gLog.RemoveTarget(this); }
    void Write(const LogContext*, int64_t, uint32_t levels, const char* function, const char* text) override {
        records.push_back({levels, function, text});
    }
    struct Record {
        uint32_t levels;
        std::string function, text;
    };
    std::vector<Record> records;
};

TEST_F(Linking, LinesAreLoggedAtTheirLevelsUnderTheirFunctions) {
    // Every line logged during the load, the reload and the clear must come from one of these five
    // functions, at the level listed here. Any other function stops the test.
    const std::map<std::string, uint32_t> levels = {
        {"ZEL::XSkills::Hooks::DataHandler_PostLink", LogLevel::Message},
        {"ZEL::XSkills::Hooks::DataHandler_Clear", LogLevel::Message},
        {"ZEL::XSkills::Hooks::DataHandler_PostReload", LogLevel::Debug},
        {"ZEL::XSkills::TESSkillEx::AddToDataHandler", LogLevel::Debug},
        {"ZEL::XSkills::TESSkillEx::LinkFormEx", LogLevel::Debug},
    };
    LevelCapture capture;
    Load(kTwoSkills);
    HostSim::SkillData::Reload(1);
    HostSim::SkillData::Clear();
    ASSERT_FALSE(capture.records.empty());
    for (const LevelCapture::Record& record : capture.records) {
        auto found = levels.find(record.function);
        ASSERT_NE(found, levels.end()) << record.function << ": " << record.text;
        EXPECT_EQ(record.levels, found->second) << record.function << ": " << record.text;
    }
    EXPECT_EQ(log_.Lines().back(), "DataHandler::Clear") << "every indent of the linking was undone";
}

}  // namespace
