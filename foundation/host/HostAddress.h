#pragma once
// A host address with its type: a function called with the host's signature, or
// a handle to a global object there. Each host's address table names them.
#include <cstdint>
#include <utility>

namespace Host {

template <typename Signature>
struct Function {
    uint32_t address;

    Signature* get() const { return reinterpret_cast<Signature*>(static_cast<uintptr_t>(address)); }
    template <typename... Args>
    decltype(auto) operator()(Args&&... args) const {
        return get()(std::forward<Args>(args)...);
    }
};

template <typename T>
struct Global {
    uint32_t address;

    T* get() const { return reinterpret_cast<T*>(static_cast<uintptr_t>(address)); }
    T& operator*() const { return *get(); }
};

}  // namespace Host
