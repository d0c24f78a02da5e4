#pragma once
// What patch rows and their handlers spell alike: a function of ours as a row's
// destination, a host register read as a pointer, a pointer handed back in one.
#include <cstdint>

namespace ZEL::Patch {

// A function (of any convention) or object of ours as the address a row leads to.
template <typename F>
const void* Fn(F* function) {
    return reinterpret_cast<const void*>(function);
}

// A host register that holds a pointer, as that pointer.
template <typename T>
T* Reg(uint32_t value) {
    return reinterpret_cast<T*>(static_cast<uintptr_t>(value));
}

// A pointer as the word a host register takes.
inline uint32_t Word(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }

}  // namespace ZEL::Patch
