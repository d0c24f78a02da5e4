#pragma once
// Brevint's exports.
#include "PluginAPI.h"
#include "log/OutputLog.h"

#ifdef BREVINT_BUILDING
#define BREVINT_API __declspec(dllexport)
#else
#define BREVINT_API __declspec(dllimport)
#endif

extern "C" {
// The one log of the process; the submodules import it by this undecorated name.
BREVINT_API extern OutputLog _gLog;
}
