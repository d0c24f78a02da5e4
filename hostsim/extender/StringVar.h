#pragma once
// The extender's string variables: what commands hand over as string results.
#include <string>
#include <vector>

namespace HostSim::StringVar {
// Every text assigned, in order; a result holds the 1-based index as its id.
const std::vector<std::string>& Assigned();
void* Interface();
}  // namespace HostSim::StringVar
