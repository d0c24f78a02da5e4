#include "game/DemoScene.h"

#include "fakes/Tiles.h"
#include "fakes/UI.h"
#include "model/UIManager.h"

namespace HostSim::Demo {
namespace {
constexpr uint32_t kX = 4013, kY = 4012, kUser0 = 4014, kWidth = 4043, kString = 4062, kFileName = 4070;
}  // namespace

// HUDMainMenu (1004): info (x, y, string) > icon (filename); bars > bar x3 (width).
// InventoryMenu (1002): list > item x2 (string). The second bar is the active tile.
void BuildScene() {
    using Tiles::MakeTile;
    using Tiles::SetValue;
    void* hud = MakeTile(nullptr, 905, "HUDMainMenu");
    UI::OpenMenu(UI::MakeMenu(1004, static_cast<Tile*>(hud)));
    void* info = MakeTile(hud, 901, "info");
    SetValue(info, kX, 10.0f);
    SetValue(info, kY, 20.0f);
    SetValue(info, kUser0, 0.0f);
    void* text = MakeTile(info, 903, "text");
    SetValue(text, kString, "Hello from the HUD");
    void* icon = MakeTile(info, 902, "icon");
    SetValue(icon, kFileName, "Menus\\Icons\\demo.dds");
    void* bars = MakeTile(hud, 901, "bars");
    void* active = nullptr;
    for (float width : {100.0f, 60.0f, 30.0f}) {
        void* bar = MakeTile(bars, 901, "bar");
        SetValue(bar, kWidth, width);
        if (width == 60.0f) active = bar;
    }

    void* inventory = MakeTile(nullptr, 905, "InventoryMenu");
    UI::OpenMenu(UI::MakeMenu(1002, static_cast<Tile*>(inventory)));
    void* list = MakeTile(inventory, 901, "list");
    for (const char* name : {"Iron Sword", "Bread"}) SetValue(MakeTile(list, 903, "item"), kString, name);

    void* strings = MakeTile(nullptr, 901, "Strings");
    SetValue(strings, kUser0, 1.0f);
    SetValue(strings, kString, "global text");

    ::UIManager& ui = UI::Manager();
    ui.stringsTile = static_cast<Tile*>(strings);
    ui.activeTile = static_cast<Tile*>(active);
}

}  // namespace HostSim::Demo
