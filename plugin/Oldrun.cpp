// The placeholder plugin: answers under the old plugin name and declines to load.
#include <windows.h>

#include "PluginAPI.h"

extern "C" {

__declspec(dllexport) bool OBSEPlugin_Query(const OBSE::InterfaceRecord*, OBSE::PluginDescriptor* info) {
    info->infoVersion = 2;
    info->name = "OBSE_Zelto_Brevint_OLD";
    info->version = 0;
    return false;
}

__declspec(dllexport) bool OBSEPlugin_Load(const OBSE::InterfaceRecord*) { return false; }

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

}
