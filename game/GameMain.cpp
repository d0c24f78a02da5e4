// The game submodule's operating-system entry: it only marks attach and detach.
#include <windows.h>

#include "log/ModuleLog.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) LOG(LogLevel::Message, "DllMain", "Attaching Submodule ...");
    if (reason == DLL_PROCESS_DETACH) LOG(LogLevel::Message, "DllMain", "Detaching Submodule ...");
    return TRUE;
}
