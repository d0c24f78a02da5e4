// The argument extraction the commands rely on, over the simulator's script data:
// omitted optional parameters keep their presets, and the format string gets its
// variables and stays inside the caller's buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/CommandArgs.h"
#include "commands/CommandConstants.h"
#include "extender/ScriptData.h"
#include "image/HostImage.h"
#include "support/ExtenderMap.h"

namespace {

using HostSim::ScriptData::Argument;
using namespace PluginCore::Commands;

// Builders for the two argument kinds that ScriptData::Encode serializes.
Argument Number(double value) { return Argument{Argument::Number, value, "", 0}; }
Argument Text(const std::string& text) { return Argument{Argument::Text, 0, text, 0}; }

// Owns the encoded bytes and the offset and result slots. Args points CommandArgs into them, so
// the line must outlive any args made from it.
struct EncodedLine {
    std::vector<uint8_t> data;
    uint32_t offset = 0;
    double result = 0;
    CommandArgs Args(CommandParam* params) {
        return CommandArgs{params, data.data(), nullptr, nullptr, nullptr, nullptr, &result, &offset};
    }
};

// The offset and result start at zero, so extraction begins at the first encoded argument.
EncodedLine EncodeLine(const std::vector<Argument>& args) { return EncodedLine{HostSim::ScriptData::Encode(args)}; }

class ScriptArgs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(HostImage::Prepare()); }
    ExtenderMap extender_;
    OBSEInterfaceMap& map_ = extender_.map;
};

// The third field is 0 for the required first parameter and 1 for the two that may be omitted.
CommandParam kIntFloatOptional[] = {
    {"int", ParamType::Integer, 0}, {"float", ParamType::Float, 1}, {"int", ParamType::Integer, 1}};

TEST_F(ScriptArgs, HostExtractionLeavesOmittedOptionalOutputsAlone) {
    struct Case {
        std::vector<Argument> args;
        int first;
        float second;
        int third;
    } cases[] = {
        {{Number(3)}, 3, -1.0f, -2},
        {{Number(3), Number(2.5)}, 3, 2.5f, -2},
        {{Number(3), Number(2.5), Number(9)}, 3, 2.5f, 9},
    };
    for (Case& c : cases) {
        EncodedLine line = EncodeLine(c.args);
        // The presets -1, -1.0f and -2 differ from every value passed, so an output left untouched
        // is visible.
        int first = -1, third = -2;
        float second = -1.0f;
        EXPECT_TRUE(ExtractArgs(line.Args(kIntFloatOptional), &first, &second, &third));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(third, c.third);
    }
    // Text where an integer is required makes the whole extraction fail.
    EncodedLine wrongKind = EncodeLine({Text("x")});
    int first = -1;
    float second = 0;
    int third = 0;
    EXPECT_FALSE(ExtractArgs(wrongKind.Args(kIntFloatOptional), &first, &second, &third));
}

// The format-string shape: text, 20 variables, then the command's own.
std::vector<CommandParam> FormatTable(std::vector<CommandParam> own) {
    // The table's shape is one string, kFormatVariables optional floats, then the command's own
    // parameters.
    std::vector<CommandParam> table{{"format string", ParamType::String, 0}};
    for (uint32_t i = 0; i < kFormatVariables; ++i) table.push_back({"variable", ParamType::Float, 1});
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

TEST_F(ScriptArgs, FormatStringGetsItsVariablesThenTheOwnParameters) {
    std::vector<CommandParam> table = FormatTable({{"menuType", ParamType::Integer, 0}, {"value", ParamType::Float, 1}});
    // Trace: %g takes 3 and prints "3", and %.1f takes 2.75 and prints "2.8". "%%" becomes "%",
    // and "%s" stays as written. The next number, 1004, lands in menuType, and value is omitted.
    EncodedLine line = EncodeLine({Text("HUD\\#%g\\x%.1f|%%|%s"), Number(3), Number(2.75), Number(1004)});
    std::vector<char> buffer(kFormatBufferSize, 0);
    int menuType = 0;
    float value = 7.0f;
    EXPECT_TRUE(ExtractFormatStringArgs(line.Args(table.data()), static_cast<uint16_t>(table.size()), buffer.data(),
                                        &menuType, &value));
    EXPECT_STREQ(buffer.data(), "HUD\\#3\\x2.8|%|%s");
    EXPECT_EQ(menuType, 1004);
    EXPECT_EQ(value, 7.0f);  // omitted: untouched
}

TEST_F(ScriptArgs, FormatStringNeverRunsPastTheBuffer) {
    std::vector<CommandParam> table = FormatTable({{"menuType", ParamType::Integer, 0}});
    std::string longText(20000, 'a');
    EncodedLine line = EncodeLine({Text(longText), Number(5)});
    // Sixteen guard bytes of 'Z' sit past the kFormatBufferSize bytes handed over. The zeroed part
    // is the buffer proper.
    std::vector<char> buffer(kFormatBufferSize + 16, 'Z');
    std::fill(buffer.begin(), buffer.begin() + kFormatBufferSize, 0);
    int menuType = 0;
    EXPECT_TRUE(ExtractFormatStringArgs(line.Args(table.data()), static_cast<uint16_t>(table.size()), buffer.data(),
                                        &menuType));
    // 20000 characters are cut to kFormatBufferSize - 1, leaving room for the terminator.
    EXPECT_EQ(std::strlen(buffer.data()), kFormatBufferSize - 1);
    EXPECT_EQ(buffer[kFormatBufferSize], 'Z');
    // The command's own parameter is still extracted after the text was cut.
    EXPECT_EQ(menuType, 5);
}

TEST_F(ScriptArgs, WithoutAScriptInterfaceNothingIsExtracted) {
    // With no script interface the call fails and the buffer stays empty.
    map_.script = nullptr;
    std::vector<CommandParam> table = FormatTable({});
    EncodedLine line = EncodeLine({Text("x")});
    char buffer[16] = {};
    EXPECT_FALSE(ExtractFormatStringArgs(line.Args(table.data()), static_cast<uint16_t>(table.size()), buffer));
    EXPECT_STREQ(buffer, "");
}

}  // namespace
