#include "game/DemoScene.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "fakes/UILayout.h"
#include "fakes/UI.h"
#include "host/HostConstants.h"

namespace HostSim::Demo {
// HUDMainMenu (1004): info (x, y, string) > icon (filename); bars > bar x3 (width).
// InventoryMenu (1002): list > item x2 (string; the first with trait 4008). The
// second bar is the active tile.
void BuildScene() {
    using Tiles::MakeTile;
    using Tiles::SetValue;
    void* hud = MakeTile(nullptr, TileType::Menu, "HUDMainMenu");
    UI::OpenMenu(UI::MakeMenu(1004, hud));
    void* info = MakeTile(hud, TileType::First, "info");
    SetValue(info, TileTrait::X, 10.0f);
    SetValue(info, TileTrait::Y, 20.0f);
    SetValue(info, TileTrait::User0, 0.0f);
    void* text = MakeTile(info, TileType::Text, "text");
    SetValue(text, TileTrait::String, "Hello from the HUD");
    void* icon = MakeTile(info, TileType::Image, "icon");
    SetValue(icon, TileTrait::FileName, "Menus\\Icons\\demo.dds");
    void* bars = MakeTile(hud, TileType::First, "bars");
    void* active = nullptr;
    for (float width : {100.0f, 60.0f, 30.0f}) {
        void* bar = MakeTile(bars, TileType::First, "bar");
        SetValue(bar, TileTrait::Width, width);
        if (width == 60.0f) active = bar;
    }

    void* inventory = MakeTile(nullptr, TileType::Menu, "InventoryMenu");
    UI::OpenMenu(UI::MakeMenu(1002, inventory));
    void* list = MakeTile(inventory, TileType::First, "list");
    void* sword = MakeTile(list, TileType::Text, "item");
    SetValue(sword, TileTrait::String, "Iron Sword");
    SetValue(sword, TileTrait::Trait4008, 1.0f);  // the host's click reaches this item only
    SetValue(MakeTile(list, TileType::Text, "item"), TileTrait::String, "Bread");

    void* strings = MakeTile(nullptr, TileType::First, "Strings");
    SetValue(strings, TileTrait::User0, 1.0f);
    SetValue(strings, TileTrait::String, "global text");

    UI::Layout::Manager& ui = UI::Manager();
    ui.stringsTile = strings;
    ui.activeTile = active;
    ui.menuRoot = MakeTile(nullptr, TileType::First, "MenuRoot");
}

bool OpenMenuFile(const std::string& spec) {
    const size_t comma = spec.find(',');
    const uint32_t type = static_cast<uint32_t>(std::strtoul(spec.c_str(), nullptr, 10));
    const std::string file = comma == std::string::npos ? "" : spec.substr(comma + 1);
    auto* root = static_cast<Tiles::Layout::Tile*>(UI::Manager().menuRoot);
    constexpr uint32_t kReadXML = 0x590420;  // Tile::ReadXML, through the host's address
    auto* tile = root && !file.empty()
                     ? reinterpret_cast<Tiles::Layout::Tile*(__thiscall*)(void*, const char*)>(kReadXML)(root, file.c_str())
                     : nullptr;
    auto* menu = tile ? static_cast<UI::Layout::Menu*>(tile->menu) : nullptr;
    if (!menu) {
        std::printf("[host] menu %u from %s: no menu read\n", type, file.c_str());
        return false;
    }
    UI::SetMenuType(menu, type);
    UI::OpenMenu(menu);
    std::printf("[host] menu %u opened from %s: %s\n", type, file.c_str(), tile->name.data ? tile->name.data : "");
    return true;
}

}  // namespace HostSim::Demo
