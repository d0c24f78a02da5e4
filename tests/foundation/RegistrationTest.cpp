/*
 * Exercises the command registration helpers against a fake extender: opcode assignment from
 * bases, overriding an existing command's execute function, calling a command by name through a
 * cached function pointer, the console argument separator, and string results. Each test gets a
 * fresh ExtenderMap, and map_ lets a test null out one interface (command table, string variable)
 * midway to reach the fallback paths. Logged lines are captured and compared in order. SetUp
 * asserts that the host image is prepared before any test body runs.
 */
#include <gtest/gtest.h>

#include "commands/CommandArgs.h"
#include "commands/Registration.h"
#include "core/Submodule.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"
#include "extender/StringVar.h"
#include "fakes/Console.h"
#include "image/HostImage.h"
#include "support/ExtenderMap.h"
#include "support/LogCapture.h"

namespace {

using namespace PluginCore::Commands;

// Two execute functions told apart by address and by the value they write. The override test
// compares only the pointer held by the existing record.
bool __cdecl SetsSeven(CommandParam*, void*, void*, void*, void*, void*, double* result, uint32_t*) {
    *result = 7;
    return true;
}
bool __cdecl SetsEight(CommandParam*, void*, void*, void*, void*, void*, double* result, uint32_t*) {
    *result = 8;
    return false;
}

// Only the name and, optionally, the execute function are set; every other field is empty, zero or
// null, including the opcode that registration fills in.
CommandInfo MakeRecord(const char* name, CommandExecuteFn execute = nullptr) {
    return CommandInfo{name, "", 0, "", 0, 0, nullptr, execute, nullptr, nullptr, 0};
}

class Registration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(HostImage::Prepare()); }
    ExtenderMap extender_;
    // Valid only because extender_ is declared first and so is constructed before this reference
    // is bound to its map.
    OBSEInterfaceMap& map_ = extender_.map;
};

// The opcode sequence is module state, so its whole story is one test.
TEST_F(Registration, OpcodesFollowTheBaseRules) {
    LogCapture log;
    auto& journal = FakeExtender::GetJournal();
    // Static, so the records outlive this test body.
    static CommandInfo a = MakeRecord("RegA"), b = MakeRecord("RegB"), c = MakeRecord("RegC"), d = MakeRecord("RegD"),
                       e = MakeRecord("RegE");
    // Opcode 0 asks for the next sequential opcode, but no base has been set yet, so only the
    // warning line is logged and nothing reaches the journal.
    RegisterPluginCommand(0, &a, CommandResultKind::Number);  // no base yet
    EXPECT_TRUE(journal.registrations.empty());
    // A null record produces no log line and no journal entry.
    RegisterPluginCommand(0x25D0, nullptr, CommandResultKind::Number);  // skipped silently
    RegisterPluginCommand(0x25D0, &a, CommandResultKind::Number);
    RegisterPluginCommand(0x25D1, &b, CommandResultKind::Form);
    // A jump away from the expected 0x25D2 starts a second base.
    RegisterPluginCommand(0x26B0, &c, CommandResultKind::String);
    // 0 takes the next opcode after 0x26B0, and the chosen 0x26B1 is written back into d.opcode.
    RegisterPluginCommand(0, &d, CommandResultKind::Array);  // continues the sequence
    RegisterPluginCommand(0x26B2, &e, CommandResultKind::Number);  // the next expected: no new base

    // Trace: 0x25D0 opens a base, 0x25D1 follows it, 0x26B0 opens another, then 0x26B1 and 0x26B2
    // follow. That gives two bases and five registrations.
    EXPECT_EQ(journal.opcodeBases, (std::vector<uint32_t>{0x25D0, 0x26B0}));
    ASSERT_EQ(journal.registrations.size(), 5u);
    const uint32_t opcodes[] = {0x25D0, 0x25D1, 0x26B0, 0x26B1, 0x26B2};
    // The journal records the result kinds as Number 0, Form 1, String 2 and Array 3.
    const uint32_t kinds[] = {0, 1, 2, 3, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(journal.registrations[i].opcode, opcodes[i]) << i;
        EXPECT_EQ(journal.registrations[i].resultKind, kinds[i]) << i;
    }
    EXPECT_EQ(d.opcode, 0x26B1u);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "Trying to use sequential opcodes without specifying a base!",
                               "Registering command 'RegA' w/ opcode 25D0",
                               "Registering command 'RegB' w/ opcode 25D1",
                               "Registering command 'RegC' w/ opcode 26B0",
                               "Registering command 'RegD' w/ opcode 26B1",
                               "Registering command 'RegE' w/ opcode 26B2",
                           }));
}

