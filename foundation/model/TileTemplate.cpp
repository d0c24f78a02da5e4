// The host's template and action functions, one call site per address.
#include "host/GameAddresses.h"
#include "model/TileAction.h"
#include "model/TileTemplate.h"

// Both template lookups are thiscall members of the owner, which goes in as this, followed by the
// template's name.
Tile::Template* TemplateOwner::CreateTemplate(const char* name) {
    return Host::At<Tile::Template* __thiscall(TemplateOwner*, const char*)>(Host::TemplateOwner::CreateTemplate)(
        this, name);
}

Tile::Template* TemplateOwner::FindTemplate(const char* name) {
    return Host::At<Tile::Template* __thiscall(TemplateOwner*, const char*)>(Host::TemplateOwner::FindTemplate)(
        this, name);
}

// The record itself goes in as this; the header asks that it be unregistered before this call.
void TileAction::Destroy() { Host::At<void __thiscall(TileAction*)>(Host::TileAction::Destroy)(this); }
