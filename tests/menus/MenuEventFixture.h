#pragma once
// A fixture for the menu hooks and the script handlers: the host image and heap
// checked, the simulated extender with its script and array interfaces, function
// scripts with C++ bodies, and menus of the host's classes with a few tiles. The
// handlers a test registers go with it; the hooks stay, as in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventHandlers.h"
#include "extender/FunctionScripts.h"
#include "fakes/Console.h"
#include "fakes/RTTICast.h"
#include "fakes/MenuTables.h"
#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "host/HostHeap.h"
#include "model/Menu.h"
#include "model/Script.h"
#include "support/ExtenderMap.h"

namespace MenuEvents {

namespace Scripts = HostSim::FunctionScripts;
namespace Slots = HostSim::MenuTables;
using Scripts::kInt;
using Scripts::kText;

class Fixture : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        HostSim::Console::SetEcho(false);
        HostSim::Console::Clear();
        Scripts::ClearCalls();
        Slots::ClearCalls();
        HostSim::Forms::ClearCasts();
    }
    void TearDown() override {
        for (uint32_t i = 0; i < ZEL::Menus::kMenuEventCount; ++i)
            if (ZEL::Menus::MenuEventHandlerList* list = ZEL::Menus::MenuEventTable()[i].handlers) list->handlers.clear();
        HostTreeTest::TearDown();  // each root tile takes its menu with it
    }

    // A menu of the type on a root tile, open.
    Menu* OpenMenu(uint32_t type) {
        Tile* root = Make(nullptr, "menu", TileType::Menu);
        auto* menu = HostSim::UI::MakeMenu<Menu>(type, root);
        HostSim::UI::OpenMenu(menu);
        return menu;
    }
    // A tile below another, with or without trait 4008.
    Tile* Item(Tile* parent, const char* name, bool clickable = true) {
        Tile* tile = Make(parent, name);
        if (clickable) HostSim::Tiles::SetValue(tile, TileTrait::ClickID, 1.0f);
        return tile;
    }
    Script* DefineScript(uint32_t formId, const std::vector<uint8_t>& types, Scripts::Body body = nullptr) {
        return static_cast<Script*>(Scripts::Define(formId, types, std::move(body)));
    }
    static ZEL::Menus::MenuEventHandler Handler(Script* script, uint16_t type, int16_t idFilter = 0,
                                                uint8_t nameMode = 1) {
        return {script, type, idFilter, nameMode, 0, 0};
    }
    // The host's calls of a class's slot that reached it, in order.
    static size_t HostCalls(uint32_t slot) {
        size_t n = 0;
        for (const Slots::Reached& r : Slots::Calls()) n += r.slot == slot;
        return n;
    }
    static std::vector<std::string> ScriptCalls() {
        std::vector<std::string> calls;
        for (const Scripts::Call& call : Scripts::Calls()) calls.push_back(Scripts::Describe(call));
        return calls;
    }
    static void Click(Menu* menu, uint32_t id, Tile* tile) {
        Slots::CallSlot(menu, 3, id, reinterpret_cast<uint32_t>(tile));
    }

    ExtenderMap extender_;
};

}  // namespace MenuEvents