TEST_F(Registration, OverrideReplacesTheExistingExecuteFunction) {
    LogCapture log;
    CommandInfo first = MakeRecord("GetTrainerSkill", SetsSeven);
    CommandInfo second = MakeRecord("GetTrainerSkill", SetsEight);
    CommandInfo unknown = MakeRecord("NoSuchCommand", SetsSeven);
    CommandInfo noExecute = MakeRecord("GetTrainerSkill");
    // The host's own record for this name. Overrides must change it in place.
    CommandInfo* existing = FindCommand("GetTrainerSkill");
    ASSERT_NE(existing, nullptr);
    // Kept so the test can show that an override leaves fields other than execute alone.
    const char* helpBefore = existing->helpText;
    RegisterOverrideCommand(&first);
    EXPECT_EQ(existing->execute, &SetsSeven);
    RegisterOverrideCommand(&second);
    EXPECT_EQ(existing->execute, &SetsEight);
    EXPECT_EQ(existing->helpText, helpBefore);
    // A record without an execute function also logs nothing, which is why the log holds only two
    // override lines.
    RegisterOverrideCommand(&noExecute);  // nothing to hand over
    EXPECT_EQ(existing->execute, &SetsEight);
    RegisterOverrideCommand(&unknown);
    map_.commandTable = nullptr;  // the extender may have no command table
    // Without a command table the known name cannot be found either, so the last log line names it
    // and execute stays SetsEight.
    RegisterOverrideCommand(&first);
    EXPECT_EQ(existing->execute, &SetsEight);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "Overriding command 'GetTrainerSkill' w/ opcode 1420",
                               "Overriding command 'GetTrainerSkill' w/ opcode 1420",
                               "Could not find command info for 'NoSuchCommand'",
                               "Could not find command info for 'GetTrainerSkill'",
                           }));
}

TEST_F(Registration, CallCommandByNameLooksUpOnceAndPassesTheArgumentsOn) {
    // The simulator's call list is shared across tests, so only the growth from this baseline is
    // checked.
    size_t callsBefore = HostSim::CommandTable::Calls().size();
    CommandExecuteFn cache = nullptr;
    double result = -1;
    uint32_t offset = 0;
    EXPECT_TRUE(CallCommandByName("GetActiveQuest", &cache, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &result, &offset));
    // The first call looked the name up and stored the function in the cache.
    EXPECT_NE(cache, nullptr);
    map_.commandTable = nullptr;  // the cached function needs no lookup
    EXPECT_TRUE(CallCommandByName("GetActiveQuest", &cache, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &result, &offset));
    const auto& calls = HostSim::CommandTable::Calls();
    // Both calls reached the simulator's command, the second through the cache alone.
    ASSERT_EQ(calls.size(), callsBefore + 2);
    EXPECT_EQ(calls.back().command, "GetActiveQuest");
    EXPECT_EQ(calls.back().args.result, &result);

    CommandExecuteFn missing = nullptr;
    // Restores the table so the unknown name is truly looked up.
    map_.commandTable = HostSim::CommandTable::Interface();
    result = -1;  // the extender's command answered with its form
    EXPECT_TRUE(CallCommandByName("NoSuchCommand", &missing, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &result, &offset));
    // An unknown name still returns true but leaves both the cache and the result untouched.
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(result, -1);
    // A null cache pointer is accepted, and the lookup happens without storing anything.
    EXPECT_TRUE(CallCommandByName("GetActiveQuest", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &result, &offset));  // no cache at all
}

TEST_F(Registration, ArgSeparatorIsAtSignOnlyForConsoleScriptsInConsoleMode) {
    // The padding places a form ID at byte offset 0x0C.
    struct FakeScript {
        uint8_t head[0x0C];
        uint32_t formId;
    };
    FakeScript console{{}, 0xFF000800}, plugin{{}, 0x01000ABC};
    struct Case {
        bool consoleMode;
        void* script;
        const char* separator;
    } cases[] = {{true, &console, "@"}, {false, &console, "|"}, {true, &plugin, "|"}, {true, nullptr, "|"}};
    for (const Case& c : cases) {
        HostSim::Console::SetMode(c.consoleMode);
        EXPECT_STREQ(Utilities::GetArgSeparator(c.script), c.separator);
    }
    // Resets console mode so that later tests start out of it.
    HostSim::Console::SetMode(false);
}

TEST_F(Registration, StringResultNeedsTheStringInterface) {
    double result = 3;
    // Only the result slot is filled, which is all SetStringResult needs here.
    CommandArgs args{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &result, nullptr};
    EXPECT_TRUE(SetStringResult(args, "text"));
    EXPECT_EQ(HostSim::StringVar::Assigned().back(), "text");
    map_.stringVar = nullptr;
    result = 3;
    // Without the string interface the call fails and the result keeps its value.
    EXPECT_FALSE(SetStringResult(args, "lost"));
    EXPECT_EQ(result, 3);
}

}  // namespace
