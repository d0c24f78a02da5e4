#pragma once
// The other actor-value plugin, whose dynamic actor values the extra skills are
// built on: found once through its probe command and the plugin that registered it.
#include <windows.h>

#include <cstdint>

namespace ZEL::Ovarix {

constexpr uint32_t kRequiredVersion = 0x0100FF00;
// The plugin's module in the host the submodule runs in: "Ovarix.dll" in the
// game, its editor module "Ovarix_CS.dll" in the editor.
extern const char* const kModuleName;

// Whether the plugin is loaded in the version this program was made for. The
// check runs once; every later call gives its answer again without a word.
bool IsInstalled();
// The plugin's module, null until IsInstalled found it.
HMODULE ModuleHandle();

}  // namespace ZEL::Ovarix
