// What a text field does: its box made on the host heap, editing started and
// ended by clicks and the ending key, the keys and the host's update step shown
// in the tile's string while the field is edited.
#include <cmath>
#include <new>

#include "TileSystems.h"
#include "host/HostConstants.h"
#include "host/HostHeap.h"
#include "model/TextEditBox.h"
#include "model/Tile.h"
#include "model/TileValue.h"

namespace ZEL::TileSysManager {
namespace {

namespace Trait {
constexpr uint32_t EditedText = TileTrait::User0;  // 4014
constexpr uint32_t EmptyText = 4015;               // shown when the edited text is empty
constexpr uint32_t Setting = 4051;                 // copied into the box's word +0x14
}  // namespace Trait

// Toward zero; a value no 32-bit integer holds (NaN included) gives 0.
int32_t Truncated(float value) {
    if (!std::isfinite(value) || value <= -2147483649.0f || value >= 2147483648.0f) return 0;
    return static_cast<int32_t>(value);
}

void ShowDisplay(Tile* tile, TextEditBox* box) {
    const char* display = box->BuildDisplayText();
    tile->SetString(TileTrait::String, display ? display : "");
}

}  // namespace

TextEditSys::TextEditSys(Tile* tile, TextEditBox* box) : TileSys(tile, TextEdit), box(box) {
    box->kind = TextEditBox::kTileBox;
    box->tile = nullptr;
    box->tileSetting = Truncated(tile->GetFloat(Trait::Setting));
    box->tile = tile;
}

TextEditSys::~TextEditSys() { delete box; }

TextEditSys* TextEditSys::Create(Tile* tile) {
    void* block = HostHeap::Allocate(sizeof(TextEditBox));
    if (!block) return nullptr;
    auto* box = ::new (block) TextEditBox();
    auto* sys = new (std::nothrow) TextEditSys(tile, box);
    if (!sys) delete box;
    return sys;
}

bool TextEditSys::SetActive(bool on) {
    if ((active != 0) == on) return false;
    if (on) box->SetText(box->GetString(2));
    box->SetActive(on);
    active = on ? 1 : 0;
    if (on) return true;
    // The edited text goes back to the tile, and its trait 4014 follows it from now on.
    tile->SetString(TileTrait::String, box->GetString(0));
    Tile::Value* edited = tile->GetOrCreateValue(Trait::EditedText);
    edited->ClearOperators();
    edited->AddRefOperator(tile, TileTrait::String, TileOperator::Copy);
    if (box->text.GetLength() == 0)
        if (Tile::Value* shown = tile->GetValue(TileTrait::String)) shown->StoreString(box->GetString(3));
    return true;
}

bool TextEditSys::SwitchTo(TextEditSys* other) {
    SetActive(false);
    if (other->active != 1) other->SetActive(true);
    return true;
}

bool TextEditSys::OnInput(uint32_t key) {
    if (!box || !box->active) return true;
    if (key)
        box->HandleKey(key);
    else
        box->Update();
    ShowDisplay(tile, box);
    if (key == TextEditBox::kDone) SetActive(false);
    return true;
}

void TextEditSys::OnUpdate() {
    if (!box || !box->active) return;
    box->Update();
    ShowDisplay(tile, box);
}

}  // namespace ZEL::TileSysManager
