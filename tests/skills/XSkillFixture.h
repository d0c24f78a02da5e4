#pragma once
// The extra-skill component installed in this test process as in the game: the
// other actor-value plugin (the simulator's Ovarix.dll beside the test) started
// by the simulated extender, then the component's start-up, once (its patches
// stay). Data sets are loaded through the host's own routines, and whatever a
// test leaves linked is cleared again through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include "fakes/GameData.h"
#include "fakes/SkillData.h"
#include "harness/SiteHarness.h"
#include "foundation/TileTestSupport.h"
#include "model/TESSkill.h"
#include "support/LogCapture.h"

namespace XSkillTest {

namespace Sim = HostSim::GameData;

// Callers laid by the tests: host code that calls a host function and is caught after the call.
constexpr uint32_t kCaller = 0x405000;

// What the first test of the process saw the start-up do.
struct StartRecord {
    std::vector<std::string> lines;
    std::vector<std::vector<uint8_t>> before, after;  // the rows' sites, in the table's order
    std::vector<uint8_t> peerBefore[3], peerAfter[3];  // the other plugin's three, in the hooks' order
    std::vector<uint8_t> hostHooksBefore[3], hostHooksAfter[3];
    std::vector<std::string> callbacks;  // the co-save callbacks set, in the order of the calls
};

class Fixture : public TileTest::HostTreeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the data set and loads it as the host loads plugin files.
    void Load(const std::string& dataSet);
    // A skill form of the loaded data set, by the editor ID the data set gave it.
    TESSkill* Skill(const std::string& editorID) const;
    // The lines of one skill form's linking, from its first line to its last.
    std::vector<std::string> LinkingOf(const TESSkill* skill) const;
    // Its last line ("" when the form was not linked at all).
    std::string LastLinkingLine(const TESSkill* skill) const;
    bool Logged(const std::string& line) const;
    static HMODULE Peer();

    // Host code run from `start` until one of the stops, which it must reach.
    static HostSim::Harness::Exit Run(uint32_t start, const HostSim::Harness::Entry& entry,
                                      const std::vector<uint32_t>& stops);
    // Calls `function` from host code with ECX and the arguments; caught on its return.
    static HostSim::Harness::Exit CallFrom(uint32_t function, uint32_t ecx, const std::vector<uint32_t>& args,
                                           HostSim::Harness::Entry entry = {});

    static const StartRecord& StartUp();

    LogCapture log_;
};

}  // namespace XSkillTest
