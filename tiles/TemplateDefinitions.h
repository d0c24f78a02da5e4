#pragma once
// The named template whose definition the XML reader is in, one per template owner.
#include "model/TileTemplate.h"

struct TemplateOwner;

namespace ZEL::Tiles::TemplateDefinitions {
// The owner's open definition, or null (always null for a null owner).
Tile::Template* Open(TemplateOwner* owner);
void Begin(TemplateOwner* owner, Tile::Template* definition);
void End(TemplateOwner* owner);
}  // namespace ZEL::Tiles::TemplateDefinitions
