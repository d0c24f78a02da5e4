// The nine commands that forward to the extender's own, in one process (each
// keeps the looked-up function in a cache of its own for the module's life), and
// the message box's script from a quest or the calling reference.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/Registration.h"
#include "extender/ArrayVar.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"
#include "extender/ScriptData.h"
#include "fakes/Console.h"
#include "fakes/GameData.h"
#include "fakes/Quests.h"
#include "fakes/RTTICast.h"
#include "host/GameAddresses.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"

namespace {

using HostSim::ScriptData::Argument;
namespace Quests = HostSim::Quests;

// Reads the result's first four bytes as a form id, because the form-returning forwarders are
// expected to leave the id's raw bits there rather than a numeric value; a result of 0.0 gives 0,
// which the cases with no form expect.
uint32_t FormIdOf(double result) {
    uint32_t id = 0;
    std::memcpy(&id, &result, 4);
    return id;
}

// Each test starts with fresh game data and arrays and with the game commands registered, so the
// quest state the cases change begins the same every time.
class Forwarders : public HeapCheckedTest {
protected:
    void SetUp() override {
        HeapCheckedTest::SetUp();
        HostSim::Console::SetEcho(false);
        HostSim::GameData::Reset();
        HostSim::ArrayVar::Reset();
        ConsoleCommands::RegisterGameCommands();
    }
    // The command's execute function with arguments of the test's own; its call is `sent`.
    double Run(const char* name, const std::vector<Argument>& args, double preset = -7, void* thisObj = nullptr) {
        // A command that is not registered fails the expectation, and Run returns the preset
        // without calling anything.
        CommandInfo* info = PluginCore::Commands::FindCommand(name);
        EXPECT_NE(info, nullptr) << name;
        if (!info) return preset;
        // Four zero bytes come ahead of the encoded arguments, and the offset starts at 4, so the
        // command reads its arguments just past that prefix.
        data_.assign(4, 0);
        const std::vector<uint8_t> encoded = HostSim::ScriptData::Encode(args);
        data_.insert(data_.end(), encoded.begin(), encoded.end());
        offset_ = 4;
        result_ = preset;
        // Every pointer handed to execute is kept in sent_, so the test can check that the target
        // received the very same eight values.
        sent_ = {info->params, data_.data(), thisObj, &containing_, &script_, eventList_, &result_, &offset_};
        info->execute(sent_.params, sent_.scriptData, sent_.thisObj, sent_.containingObj, sent_.script,
                      sent_.eventList, sent_.result, sent_.opcodeOffset);
        return result_;
    }
    // The argument carries the global id that Quests::IdOf makes of the local id, so the command
    // sees a real quest form.
    static Argument Form(uint32_t localId) { return {Argument::Form, 0, "", Quests::IdOf(localId)}; }
    static Argument Num(double n) { return {Argument::Number, n}; }

