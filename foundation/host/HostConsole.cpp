#include "host/HostConsole.h"

#include <cstdarg>
#include <cstdio>

#include "host/GameAddresses.h"

namespace HostConsole {

void Print(const char* format, ...) {
    // The host's printer takes a variable argument list itself; hand it the text
    // already formatted, so nothing of ours depends on how it walks its arguments.
    char line[1024];
    va_list args;
    va_start(args, format);
    _vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    line[sizeof line - 1] = 0;
    Host::Console::Print("%s", line);
}

bool IsActive() { return *Host::Console::ModeByte != 0; }

}  // namespace HostConsole
