#pragma once
// The tile engine's patch table, in the groups the installer writes and logs.
#include <cstddef>
#include <span>

#include "patch/PatchTable.h"

namespace ZEL::Tiles::Hooks {

struct PatchGroup {
    const char* done;  // the log line after the group
    const Patch::Row* rows;
    size_t count;
};
std::span<const PatchGroup> PatchGroups();

}  // namespace ZEL::Tiles::Hooks
