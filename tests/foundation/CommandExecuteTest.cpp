// The one execute shape: what the script engine gets back from a worker that
// answers, that answers nothing, and that throws; and the binding's record.
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/CommandExecute.h"

namespace {

using PluginCore::Commands::Bind;
using PluginCore::Commands::CommandArgs;
using PluginCore::Commands::Execute;

// Writes 1.0 before returning the template's bool, so each case sees both the written result and
// the answer passed through unchanged.
bool Answers(const CommandArgs& args, bool answer) {
    *args.result = 1.0;
    return answer;
}
// Returns nothing: the template value reaches the result (5 becomes 5.0), and the answer of true
// must come from Execute itself.
void WritesOnly(const CommandArgs& args, int value) { *args.result = value; }
// Writes 2.0 before throwing, so the case shows an earlier write survives the throw and the answer
// is still true.
bool Throws(const CommandArgs& args) {
    *args.result = 2.0;
    throw std::runtime_error("worker failed");
}
// Throws before any write, so the result keeps the -1.0 seed.
void ThrowsSomethingElse(const CommandArgs&) { throw 7; }

// Every argument but the result and a zero offset is null; the workers shown touch only
// args.result.
bool RunExecute(CommandExecuteFn execute, double& result) {
    uint32_t offset = 0;
    return execute(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &result, &offset);
}

TEST(CommandExecute, AnswersTheWorkersBoolOrTrue) {
    struct Case {
        const char* what;
        CommandExecuteFn execute;
        bool answer;
        double result;
    } cases[] = {
        {"a bool worker answering false", Execute<Answers, false>, false, 1.0},
        {"a bool worker answering true", Execute<Answers, true>, true, 1.0},
        {"a worker answering nothing", Execute<WritesOnly, 5>, true, 5.0},
        {"a worker that throws", Execute<Throws>, true, 2.0},
        {"a worker that throws a non-exception", Execute<ThrowsSomethingElse>, true, -1.0},
    };
    for (const Case& c : cases) {
        double result = -1.0;
        EXPECT_EQ(RunExecute(c.execute, result), c.answer) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

TEST(CommandExecute, BindsTheRecordToTheWorkersExecute) {
    CommandInfo record{"Probe", "", 0, "", 0, 0, nullptr, nullptr, nullptr, nullptr, 0};
    // The binding must hold the record's own address and Execute<WritesOnly, 9>, which answers
    // true and writes 9.0.
    const PluginCore::Commands::CommandBinding binding = Bind<WritesOnly, 9>(record);
    EXPECT_EQ(binding.info, &record);
    double result = 0.0;
    EXPECT_TRUE(RunExecute(binding.execute, result));
    EXPECT_EQ(result, 9.0);
}

}  // namespace
