// The font commands over a manager the host built and the program enlarged, with
// no font folder: the host's five fonts only. The extender's array creation or
// assignment failing prints its line whether or not the console is open, and
// leaves the host heap as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FontManagerWrapper.h"
#include "console/ScriptConsole.h"
#include "extender/ArrayVar.h"
#include "fakes/Console.h"
#include "fakes/Fonts.h"
#include "fakes/Heap.h"
#include "host/GameAddresses.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"
#include "support/LogCapture.h"

namespace {

using HostSim::Fonts::Layout::FontManager;

class FontCommands : public HeapCheckedTest {
protected:
    void SetUp() override {
        HeapCheckedTest::SetUp();
        HostSim::Console::SetEcho(false);
        ConsoleCommands::RegisterGameCommands();
        HostSim::ArrayVar::Reset();
        // The host's build on the program's block (the rows are not written here).
        manager_ = static_cast<FontManager*>(ZEL::FontManagerWrapper::AllocateEnlarged(0x18));
        ASSERT_NE(manager_, nullptr);
        using Build = void(__thiscall*)(FontManager*);
        reinterpret_cast<Build>(HostSim::Fonts::kBuildManager)(manager_);
        ASSERT_EQ(*reinterpret_cast<FontManager**>(Host::FontManager::Instance.address), manager_);
        ZEL::FontManagerWrapper::LoadExtraFonts(reinterpret_cast<::FontManager*>(manager_));
        log_.Clear();
    }
    void TearDown() override {
        for (uint32_t i = 0; i < HostSim::Fonts::kHostFontCount; ++i) {
            HostSim::Heap::Free(manager_->fonts[i]->path);
            HostSim::Heap::Free(manager_->fonts[i]);
        }
        HostSim::Heap::Free(manager_);
        *reinterpret_cast<FontManager**>(Host::FontManager::Instance.address) = nullptr;
        HeapCheckedTest::TearDown();
    }
    ExtenderMap extender_;
    LogCapture log_;
    FontManager* manager_ = nullptr;
};

TEST_F(FontCommands, AFailingArrayPrintsItsLineAndLeavesTheHeap) {
    const std::string created = "GetLoadedFonts >> 5 loaded fonts";
    const std::string noArray = "GetLoadedFonts >> Couldn't create array";
    const std::string notAssigned = "GetLoadedFonts >> Couldn't assign array to command result.";
    struct Case {
        const char* name;
        bool console;
        int failCreations, failAssignments;
        std::vector<std::string> lines;
        bool assigned;
    } cases[] = {
        {"assigned, at the console", true, 0, 0, {created}, true},
        {"assigned, in a script", false, 0, 0, {}, true},
        // The id 0 still goes to the assignment, whose failure prints its line too.
        {"no array, at the console", true, 1, 0, {created, noArray, notAssigned}, false},
        {"no array, in a script", false, 1, 0, {noArray, notAssigned}, false},
        {"not assigned, at the console", true, 0, 1, {created, notAssigned}, false},
        {"not assigned, in a script", false, 0, 1, {notAssigned}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HostSim::ArrayVar::FailNextCreations(c.failCreations);
        HostSim::ArrayVar::FailNextAssignments(c.failAssignments);
        HostSim::Console::Clear();
        const size_t blocks = HostSim::Heap::LiveBlocks();
        const HostSim::ScriptConsole::Outcome out = HostSim::ScriptConsole::RunLine("GetLoadedFonts 1", c.console);
        EXPECT_TRUE(out.ran && out.returned);
        EXPECT_EQ(HostSim::Console::Lines(), c.lines);
        EXPECT_EQ(out.result != 0, c.assigned) << out.text;
        if (c.assigned) EXPECT_EQ(HostSim::ArrayVar::Count(static_cast<uint32_t>(out.result)), 5u);
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), blocks);
    }
    EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
}

}  // namespace