    ExtenderMap extender_;
    std::vector<uint8_t> data_;
    uint32_t offset_ = 0;
    double result_ = 0;
    uint8_t eventList_[0x20] = {};
    uint8_t containing_[0x20] = {}, script_[0x20] = {};
    PluginCore::Commands::CommandArgs sent_{};
};

// Hiding the target must come before any bvGetMapMarkers call so that its lookup fails; the later
// cases expect exactly one call, which shows that a failed lookup is not kept in the cache.
TEST_F(Forwarders, EachReachesItsOwnTargetWithItsArguments) {
    // A target the extender lacks: nothing is called and the result stays.
    HostSim::CommandTable::Hide("GetMapMarkers", true);
    // The call count taken here lets the next lines prove that the failed forwarder reached
    // nothing at all.
    const size_t before = HostSim::CommandTable::Calls().size();
    EXPECT_EQ(Run("bvGetMapMarkers", {}), -7);
    EXPECT_EQ(HostSim::CommandTable::Calls().size(), before);
    HostSim::CommandTable::Hide("GetMapMarkers", false);

    // Kind picks the check for each case: a form id read from the raw bits, a plain number, or an
    // array id whose size and contents are looked up.
    enum Kind { FormId, Number, Array };
    struct Case {
        const char* command;
        const char* target;
        std::vector<Argument> args;
        Kind kind;
        double number;         // the form's low 24 bits, the number, or the array's size
        const char* elements;  // an array's elements
    } cases[] = {
        {"bvGetSelectedClass", "GetClassMenuSelectedClass", {}, FormId, 0x000D30},
        {"bvGetHighlightedClass", "GetClassMenuHighlightedClass", {}, FormId, 0x000D31},
        {"bvGetEnchMenuBaseItem", "GetEnchMenuBaseItem", {}, FormId, 0x000D40},
        {"bvGetActiveQuest", "GetActiveQuest", {}, FormId, 0},
        {"bvSetActiveQuest", "SetActiveQuest", {Form(0x000D02)}, Number, 1},
        {"bvGetActiveQuest", "GetActiveQuest", {}, FormId, 0x000D02},
        {"bvSetActiveQuest", "SetActiveQuest", {Form(0x000D10)}, Number, 0},  // not a quest
        {"bvGetQuestCompleted", "IsQuestComplete", {Form(0x000D01)}, Number, 1},
        {"bvGetCompletedQuests", "GetCompletedQuests", {}, Array, 2, "[0: #00000D01, 1: #00000D06]"},
        {"bvUncompleteQuest", "UncompleteQuest", {Form(0x000D01)}, Number, 1},
        {"bvUncompleteQuest", "UncompleteQuest", {Form(0x000D01)}, Number, 0},
        {"bvGetQuestCompleted", "IsQuestComplete", {Form(0x000D01)}, Number, 0},
        {"bvGetCompletedQuests", "GetCompletedQuests", {}, Array, 1, "[0: #00000D06]"},
        {"bvGetMapMarkers", "GetMapMarkers", {}, Array, 2, "[0: #00000D50, 1: #00000D51]"},
        {"bvGetMapMarkers", "GetMapMarkers", {Num(1), Num(0)}, Array, 2, "[0: #00000D50, 1: #00000D51]"},
    };
    // The cases run in order and share the quest state; for example, SetActiveQuest on 0xD02 makes
    // the next GetActiveQuest return 0xD02, and the second UncompleteQuest of 0xD01 returns 0
    // because the first one already succeeded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const size_t calls = HostSim::CommandTable::Calls().size();
        const double result = Run(c.command, c.args);
        ASSERT_EQ(HostSim::CommandTable::Calls().size(), calls + 1);
        const HostSim::CommandTable::Call& got = HostSim::CommandTable::Calls().back();
        EXPECT_EQ(got.command, c.target);
        // The eight arguments as the forwarder got them, its own parameter table among them.
        EXPECT_EQ(got.args.params, sent_.params);
        // The parameter table passed on is the forwarder's own, not the target's, since it equals
        // the table FindCommand gives for the forwarder's name.
        EXPECT_EQ(got.args.params, PluginCore::Commands::FindCommand(c.command)->params);
        EXPECT_EQ(got.args.scriptData, sent_.scriptData);
        EXPECT_EQ(got.args.thisObj, sent_.thisObj);
        EXPECT_EQ(got.args.containingObj, sent_.containingObj);
        EXPECT_EQ(got.args.script, sent_.script);
        EXPECT_EQ(got.args.eventList, sent_.eventList);
        EXPECT_EQ(got.args.result, sent_.result);
        EXPECT_EQ(got.args.opcodeOffset, sent_.opcodeOffset);
        switch (c.kind) {
            case FormId:
                // An expected 0 means no form and is compared with a raw 0, not with IdOf(0).
                EXPECT_EQ(FormIdOf(result), c.number == 0 ? 0u : Quests::IdOf(static_cast<uint32_t>(c.number)));
                break;
            case Number: EXPECT_EQ(result, c.number); break;
            case Array:
                // The result is the new array's id, which Count and Describe both look up.
                EXPECT_EQ(HostSim::ArrayVar::Count(static_cast<uint32_t>(result)), c.number);
                EXPECT_EQ(HostSim::ArrayVar::Describe(static_cast<uint32_t>(result)), c.elements);
                break;
        }
    }
    // Each looked its target up once: a target gone afterwards is still reached.
    HostSim::CommandTable::Hide("GetActiveQuest", true);
    // Hiding GetActiveQuest only now, after the cases have run it, checks that the forwarder uses
    // the target it looked up before instead of looking it up again.
    const size_t calls = HostSim::CommandTable::Calls().size();
    Run("bvGetActiveQuest", {});
    EXPECT_EQ(HostSim::CommandTable::Calls().size(), calls + 1);
    HostSim::CommandTable::Hide("GetActiveQuest", false);
}

