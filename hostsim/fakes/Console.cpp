/*
 * Collects every line printed through HostFake_Console_Print in order, echoing each to standard
 * output unless SetEcho turns that off. SetMode writes the host's console-mode byte.
 */
#include "fakes/Console.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

extern "C" uint8_t HostGlobal_Console_ModeByte;

namespace HostSim::Console {
namespace {
std::vector<std::string> g_lines;
bool g_echo = true;
}  // namespace

const std::vector<std::string>& Lines() { return g_lines; }
void Clear() { g_lines.clear(); }
void SetEcho(bool echo) { g_echo = echo; }
void SetMode(bool active) { HostGlobal_Console_ModeByte = active ? 1 : 0; }

}  // namespace HostSim::Console

extern "C" void __cdecl HostFake_Console_Print(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // One byte is held back and the terminator is written after the call, because _vsnprintf
    // leaves a cut line without one. Longer lines keep 1023 characters.
    _vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    line[sizeof line - 1] = 0;
    HostSim::Console::g_lines.push_back(line);
    if (HostSim::Console::g_echo) {
        std::printf("[console] %s\n", line);
        std::fflush(stdout);
    }
}
