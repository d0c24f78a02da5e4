#pragma once
// The simulated editor in this process: its image ready, its windows made once
// (under Wine's null graphics driver), the host heap checked, and editor code
// entered through the site harness as the editor calls it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/EditorForms.h"
#include "editor/EditorImageSetup.h"
#include "fakes/GameData.h"
#include "harness/SiteHarness.h"
#include "support/HeapCheckedTest.h"
#include "support/NullGraphics.h"

class EditorSim : public HeapCheckedTest {
protected:
    // Where entered code returns to: int3 in the editor's code range.
    static constexpr uint32_t kReturn = 0x402000;

    void SetUp() override {
        HeapCheckedTest::SetUp();
        HostSim::GameData::ClearCalls();
    }
    void TearDown() override {
        EXPECT_TRUE(HostSim::GameData::Problems().empty()) << ::testing::PrintToString(HostSim::GameData::Problems());
        HeapCheckedTest::TearDown();
    }

    // The editor's windows, for tests that need them.
    static void StartWindows() {
        static bool started = [] {
            std::string why;
            NullGraphics::Use();
            return HostSim::Editor::StartWindows(why);
        }();
        ASSERT_TRUE(started) << "the editor's main window could not be made";
    }

    // Enters `entry` with `regs` and the arguments on the stack above the return
    // address; stops at the return or at one of `stops`.
    static HostSim::Harness::Exit Enter(uint32_t entry, const HostSim::Harness::Registers& regs,
                                        const std::vector<uint32_t>& args, std::vector<uint32_t> stops = {}) {
        HostSim::Harness::Entry state;
        state.regs = regs;
        state.stack = {kReturn};
        state.stack.insert(state.stack.end(), args.begin(), args.end());
        stops.push_back(kReturn);
        return HostSim::Harness::RunSite(entry, state, stops);
    }

    // Registers a routine must give back as it got them (the callee-saved ones).
    static void ExpectKept(const HostSim::Harness::Exit& exit, const HostSim::Harness::Registers& regs) {
        EXPECT_EQ(exit.regs.ebx, regs.ebx);
        EXPECT_EQ(exit.regs.esi, regs.esi);
        EXPECT_EQ(exit.regs.edi, regs.edi);
        EXPECT_EQ(exit.regs.ebp, regs.ebp);
    }

    static uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }
    static size_t CallsOf(const char* function) { return HostSim::GameData::CallsOf(function).size(); }
};
