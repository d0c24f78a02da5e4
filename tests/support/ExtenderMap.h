#pragma once
// The fake extender configured afresh and the submodule's interface map on it, as
// Brevint hands it over in the game; tests take out what a case lacks.
#include "core/Submodule.h"
#include "extender/ArrayVar.h"
#include "extender/CommandTable.h"
#include "extender/FakeExtender.h"
#include "extender/ScriptData.h"
#include "extender/StringVar.h"

class ExtenderMap {
public:
    ExtenderMap() {
        FakeExtender::Configure(FakeExtender::Options{});
        map.record = FakeExtender::Record();
        map.commandTable = HostSim::CommandTable::Interface();
        map.stringVar = HostSim::StringVar::Interface();
        map.script = HostSim::ScriptData::ScriptInterface();
        map.arrayVar = HostSim::ArrayVar::Interface();
        g_interfaceMap = &map;
    }
    ~ExtenderMap() { g_interfaceMap = nullptr; }
    ExtenderMap(const ExtenderMap&) = delete;
    ExtenderMap& operator=(const ExtenderMap&) = delete;

    OBSEInterfaceMap map{};
};
