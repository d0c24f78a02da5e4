// Why the open definition lives here and not in the owner: the owner's words
// +0x08 and +0x0C are the first node of its template list (the template and the
// next node), which Menu::FindTemplate walks to find every template of the owner.
// Keeping the template being defined at +0x0C would cut that list after its first
// template. So the program keeps, per owner, the template that a "<template
// name=...>" opened until its "</template>", and writes nothing into the owner.
// The host's reader sends every token to the template it reads into; the item
// builder forwards them to the owner's open definition (TemplateItemBuilder.cpp).
#include "TemplateDefinitions.h"

#include <map>

#include "model/TemplateOwner.h"

namespace ZEL::Tiles::TemplateDefinitions {
namespace {

std::map<TemplateOwner*, Tile::Template*>& Definitions() {
    static std::map<TemplateOwner*, Tile::Template*> definitions;
    return definitions;
}

// An entry outlives an owner freed while its definition was open (a file cut off
// inside one); a new owner at the same address must not inherit it. A definition
// counts only while its owner still lists it; the entry itself is not read
// before that, as it may point into freed memory.
bool Lists(TemplateOwner* owner, Tile::Template* definition) { return owner->templates.Contains(definition); }

}  // namespace

Tile::Template* Open(TemplateOwner* owner) {
    if (!owner) return nullptr;
    auto found = Definitions().find(owner);
    if (found == Definitions().end()) return nullptr;
    if (Lists(owner, found->second)) return found->second;
    Definitions().erase(found);
    return nullptr;
}

void Begin(TemplateOwner* owner, Tile::Template* definition) {
    if (owner && definition) Definitions()[owner] = definition;
}

void End(TemplateOwner* owner) { Definitions().erase(owner); }

}  // namespace ZEL::Tiles::TemplateDefinitions
