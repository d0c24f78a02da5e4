// The quest lists over the simulator's quests (fakes/Quests.h gives their
// flags, stages and marks) and the player's targets, through the console as a
// script would run them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/ScriptConsole.h"
#include "extender/ArrayVar.h"
#include "fakes/Console.h"
#include "fakes/GameData.h"
#include "fakes/Quests.h"
#include "host/GameAddresses.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"
#include "support/LogCapture.h"

namespace {

namespace Sim = HostSim::GameData;
using HostSim::ScriptConsole::RunLine;

// Fixture for the quest-list commands: each test starts from reset game data and arrays with the
// game commands registered. TearDown fails the test if anything was logged, after which the base
// class runs its heap check.
class QuestCommands : public HeapCheckedTest {
protected:
    void SetUp() override {
        HeapCheckedTest::SetUp();
        HostSim::Console::SetEcho(false);
        Sim::Reset();
        HostSim::ArrayVar::Reset();
        ConsoleCommands::RegisterGameCommands();
        // The console is cleared after the fakes are reset and the commands registered, so a
        // test's Lines() holds only what its own command lines print.
        HostSim::Console::Clear();
        log_.Clear();
    }
    void TearDown() override {
        // Any captured log line fails the test, and the whole list is printed in the failure
        // message.
        EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
        HeapCheckedTest::TearDown();
    }
    // What the line's array holds; "" when the result is no array.
    static std::string Elements(const HostSim::ScriptConsole::Outcome& out) {
        // The line's number result is taken as an array id, so the array's elements can be
        // compared as text.
        return HostSim::ArrayVar::Describe(static_cast<uint32_t>(out.result));
    }
    // Builds the expected element text for Elements. For example, two local ids give "[0:
    // #XXXXXXXX, 1: #YYYYYYYY]", where each id is IdOf of the local id as eight uppercase hex
    // digits.
    static std::string Forms(std::initializer_list<uint32_t> localIds) {
        std::string text = "[";
        int index = 0;
        for (uint32_t id : localIds) {
            char element[32];
            // Only the first element lacks the ", " prefix, because index is still 0 there.
            std::snprintf(element, sizeof element, "%s%d: #%08X", index ? ", " : "", index, HostSim::Quests::IdOf(id));
            text += element;
            ++index;
        }
        return text + "]";
    }
    ExtenderMap extender_;
    LogCapture log_;
};

TEST_F(QuestCommands, EachFilterListsItsQuestsInTheHostsOrder) {
    struct Case {
        const char* line;
        std::string quests;
    } cases[] = {
        {"bvGetCurrentQuests", Forms({0xD02, 0xD07})},  // filter 2 when omitted
        {"bvGetCurrentQuests 0", Forms({0xD02, 0xD04, 0xD05, 0xD06, 0xD07})},
        {"bvGetCurrentQuests 1", Forms({0xD02, 0xD04, 0xD07})},
        // the marked item after the kind-1 stage does not count; an empty item list's head does
        {"bvGetCurrentQuests 2", Forms({0xD02, 0xD07})},
        {"bvGetCurrentQuests 3", Forms({0xD05, 0xD06})},
        {"bvGetCurrentQuests 4", Forms({0xD01, 0xD06})},
        {"bvGetCurrentQuests 5", Forms({0xD01, 0xD02, 0xD03, 0xD04, 0xD05, 0xD06, 0xD07})},
        {"bvGetCurrentQuests 6", "[]"},
        {"bvGetCurrentQuests -1", "[]"},  // compared unsigned
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The count is taken before each line and compared after it, so a line that leaves a
        // simulated heap block behind fails its own case.
        const size_t blocks = HostSim::Heap::LiveBlocks();
        const auto out = RunLine(c.line, true);
        EXPECT_TRUE(out.ran && out.returned);
        EXPECT_EQ(Elements(out), c.quests);
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
    }
    // Echo was switched off in SetUp, so the list commands must print nothing at all.
    EXPECT_TRUE(HostSim::Console::Lines().empty()) << "no echo";
}

TEST_F(QuestCommands, TheFlagsAreReadInTheHostsMemory) {
    // The extender's own commands change the same bytes the lists read.
    RunLine("bvUncompleteQuest #00000D06", true);
    EXPECT_EQ(Elements(RunLine("bvGetCurrentQuests 4", true)), Forms({0xD01}));
    auto* quests = reinterpret_cast<HostSim::Quests::Layout::Quest*>(
        Sim::Handler().quests.next->next->item);  // the third: MQ03, neither running nor completed
    // This writes the flags byte directly, with no command, and the quest then shows up in filter
    // 3.
    quests->flags = 0x01;
    EXPECT_EQ(Elements(RunLine("bvGetCurrentQuests 3", true)), Forms({0xD03, 0xD05, 0xD06}));
}

TEST_F(QuestCommands, NoHandlerOrAnEmptyListGivesAnEmptyArray) {
    // This is the slot at the handler's address in the host's data. Nulling it makes the command
    // see no handler, and it is restored before the second half.
    auto& handler = *reinterpret_cast<void**>(Host::DataHandler::Instance.address);
    void* const saved = handler;
    handler = nullptr;
    EXPECT_EQ(Elements(RunLine("bvGetCurrentQuests 5", true)), "[]");
    handler = saved;
    // With a zeroed list, the head's item is 0 and the list counts as empty.
    Sim::Handler().quests = {};  // head item 0
    EXPECT_EQ(Elements(RunLine("bvGetCurrentQuests 5", true)), "[]");
}

TEST_F(QuestCommands, TargetsOnlyWhileAQuestIsActiveEachAMapWithItsDoor) {
    // Formats one form id exactly as Forms does, so the nested map text can be built around it.
    const auto id = [](uint32_t localId) {
        char text[16];
        std::snprintf(text, sizeof text, "#%08X", HostSim::Quests::IdOf(localId));
        return std::string(text);
    };
    // Before bvSetActiveQuest there is no active quest, so the command answers an empty array.
    EXPECT_EQ(Elements(RunLine("bvGetActiveQuestTargets", true)), "[]") << "no active quest";
    RunLine("bvSetActiveQuest #00000D02", true);
    const auto out = RunLine("bvGetActiveQuestTargets", true);
    EXPECT_EQ(Elements(out), "[0: array 2 {\"Door\": " + id(0xD60) + ", \"Target\": " + id(0xD20) +
                                 "}, 1: array 3 {\"Target\": " + id(0xD22) + "}]");
    // Clearing the player's targets gives an empty array even while a quest is active.
    Sim::Player().questTargets = {};  // an empty list
    EXPECT_EQ(Elements(RunLine("bvGetActiveQuestTargets", true)), "[]");
    EXPECT_TRUE(HostSim::Console::Lines().empty()) << "no echo";
}

TEST_F(QuestCommands, AFailingArrayPrintsItsLineInAndOutOfTheConsole) {
    RunLine("bvSetActiveQuest #00000D02", true);
    struct Case {
        const char* line;
        bool console;
        int failCreations, failAssignments;
        std::vector<std::string> lines;
    } cases[] = {
        {"bvGetCurrentQuests 0", true, 1, 0, {"GetQuests >> Couldn't create array",
                                              "GetQuests >> Couldn't assign array to command result."}},
        {"bvGetCurrentQuests 0", false, 0, 1, {"GetQuests >> Couldn't assign array to command result."}},
        // the two inner maps are made, the outer array is not
        {"bvGetActiveQuestTargets", false, 0, 1,
         {"GetActiveQuestTargets >> Couldn't assign array to command result."}},
        {"bvGetActiveQuestTargets", true, 3, 0,
         {"GetActiveQuestTargets >> Couldn't create array",
          "GetActiveQuestTargets >> Couldn't assign array to command result."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // These make the next n array creations or assignments fail, for this one line only.
        HostSim::ArrayVar::FailNextCreations(c.failCreations);
        HostSim::ArrayVar::FailNextAssignments(c.failAssignments);
        // Cleared for each case so the comparison holds only this line's printed lines.
        HostSim::Console::Clear();
        const size_t blocks = HostSim::Heap::LiveBlocks();
        const auto out = RunLine(c.line, c.console);
        EXPECT_TRUE(out.ran && out.returned);
        // The lines must match exactly. Case two runs outside the console and still prints its
        // assignment line.
        EXPECT_EQ(HostSim::Console::Lines(), c.lines);
        // Even a failed creation or assignment must leave the live block count unchanged.
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
    }
}

}  // namespace
