#pragma once
// A fixture for menu commands run as console lines over the simulator's game data
// and menus: the heap checked, the game commands registered, results preset to
// -7 so that a result left unwritten shows, the host menus the commands opened
// destroyed afterwards, and nothing logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PortWiring.h"
#include "console/MenuFeatureLines.h"
#include "console/ScriptConsole.h"
#include "extender/ArrayVar.h"
#include "fakes/Console.h"
#include "fakes/GameData.h"
#include "fakes/HostMenus.h"
#include "fakes/UI.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"
#include "support/LogCapture.h"

namespace MenuCommandTest {

using Lines = std::vector<std::string>;
constexpr double kPreset = -7;

class Fixture : public HeapCheckedTest {
protected:
    void SetUp() override {
        HeapCheckedTest::SetUp();
        PluginCore::WirePorts();  // a training menu finds its skill forms as in the game
        HostSim::Console::SetEcho(false);
        HostSim::GameData::Reset();
        HostSim::ArrayVar::Reset();
        ConsoleCommands::RegisterGameCommands();
        HostSim::MenuFeatureLines::Run({"@preset", std::to_string(kPreset)});
        HostSim::Console::Clear();
        HostSim::UI::ClearCalls();
        log_.Clear();
    }
    void TearDown() override {
        HostSim::HostMenus::Reset();
        HostSim::MenuFeatureLines::Run({"@preset", "0"});
        EXPECT_TRUE(log_.Lines().empty()) << ::testing::PrintToString(log_.Lines());
        HeapCheckedTest::TearDown();
    }

    // A line's result (as the engine holds it and as the console shows it), its
    // echo, and the elements of the array it names.
    struct Ran {
        double result;
        Lines echo;
        std::string shown;
        std::string elements;
    };
    static Ran Run(const std::string& line, bool console = true) {
        HostSim::Console::Clear();
        const auto out = HostSim::ScriptConsole::RunLine(line, console);
        EXPECT_TRUE(out.ran && out.returned) << line;
        return {out.result, HostSim::Console::Lines(), out.text,
                HostSim::ArrayVar::Describe(static_cast<uint32_t>(out.result))};
    }

    ExtenderMap extender_;
    LogCapture log_;
};

}  // namespace MenuCommandTest
