#pragma once
#include <string>

namespace TestProcess {
struct Result {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
    bool ended = false;  // still running at the limit, so ended by the run: exitCode stays -1
};
// How long a child may run by default: far beyond a simulator start (under the emulated
// Linux of a busy machine one took 90 s), within ctest's limit for the whole test EXE.
constexpr unsigned kDefaultLimitSeconds = 300;
// Runs a command line in a folder and waits for it, its standard input empty. A child
// still running after `limitSeconds` is ended and the test fails with what the child
// wrote until then; output that a process the child started still holds is not waited for.
Result Run(const std::string& commandLine, const std::string& folder, unsigned limitSeconds = kDefaultLimitSeconds);
}  // namespace TestProcess
