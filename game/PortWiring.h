#pragma once
// Plugs the features into the ports through which they meet: a menu's events go
// to the tile systems first, the tile systems ask the menus for the events they
// need, a training menu finds skill forms (extra skills included) through the
// extra skills, and the stats menu inserts XML through the tile system.
namespace PluginCore {
void WirePorts();
}  // namespace PluginCore
