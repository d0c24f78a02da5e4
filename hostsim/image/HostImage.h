#pragma once
// The host's code and data range. The simulator's EXE is linked at the host's
// image base with its first section over this range, so host addresses are real.
#include <cstdint>

namespace HostImage {
constexpr uint32_t kImageBase = 0x400000;
constexpr uint32_t kRangeStart = 0x401000;
constexpr uint32_t kRangeEnd = 0xB41000;

// The image's parts, as the host's sections are protected: code (read and
// execute) up to CodeEnd(), tables (read only) up to ReadOnlyEnd(), data (read
// and write) up to kRangeEnd. Each image says where its parts end.
uint32_t CodeEnd();
uint32_t ReadOnlyEnd();

// Runs the host routines the host runs at its start (the game: its XML names
// registered); the host runs them again once the plugins have loaded.
void RunStartRoutines();
// What the host runs once the plugins have loaded: the start routines again, then
// those that only run then (the game: its font manager built).
void RunAfterPluginRoutines();

// Lays the jumps to the fakes (once), gives each part the host's protection and
// resets the host's globals as a fresh start has them. False when the EXE is not
// mapped at the host's addresses or the image could not be laid.
bool Prepare();
}  // namespace HostImage
