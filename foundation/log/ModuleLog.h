#pragma once
// A submodule's way to the process log: the object Brevint exports, reached
// through a module-level pointer taken once while the module's statics are built.
#include "Brevint.h"
#include "log/LogSite.h"

extern OutputLog* g_log;

#define LOG(levels, function, ...) ZEL_LOG_TO(*g_log, levels, function, __VA_ARGS__)
