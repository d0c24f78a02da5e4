#pragma once
// The host's local map: how far it shows a position as seen.
#include <cstdint>

namespace LocalMap {
// 1 to 4, for the three floats Cell::GetLocalMapPosition writes.
uint32_t GetSeenState(const float* position);
}  // namespace LocalMap
