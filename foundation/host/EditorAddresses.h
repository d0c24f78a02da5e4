#pragma once
// Every editor address as one typed name: EditorHost::<name> of a function is a
// callable with the editor's signature (EditorHost::HeapFree(block)); of a
// global, a handle to the object there (*EditorHost::SkillDialogHandle); of a
// site, the number. `.address` is the number itself.
#include <windows.h>

#include <cstdint>

#include "host/HostAddress.h"

// The editor's classes, laid out as the editor has them (the editor's model).
class DataHandler;
class ModFile;
struct TESAIForm;
struct TESForm;
struct TESObjectBOOK;
struct TypeDescriptor;  // the run-time type information of an editor class

#define EDITOR_TYPED_NAME(kind, name, address, ...)                                             \
    namespace EditorSignature {                                                                 \
    using name = __VA_ARGS__;                                                                   \
    }                                                                                           \
    namespace EditorHost {                                                                      \
    inline constexpr ::Host::kind<::EditorSignature::name> name{address};                       \
    }
#define EDITOR_FUNCTION(...) EDITOR_TYPED_NAME(Function, __VA_ARGS__)
#define EDITOR_GLOBAL(...) EDITOR_TYPED_NAME(Global, __VA_ARGS__)
#define EDITOR_SITE(name, address)                   \
    namespace EditorHost {                           \
    inline constexpr uint32_t name = address;        \
    }
#include "host/EditorAddresses.def"
#undef EDITOR_FUNCTION
#undef EDITOR_GLOBAL
#undef EDITOR_SITE
#undef EDITOR_TYPED_NAME
