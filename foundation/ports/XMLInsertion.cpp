/*
 * Forwards insertion to one plugged-in pointer; passing null unplugs it, and InsertXML then
 * returns false.
 */
#include "ports/XMLInsertion.h"

namespace PluginCore::Ports {
namespace {
InsertXMLFunction g_insert = nullptr;
}  // namespace

void SetInsertXML(InsertXMLFunction insert) { g_insert = insert; }

bool InsertXML(Tile* target, const char* xml, bool skipPlaceholder) {
    return g_insert && g_insert(target, xml, skipPlaceholder);
}
}  // namespace PluginCore::Ports
