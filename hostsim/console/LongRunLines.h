#pragma once
// The simulator's lines for a long run, which must lose nothing:
//   @frames COUNT SECONDS   COUNT frames of the UI (as @frame, one line in all)
//   @memory                 the process's private bytes, what the C heap holds
//                           (less the host heap's freed blocks it keeps for a
//                           while), what the program's modules hold of it since
//                           @longrun begin, and the host heap's live blocks
//   @heapmark               the host heap's live blocks remembered
//   @heapsince              the live blocks the mark did not hold, a few shown
//   @longrun begin          the counts a summary starts from; the program's use
//                           of the C heap watched from here (extender/ProgramHeap.h)
//   @longrun summary        frames, saves, loads and new games since begin, the
//                           host heap's blocks then and now, the peak memory
#include <string>
#include <vector>

namespace HostSim::LongRunLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::LongRunLines
