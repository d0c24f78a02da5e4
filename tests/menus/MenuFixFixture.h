#pragma once
// A fixture for the menu fixes: the host image and heap checked, the simulated
// extender with function scripts, the menu fixes' whole table written into this
// process once (it stays, as in the game; the first test that starts checks the
// bytes before and after, the routines unpatched and the installer's lines), a
// menu root for the top menu's trait 6001, and the menus the host's routines made
// taken away at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/MenuFixes.h"
#include "fakes/MenuFlow.h"
#include "fakes/TextEditBoxes.h"
#include "harness/SiteHarness.h"
#include "menus/MenuEventFixture.h"

namespace MenuFixTest {

namespace Slots = HostSim::MenuTables;
using HostSim::FunctionScripts::kInt;
using HostSim::FunctionScripts::kText;

// Writes the table the first time, with the checks that need the host as it was.
void InstallOnce();

// Scratch code where a test lays a call of a host function it enters.
constexpr uint32_t kScratch = 0x404000;
// Calls `function` from the scratch code with the registers and arguments given
// (thiscall: ECX in regs); caught after the call.
HostSim::Harness::Exit CallHost(uint32_t function, HostSim::Harness::Registers regs, std::vector<uint32_t> args);

// Empties the text-edit boxes' last text shown, which lives for the process.
void ForgetRecentText();

class Fixture : public MenuEvents::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        InstallOnce();
        MenuEvents::Fixture::SetUp();
        HostSim::MenuFixes::ClearEvents();
        HostSim::TextEditBoxes::Reset();
        HostSim::UI::Manager().menuRoot = Make(nullptr, "MenuRoot");
    }
    void TearDown() override {
        HostSim::MenuFlow::Reset();
        HostSim::UI::Manager().menuRoot = nullptr;
        ForgetRecentText();
        MenuEvents::Fixture::TearDown();
    }
};

}  // namespace MenuFixTest
