#pragma once
// The way a component inserts XML into an open menu's tile without naming the
// tile system that does it: the composition root plugs the insertion in.
class Tile;

namespace PluginCore::Ports {
using InsertXMLFunction = bool (*)(Tile* target, const char* xml, bool skipPlaceholder);
void SetInsertXML(InsertXMLFunction insert);
// False, inserting nothing, while none is plugged in.
bool InsertXML(Tile* target, const char* xml, bool skipPlaceholder);
}  // namespace PluginCore::Ports
