// What the extender receives when the game submodule registers its commands,
// against the listing that scripts rely on. The opcode sequence is module state:
// this runs in a process of its own.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "CommandRegistrations.h"
#include "XSkillCommandRecords.h"
#include "commands/Registration.h"
#include "extender/FakeExtender.h"
#include "image/HostImage.h"
#include "support/CommandListing.h"
#include "support/ExtenderMap.h"

namespace {

TEST(CommandListing, EveryCommandReachesTheExtenderWithItsOpcodeAndResultKind) {
    ASSERT_TRUE(HostImage::Prepare());
    ExtenderMap extender;
    PluginCore::Commands::Initialize();

    const FakeExtender::Journal& journal = FakeExtender::GetJournal();
    // One base per run of consecutive opcodes.
    EXPECT_EQ(journal.opcodeBases, (std::vector<uint32_t>{0x25D0, 0x26B0, 0x27B0}));
    const size_t expected = std::size(CommandListing::kCommands);
    ASSERT_EQ(journal.registrations.size(), expected);
    for (size_t i = 0; i < expected; ++i) {
        const CommandListing::Entry& want = CommandListing::kCommands[i];
        const FakeExtender::Registration& got = journal.registrations[i];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(got.info->longName, want.name);
        EXPECT_EQ(got.opcode, want.opcode);
        EXPECT_EQ(got.resultKind, static_cast<uint32_t>(want.kind));
    }
}

}  // namespace

namespace {

// Every skill record against the design's: registered at its opcode with its
// result kind or not at all, an override or not, its table, needs-parent and help.
TEST(CommandListing, TheSkillRecordsCarryTheDesignsTablesAndHelp) {
    using namespace PluginCore::Commands;
    for (const CommandListing::SkillRecord& want : CommandListing::kSkillRecords) {
        SCOPED_TRACE(want.name);
        CommandInfo* info = nullptr;
        for (uint32_t i = 0; i < RecordCount(); ++i)
            if (std::string(AllRecords()[i]->longName) == want.name) info = AllRecords()[i];
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->shortName, "");
        EXPECT_STREQ(info->helpText, want.help);
        EXPECT_EQ(info->needsParent, want.needsParent);
        EXPECT_EQ(info->flags, 0u);
        ASSERT_EQ(info->numParams, want.params.size());
        size_t p = 0;
        for (const CommandListing::Param& param : want.params) {
            EXPECT_STREQ(info->params[p].name, param.name) << p;
            EXPECT_EQ(info->params[p].typeId, param.type) << p;
            EXPECT_EQ(info->params[p].isOptional, param.optional ? 1u : 0u) << p;
            ++p;
        }
        uint32_t opcode = 0;
        for (const Registration& registration : kRegistrations) {
            if (registration.info != info) continue;
            opcode = registration.opcode;
            EXPECT_EQ(static_cast<uint32_t>(registration.kind), static_cast<uint32_t>(want.kind));
        }
        EXPECT_EQ(opcode, want.opcode);
        bool overrides = false;
        for (CommandInfo* record : kOverrides) overrides = overrides || record == info;
        EXPECT_EQ(overrides, want.overrides);
    }
}

}  // namespace
