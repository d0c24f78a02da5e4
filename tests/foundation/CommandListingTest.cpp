// What the extender receives when the game submodule registers its commands,
// against the listing that scripts rely on. The opcode sequence is module state:
// this runs in a process of its own.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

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
