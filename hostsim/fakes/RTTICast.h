#pragma once
// The classes of the simulated host's forms, as its run-time type cast (host
// 0x9832E6) knows them: every form a TESForm, some of them scripts or skills.
#include <cstdint>
#include <vector>

namespace HostSim::Forms {

enum class Class { Form, Script, Skill };
void SetClass(const void* form, Class cls);

// Each cast asked of the host: the descriptors named as host addresses.
struct Cast {
    const void* object;
    uint32_t from;
    uint32_t to;
};
const std::vector<Cast>& Casts();
void ClearCasts();

}  // namespace HostSim::Forms
