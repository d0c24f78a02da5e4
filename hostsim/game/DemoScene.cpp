#include "game/DemoScene.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/LocalMapRedraw.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UILayout.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"

namespace HostSim::Demo {
namespace {
constexpr uint32_t kZoomTrait = 4050;  // a local-map tile's zoom in percent
}  // namespace

// Under the manager's menu root (made by the host's set-up, fakes/UISetUp.h):
// HUDMainMenu (1004): info (x, y, string) > icon (filename); minimap (a local-map
// tile, 901, zoom 150); bars > bar x3 (width).
// InventoryMenu (1002): list > item x2 (string; the first with trait 4008). The
// second bar is the active tile.
void BuildScene() {
    using Tiles::MakeTile;
    using Tiles::SetValue;
    UI::Layout::Manager& ui = UI::Manager();
    void* hud = MakeTile(ui.menuRoot, TileType::Menu, "HUDMainMenu");
    UI::OpenMenu(UI::MakeMenu(1004, hud));
    void* info = MakeTile(hud, TileType::First, "info");
    SetValue(info, TileTrait::X, 10.0f);
    SetValue(info, TileTrait::Y, 20.0f);
    SetValue(info, TileTrait::User0, 0.0f);
    void* text = MakeTile(info, TileType::Text, "text");
    SetValue(text, TileTrait::String, "Hello from the HUD");
    void* icon = MakeTile(info, TileType::Image, "icon");
    SetValue(icon, TileTrait::FileName, "Menus\\Icons\\demo.dds");
    // A minimap: a local-map tile the host draws with a render object, zoomed to 150%.
    static LocalMapRedraw::RenderObject minimapRender;
    auto* minimap = static_cast<Tiles::Layout::Tile*>(MakeTile(hud, TileType::First, "minimap"));
    minimap->renderObject = &minimapRender;
    SetValue(minimap, kZoomTrait, 150.0f);
    void* bars = MakeTile(hud, TileType::First, "bars");
    void* active = nullptr;
    for (float width : {100.0f, 60.0f, 30.0f}) {
        void* bar = MakeTile(bars, TileType::First, "bar");
        SetValue(bar, TileTrait::Width, width);
        if (width == 60.0f) active = bar;
    }

    void* inventory = MakeTile(ui.menuRoot, TileType::Menu, "InventoryMenu");
    UI::OpenMenu(UI::MakeMenu(1002, inventory));
    void* list = MakeTile(inventory, TileType::First, "list");
    void* sword = MakeTile(list, TileType::Text, "item");
    SetValue(sword, TileTrait::String, "Iron Sword");
    SetValue(sword, TileTrait::ClickID, 1.0f);  // the host's click reaches this item only
    SetValue(MakeTile(list, TileType::Text, "item"), TileTrait::String, "Bread");

    ui.activeTile = active;
}
}  // namespace HostSim::Demo
