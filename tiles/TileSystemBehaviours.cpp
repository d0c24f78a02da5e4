// What the scroll, drag and focus-box systems do when their event arrives.
#include <cmath>

#include "TileSystems.h"
#include "host/HostConstants.h"
#include "model/Tile.h"
#include "model/TileValue.h"
#include "model/UIManager.h"

namespace ZEL::TileSysManager {
namespace {

namespace Trait {
constexpr uint32_t ScrollOutput = 4019;
constexpr uint32_t DragStep = 4022, DragOutput = 4023, DragOffset = 4024;
constexpr uint32_t DragStepX = 4025, DragStepY = 4026, DragColumn = 4027, DragRow = 4028;
constexpr uint32_t DragOffsetX = 4029, DragOffsetY = 4030;
constexpr uint32_t BoxDepth = 4029;  // the focus box's depth below its parent
constexpr uint32_t FocusMargin = 4064;
}  // namespace Trait

constexpr float kWheelStep = -120.0f;
constexpr float kDragMark = -1000000.0f;  // written first, so that every step is a change

// Three writes, so that the tile's operators see each drag step as a change.
void WriteDragIndex(Tile* tile, uint32_t trait, float index) {
    tile->SetFloat(trait, kDragMark);
    tile->SetFloat(trait, index);
    tile->SetFloat(trait, 0.0f);
}

// The cell index along one axis; none for a step of 0 or an index outside 32 bits.
bool CellIndex(float distance, float step, float* index) {
    if (step == 0.0f) return false;
    const double q = static_cast<double>(distance) / step;
    if (!std::isfinite(q) || q <= -2147483649.0 || q >= 2147483648.0) return false;
    *index = static_cast<float>(static_cast<int32_t>(q));
    return true;
}

}  // namespace

bool ScrollSys::OnScroll() {
    UIManager* ui = UIManager::GetSingleton();
    tile->SetFloat(Trait::ScrollOutput, (ui ? ui->wheelDelta : 0.0f) / kWheelStep);
    tile->SetFloat(Trait::ScrollOutput, 0.0f);
    return true;
}

bool DragSys::OnDrag() {
    UIManager* ui = UIManager::GetSingleton();
    const float cx = ui ? ui->cursorX : 0.0f, cy = ui ? ui->cursorY : 0.0f;
    float px = 0.0f, py = 0.0f;  // a tile without a parent measures from 0
    if (tile->parent) tile->parent->GetLocus(&px, &py, nullptr, nullptr);
    float w = 0.0f, h = 0.0f;
    UIManager::GetUISize(&w, &h);
    const bool rect = axis == 0;
    const float stepX = tile->GetFloat(rect ? Trait::DragStepX : Trait::DragStep);
    const float stepY = tile->GetFloat(rect ? Trait::DragStepY : Trait::DragStep);
    const float offsetX = tile->GetFloat(rect ? Trait::DragOffsetX : Trait::DragOffset);
    const float offsetY = tile->GetFloat(rect ? Trait::DragOffsetY : Trait::DragOffset);
    float column = 0.0f, row = 0.0f;
    const bool hasColumn = CellIndex((cx + w * 0.5f) - (px + offsetX), stepX, &column);
    const bool hasRow = CellIndex((h - (h * 0.5f + cy)) - (py + offsetY), stepY, &row);
    switch (axis) {
        case 0:
            if (hasColumn) WriteDragIndex(tile, Trait::DragColumn, column);
            if (hasRow) WriteDragIndex(tile, Trait::DragRow, row);
            break;
        case 1:
            if (hasColumn) WriteDragIndex(tile, Trait::DragOutput, column);
            break;
        default:
            if (hasRow) WriteDragIndex(tile, Trait::DragOutput, row);
            break;
    }
    return true;
}

bool FocusBoxSys::OnMouseover(Tile* hovered) {
    Tile* focus = nullptr;
    if (!hovered || !hovered->FindFocusedAncestor(&focus)) {
        tile->SetFloat(TileTrait::Visible, 1.0f);
        return true;
    }
    const float size43 = focus->GetFloat(TileTrait::Width), size42 = focus->GetFloat(TileTrait::Height);
    const float s = focus->GetFloat(TileTrait::FocusSize), m = focus->GetFloat(Trait::FocusMargin);
    float lx = 0.0f, ly = 0.0f, ldepth = 0.0f;
    focus->GetLocus(&lx, &ly, &ldepth, nullptr);
    // The box sits half a step in front of its parent; a box without a parent gets no such operator.
    if (!tile->GetValue(Trait::BoxDepth) && tile->parent) {
        Tile::Value* depth = tile->GetOrCreateValue(Trait::BoxDepth);
        depth->AddRefOperator(tile->parent, TileTrait::Depth, TileOperator::Copy);
        depth->AddFloatOperator(0.5f, TileOperator::Add);
    }
    const float d = tile->GetFloat(Trait::BoxDepth);
    tile->SetFloat(TileTrait::X, lx - m - s * 0.5f);
    tile->SetFloat(TileTrait::Y, ly - m - s * 0.5f);
    tile->SetFloat(TileTrait::Width, s + size43);
    tile->SetFloat(TileTrait::Height, s + size42);
    tile->SetFloat(TileTrait::Depth, ldepth - d);
    tile->SetFloat(TileTrait::Visible, 2.0f);
    return true;
}

}  // namespace ZEL::TileSysManager
