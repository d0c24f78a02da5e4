#pragma once
// Every host address as one typed name. Host::<class>::<name> of a function is a
// callable with the host's signature (Host::Menu::Activate(menu, 0)); of a global,
// a handle to the object there (*Host::Console::ModeByte). `.address` is the
// number itself.
#include <cstdint>
#include <utility>

#include "model/Tile.h"  // Tile::Value and Tile::Template are nested in it

struct CommandParam;
class FileFinder;
class Font;
class FontManager;
class MapMenu;
class Menu;
struct TemplateItem;
struct TemplateOwner;
struct TileAction;
struct TypeDescriptor;  // the run-time type information of a host class
class UIManager;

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

// The types are named at global scope first: inside Host::Tile, "Tile" would be
// that namespace, not the class.
#define HOST_TYPED_NAME(kind, cls, name, address, ...)                              \
    namespace HostSignature {                                                       \
    using cls##_##name = __VA_ARGS__;                                               \
    }                                                                               \
    namespace Host::cls {                                                           \
    inline constexpr ::Host::kind<::HostSignature::cls##_##name> name{address};     \
    }
#define HOST_FUNCTION(...) HOST_TYPED_NAME(Function, __VA_ARGS__)
#define HOST_GLOBAL(...) HOST_TYPED_NAME(Global, __VA_ARGS__)
#include "host/GameAddresses.def"
#undef HOST_FUNCTION
#undef HOST_GLOBAL
#undef HOST_TYPED_NAME
