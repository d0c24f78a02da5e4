/*
 * Casts a form to a script through the host's run-time type check, from TESForm's type descriptor.
 */
#include "model/Script.h"

#include "host/GameAddresses.h"

namespace Utilities {

Script* AsScript(TESForm* form) {
    return static_cast<Script*>(
        Host::RTTI::DynamicCast(form, 0, Host::TypeDescriptor::TESForm.get(), Host::TypeDescriptor::Script.get(), 0));
}

}  // namespace Utilities
