#pragma once
// The simulated extender configured and its interfaces handed to the submodule's
// code, as Brevint hands them over in the game.
#include "core/Submodule.h"
#include "extender/ArrayVar.h"
#include "extender/FakeExtender.h"
#include "extender/ScriptData.h"
#include "extender/StringVar.h"

namespace BenchExtender {

inline void Use() {
    static OBSEInterfaceMap map{};
    FakeExtender::Configure(FakeExtender::Options{});
    map.record = FakeExtender::Record();
    map.script = HostSim::ScriptData::ScriptInterface();
    map.stringVar = HostSim::StringVar::Interface();
    map.arrayVar = HostSim::ArrayVar::Interface();
    g_interfaceMap = &map;
}

}  // namespace BenchExtender
