// The host's tile functions, one call site per address.
#include "host/GameAddresses.h"
#include "model/Tile.h"

Tile* Tile::CreateTile(Tile* parent, uint32_t tileTypeID) {
    // The static lookups take no tile as this, so they are called cdecl with every argument on the
    // stack.
    return Host::At<Tile* __cdecl(Tile*, uint32_t)>(Host::Tile::CreateTile)(parent, tileTypeID);
}

const char* Tile::TraitIDToName(uint32_t traitID) {
    return Host::At<const char* __cdecl(uint32_t)>(Host::Tile::TraitIDToName)(traitID);
}

uint32_t Tile::TraitNameToID(const char* name) {
    return Host::At<uint32_t __cdecl(const char*)>(Host::Tile::TraitNameToID)(name);
}

uint32_t Tile::GetOrAddUserTraitID(const char* name, int reserved) {
    return Host::At<uint32_t __cdecl(const char*, int)>(Host::Tile::GetOrAddUserTraitID)(name, reserved);
}

Tile* Tile::FindNamedChild(Tile* parent, const char* name) {
    return Host::At<Tile* __cdecl(Tile*, const char*)>(Host::Tile::FindNamedChild)(parent, name);
}

Tile::Value* Tile::GetValue(uint32_t traitID) {
    // From here on, each function is a thiscall member of the host's tile: the tile goes in as
    // this and the other arguments follow in the host's order.
    return Host::At<Value* __thiscall(Tile*, uint32_t)>(Host::Tile::GetValue)(this, traitID);
}

Tile::Value* Tile::GetOrCreateValue(uint32_t traitID) {
    return Host::At<Value* __thiscall(Tile*, uint32_t)>(Host::Tile::GetOrCreateValue)(this, traitID);
}

// The signature must match the host function's exactly, return type included, or the float read
// back is not the one returned.
float Tile::GetFloat(uint32_t traitID) {
    return Host::At<float __thiscall(Tile*, uint32_t)>(Host::Tile::GetFloat)(this, traitID);
}

void Tile::SetFloat(uint32_t traitID, float value) {
    Host::At<void __thiscall(Tile*, uint32_t, float)>(Host::Tile::SetFloat)(this, traitID, value);
}

void Tile::FadeFloat(uint32_t traitID, float a, float b, float c) {
    // a, b and c are passed through unchanged in the order given; their meaning is the host's.
    Host::At<void __thiscall(Tile*, uint32_t, float, float, float)>(Host::Tile::FadeFloat)(this, traitID, a, b, c);
}

const char* Tile::GetString(uint32_t traitID) {
    return Host::At<const char* __thiscall(Tile*, uint32_t)>(Host::Tile::GetString)(this, traitID);
}

void Tile::SetString(uint32_t traitID, const char* text) {
    Host::At<void __thiscall(Tile*, uint32_t, const char*)>(Host::Tile::SetString)(this, traitID, text);
}

void Tile::LinkToParent(Tile* parent, uint32_t zero) {
    // zero is forwarded as given; the header defaults it to 0.
    Host::At<void __thiscall(Tile*, Tile*, uint32_t)>(Host::Tile::LinkToParent)(this, parent, zero);
}

Menu* Tile::GetMenu() { return Host::At<Menu* __thiscall(Tile*)>(Host::Tile::GetMenu)(this); }

Tile* Tile::ReadXML(const char* path) {
    return Host::At<Tile* __thiscall(Tile*, const char*)>(Host::Tile::ReadXML)(this, path);
}

// The locus getters take no trait; each asks the host for one absolute component of this tile.
float Tile::GetLocusX() { return Host::At<float __thiscall(Tile*)>(Host::Tile::GetLocusX)(this); }

float Tile::GetLocusY() { return Host::At<float __thiscall(Tile*)>(Host::Tile::GetLocusY)(this); }

float Tile::GetLocusDepth() { return Host::At<float __thiscall(Tile*)>(Host::Tile::GetLocusDepth)(this); }

void Tile::SetAnimTime(float time) {
    Host::At<void __thiscall(Tile*, float)>(Host::Tile::SetAnimTime)(this, time);
}

// Runs the host's destructor body on this tile without touching its table, so the caller decides
// which table is installed first.
void Tile::HostDestructorBody() { Host::At<void __thiscall(Tile*)>(Host::Tile::DestructorBody)(this); }
