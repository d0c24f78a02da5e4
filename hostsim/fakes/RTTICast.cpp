#include "fakes/RTTICast.h"

#include <map>

extern "C" {
extern uint8_t HostGlobal_TypeDescriptor_TESForm;
extern uint8_t HostGlobal_TypeDescriptor_Script;
extern uint8_t HostGlobal_TypeDescriptor_TESSkill;
}

namespace HostSim::Forms {
namespace {
std::map<const void*, Class> g_classes;
std::vector<Cast> g_casts;
}  // namespace

void SetClass(const void* form, Class cls) { g_classes[form] = cls; }
const std::vector<Cast>& Casts() { return g_casts; }
void ClearCasts() { g_casts.clear(); }

}  // namespace HostSim::Forms

// The object as the wanted type, when its class is that type or derives from it.
extern "C" void* __cdecl HostFake_RTTI_DynamicCast(void* object, int32_t, const void* from, const void* to, int32_t) {
    using namespace HostSim::Forms;
    g_casts.push_back({object, reinterpret_cast<uint32_t>(from), reinterpret_cast<uint32_t>(to)});
    auto it = object ? g_classes.find(object) : g_classes.end();
    if (it == g_classes.end()) return nullptr;
    if (to == &HostGlobal_TypeDescriptor_TESForm) return object;
    if (to == &HostGlobal_TypeDescriptor_Script) return it->second == Class::Script ? object : nullptr;
    if (to == &HostGlobal_TypeDescriptor_TESSkill) return it->second == Class::Skill ? object : nullptr;
    return nullptr;
}
