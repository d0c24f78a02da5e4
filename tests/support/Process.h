#pragma once
#include <string>

namespace TestProcess {
struct Result {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};
// Runs a command line in a folder and waits for it.
Result Run(const std::string& commandLine, const std::string& folder);
}  // namespace TestProcess
