// The game submodule's init sequence. Settings exist before anything reads them,
// and the commands are registered before the extra skills replace execute
// functions of existing ones.
#include <windows.h>

#include "core/Submodule.h"
#include "ini/INIManager.h"
#include "log/ModuleLog.h"

namespace PluginCore::Commands { void Initialize(); }
namespace ZEL::XSkills { void Initialize(); }
namespace ZEL::Fonts { void Initialize(); }
namespace ZEL::Menus { void Initialize(); }
namespace ZEL::Tiles { void Initialize(); }

void PluginCore::Initialize() {
    ZEL::INI::INIManager::GetSingleton()->Initialize();
    PluginCore::Commands::Initialize();
    ZEL::XSkills::Initialize();
    if (IsEditor()) return;
    ZEL::Fonts::Initialize();
    ZEL::Menus::Initialize();
    ZEL::Tiles::Initialize();
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) LOG(LogLevel::Message, "DllMain", "Attaching Submodule ...");
    if (reason == DLL_PROCESS_DETACH) LOG(LogLevel::Message, "DllMain", "Detaching Submodule ...");
    return TRUE;
}
