#pragma once
// Every host address as one typed name. Host::<class>::<name> of a function is a
// callable with the host's signature (Host::Menu::Activate(menu, 0)); of a global,
// a handle to the object there (*Host::Console::ModeByte). `.address` is the
// number itself. A site is the number (Host::UIMessage::SetDuration).
#include <cstdint>

#include "host/HostAddress.h"
#include "model/Tile.h"  // Tile::Value and Tile::Template are nested in it

struct CommandParam;
class FileFinder;
class Font;
class FontManager;
class MapMenu;
class Menu;
struct Matrix3;
struct PivotRotator;
struct RenderObject;
struct Vector3;
class TextEditBox;
struct TemplateItem;
struct TemplateOwner;
struct TileAction;
struct TypeDescriptor;  // the run-time type information of a host class
class UIManager;
// game data
struct Actor;
struct Cell;
struct ClassForm;
class DataHandler;
struct DoorTeleport;
class GameSettingStore;
struct GameWorld;
class ModFile;
class PathLow;
struct Player;
struct Reference;
struct TESAIForm;
struct TESForm;
struct TESObjectBOOK;
struct TESSkill;
struct WorldMapData;
struct Worldspace;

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
// A site is its address alone: patch rows name it, nothing calls it.
#define HOST_SITE(cls, name, address) \
    namespace Host::cls {             \
    inline constexpr uint32_t name = address; \
    }
#include "host/GameAddresses.def"
#undef HOST_FUNCTION
#undef HOST_GLOBAL
#undef HOST_SITE
#undef HOST_TYPED_NAME
