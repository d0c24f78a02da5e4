#pragma once
// The simulator's lines that show what a run checks after each input: what a
// command or a file changed and what it left alone, and whether the heaps hold.
//   @tree ROOT      the tiles below a root (a menu type, 1 the strings tile, 0 the menu
//                   root), each with its values: "[tree]" lines, depth first, a tile's
//                   name (quoted) and counts, then each value's trait and its number or text
//   @heapcheck      every live host-heap block's end checked, then the host heap's
//                   blocks, bytes and errors and whether the process's heaps pass
//                   the system's check; each error since the last @heapcheck shown
#include <string>
#include <vector>

namespace HostSim::CheckLines {
// True when the line was this one; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::CheckLines
