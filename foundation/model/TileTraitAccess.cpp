// A tile's values by trait name, as texts, and handed to another tile.
#include "model/Tile.h"
#include "model/TileValue.h"

Tile::Value* Tile::GetValueByTraitName(const char* name) { return GetValue(TraitNameToID(name)); }

Tile::Value* Tile::GetOrCreateValueByUserTraitName(const char* name) {
    return GetOrCreateValue(GetOrAddUserTraitID(name, -1));
}

const char* Tile::GetStringOrEmpty(uint32_t traitID) {
    Value* value = GetValue(traitID);
    if (!value || value->numeric || value->placeholder || !value->text.c_str()) return "";
    return value->text.c_str();
}

uint32_t Tile::MoveValuesTo(Tile* dest) {
    uint32_t moved = 0;
    for (auto* node = values.Head(); node; node = node->next) {
        Value* value = node->data;
        dest->values.AddTail(value);  // the node comes from dest's own list
        if (value) value->owner = dest;
        ++moved;
    }
    values.RemoveAll();
    return moved;
}