TEST_F(Forwarders, TheMessageBoxScriptFromAQuestOrTheCallingReference) {
    // Looks up the form with the given local id; the tests pass it as the calling reference.
    auto ref = [](uint32_t localId) -> void* { return Host::TESForm::LookupByID(Quests::IdOf(localId)); };
    // The host's global that records which script the message box reports to.
    uint32_t& messageBox = *Host::MessageMenu::ScriptFormID;
    struct Case {
        const char* name;
        std::vector<Argument> args;
        uint32_t callingReference;  // low 24 bits; 0 for none
        double result;
        uint32_t script;  // what the message box then reports to (low 24 bits; 0: unchanged)
    } cases[] = {
        {"a quest with a script", {Form(0x000D02)}, 0, 1, 0x000E02},
        {"a quest without one", {Form(0x000D03)}, 0, 0, 0},
        {"a form the cast finds no quest in", {Form(0x000D10)}, 0, 0, 0},
        {"the quest wins over the reference", {Form(0x000D01)}, 0x000D20, 1, 0x000E01},
        {"the reference's base form", {}, 0x000D20, 1, 0x000E03},
        {"a reference with flag 0x4000", {}, 0x000D21, 0, 0},
        {"a base form with no script part", {}, 0x000D22, 0, 0},
        {"neither", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sentinel is set before each case, so a case that must leave the global unchanged can
        // be told apart from one that writes 0.
        messageBox = 0x12345678;
        // A callingReference of 0 passes a null thisObj, as when the command runs without a
        // calling reference.
        void* thisObj = c.callingReference ? ref(c.callingReference) : nullptr;
        EXPECT_EQ(Run("bvSetMessageBoxSource", c.args, -7, thisObj), c.result);
        // A script of 0 means the sentinel must still be there.
        EXPECT_EQ(messageBox, c.script ? Quests::IdOf(c.script) : 0x12345678u);
    }
    // The casts the host was asked for: quest to its scriptable part, a base form to its.
    HostSim::Forms::ClearCasts();
    Run("bvSetMessageBoxSource", {Form(0x000D02)});
    Run("bvSetMessageBoxSource", {}, -7, ref(0x000D20));
    const auto& casts = HostSim::Forms::Casts();
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_EQ(casts[0].from, Host::TypeDescriptor::TESQuest.address);
    EXPECT_EQ(casts[0].to, Host::TypeDescriptor::TESScriptableForm.address);
    EXPECT_EQ(casts[1].from, Host::TypeDescriptor::TESForm.address);
    EXPECT_EQ(casts[1].to, Host::TypeDescriptor::TESScriptableForm.address);
    // The second cast starts from the reference's base form, not from the reference itself.
    EXPECT_EQ(casts[1].object, static_cast<HostSim::GameData::Layout::Reference*>(ref(0x000D20))->base);
}

}  // namespace
