/*
 * Records each string a command assigns as its result, and gives back its 1-based position in that
 * list as the result value, so the first assignment yields 1.0.
 */
#include "extender/StringVar.h"

#include "PluginAPI.h"

namespace HostSim::StringVar {
namespace {

std::vector<std::string> g_assigned;

bool __cdecl Assign(void*, void*, void*, void*, void*, void*, double* result, uint32_t*, const char* text) {
    // A null text is recorded as an empty string.
    g_assigned.push_back(text ? text : "");
    if (result) *result = static_cast<double>(g_assigned.size());
    return true;
}

OBSE::StringVarInterface g_interface{1, {}, Assign};

}  // namespace

const std::vector<std::string>& Assigned() { return g_assigned; }
void* Interface() { return &g_interface; }

}  // namespace HostSim::StringVar
