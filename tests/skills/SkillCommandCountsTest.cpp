// The counts of the skill-use commands reach the host's skill use (the player's
// slot +0x39C) as the script gave them, bit for bit: nothing the program does
// loops on them, so none is guarded. Only a count of NaN to TriggerPlayerSkillUse
// calls nothing, as neither a use nor a removal.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "SkillCommands.h"
#include "extender/ScriptData.h"
#include "skills/XSkillFixture.h"
#include "support/BoundExecute.h"

namespace {

using HostSim::ScriptData::Argument;
namespace Sim = HostSim::GameData;
namespace Cmd = ZEL::XSkills::Commands;

const char kSmithing[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skilluse SmithingSkill 1 2.5 4\n";

uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, 4);
    return bits;
}

class SkillUseCounts : public XSkillTest::Fixture {
protected:
    // The command's execute function on (code 0x60, use 1, count), as a script line calls it.
    void Run(CommandExecuteFn execute, CommandInfo& info, double count) {
        std::vector<uint8_t> data(4);
        const std::vector<uint8_t> encoded = HostSim::ScriptData::Encode(
            {Argument{Argument::Number, 0x60}, Argument{Argument::Number, 1}, Argument{Argument::Number, count}});
        data.insert(data.end(), encoded.begin(), encoded.end());
        uint32_t offset = 4;
        double result = 7;
        uint8_t eventList[0x20] = {};
        Sim::ClearCalls();
        EXPECT_TRUE(execute(info.params, data.data(), nullptr, nullptr, nullptr, eventList, &result, &offset));
    }
    std::vector<Sim::Call> Uses() const { return Sim::CallsOf("Player::UseSkill"); }
};

TEST_F(SkillUseCounts, EveryIncrementCountReachesTheHostsUseUnchanged) {
    Load(kSmithing);
    const double kCounts[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1e30, -2};
    for (double count : kCounts) {
        SCOPED_TRACE(count);
        Run(BoundExecute::Of(Cmd::ProgressBindings(), PluginCore::Commands::kCommandInfo_IncrementPlayerSkillUseC), PluginCore::Commands::kCommandInfo_IncrementPlayerSkillUseC,
            count);
        const auto uses = Uses();
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_EQ(uses[0].args, (std::vector<uint32_t>{0x01000800, 1, Bits(static_cast<float>(count))}));
    }
}

TEST_F(SkillUseCounts, APositiveTriggerCountReachesTheHostsUseAndNaNNothing) {
    Load(kSmithing);
    for (double count : {std::numeric_limits<double>::infinity(), 1e30}) {
        SCOPED_TRACE(count);
        Run(BoundExecute::Of(Cmd::ProgressBindings(), PluginCore::Commands::kCommandInfo_TriggerPlayerSkillUseC), PluginCore::Commands::kCommandInfo_TriggerPlayerSkillUseC, count);
        const auto uses = Uses();
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_EQ(uses[0].args, (std::vector<uint32_t>{0x01000800, 1, Bits(static_cast<float>(count))}));
    }
    Run(BoundExecute::Of(Cmd::ProgressBindings(), PluginCore::Commands::kCommandInfo_TriggerPlayerSkillUseC), PluginCore::Commands::kCommandInfo_TriggerPlayerSkillUseC,
        std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Uses().empty());
    EXPECT_TRUE(Sim::CallsOf("Reference::SetActorValue").empty());
}

}  // namespace
