#pragma once
// Every editor address as one typed name: EditorHost::<name> of a function is a
// callable with the editor's signature (EditorHost::HeapFree(block)); `.address`
// is the number itself.
#include <cstdint>

#include "host/HostAddress.h"

#define EDITOR_FUNCTION(name, address, ...)                                                     \
    namespace EditorSignature {                                                                 \
    using name = __VA_ARGS__;                                                                   \
    }                                                                                           \
    namespace EditorHost {                                                                      \
    inline constexpr ::Host::Function<::EditorSignature::name> name{address};                   \
    }
#include "host/EditorAddresses.def"
#undef EDITOR_FUNCTION
