#pragma once
// The host's console, on which commands print their result and failure lines.
namespace HostConsole {
// Prints one formatted line on the host's console.
void Print(const char* format, ...) __attribute__((format(ms_printf, 1, 2)));
// The host is in console mode: commands then echo their result line.
bool IsActive();
}  // namespace HostConsole
