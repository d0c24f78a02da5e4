/*
 * Points the module's log at the exported log object during static initialization.
 */
#include "log/ModuleLog.h"

OutputLog* g_log = &_gLog;
