#pragma once
// What Brevint hands a submodule at start-up, kept for every component.
#include <windows.h>

#include <cstdint>

#include "PluginAPI.h"

extern HMODULE g_moduleHandle;
extern uint32_t g_pluginHandle;
extern OBSEInterfaceMap* g_interfaceMap;

namespace PluginCore {
// The submodule's init sequence; each submodule defines its own.
void Initialize();
// True when the host is the editor, as the extender's record says.
bool IsEditor();
}  // namespace PluginCore
