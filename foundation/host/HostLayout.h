#pragma once
// A field of a host type asserted at the host's offset. g++ warns about offsetof
// on a class with a base or virtual functions, though it lays the fields after
// the base's as the host does; the assert goes through all the same.
#include <cstddef>

#define HOST_OFFSET(Type, field, offset)                                                         \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")      \
    static_assert(offsetof(Type, field) == (offset), #Type "::" #field " must lie at " #offset); \
    _Pragma("GCC diagnostic pop")
