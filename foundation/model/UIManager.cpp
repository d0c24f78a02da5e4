/*
 * Forwards the manager's static queries and cursor image to host functions, and reads the cursor
 * tile, the action records and the cursor position from the manager's own fields. GetCursorPos
 * turns the cursor's centred UI coordinates into a fraction of the screen, then scales it by the
 * mode.
 */
#include "model/UIManager.h"

#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "model/ActionRecord.h"
#include "model/Tile.h"

UIManager* UIManager::GetSingleton() { return Host::UIManager::GetSingleton(false, true); }

bool UIManager::IsMenuMode() { return Host::UIManager::IsMenuMode(); }

float UIManager::GetUIWidth() { return Host::UIManager::GetUIWidth(); }

float UIManager::GetUIHeight() { return Host::UIManager::GetUIHeight(); }

bool UIManager::GetUISize(float* width, float* height) {
    // With no output pointer at all there is nothing to fill, so false.
    if (!width && !height) return false;
    if (!width) {
        *height = GetUIHeight();
        return true;
    }
    // Both pointers are set here; one pointer given twice would have its width overwritten by the
    // height.
    if (width == height) return false;
    *width = GetUIWidth();
    if (height) *height = GetUIHeight();
    return true;
}

void UIManager::SetCursorImage(const char* path) { Host::UIManager::SetCursorImage(this, path); }

// Null when the manager has no cursor tile.
const char* UIManager::GetCursorImage() { return cursor ? cursor->GetString(TileTrait::FileName) : nullptr; }

ActionRecord* UIManager::FindActionRecord(TileAction* action) {
    if (!action) return nullptr;
    // The records form a list linked by next; the first record whose action matches is returned.
    for (ActionRecord* record = actions; record; record = record->next)
        if (record->action == action) return record;
    return nullptr;
}

float UIManager::GetCursorPos(int axis, int mode) {
    const uint32_t screenW = *Host::Screen::Width;
    const uint32_t screenH = *Host::Screen::Height;
    const float uiW = GetUIWidth();
    const float uiH = GetUIHeight();
    float fraction, screen, ui;
    if (axis == 'X') {
        // cursorX counts from the centre, offset by 2: cursorX 48 with uiW 100 gives 50 / 100 +
        // 0.5 = 1.0, the right edge.
        fraction = (cursorX + 2.0f) / uiW + 0.5f;
        screen = static_cast<float>(screenW);
        ui = uiW;
    } else if (axis == 'Y') {
        // UI Y grows upward while the fraction grows downward, so it is subtracted: cursorY 1
        // gives 0.5, the middle.
        fraction = 0.5f - (cursorY - 1.0f) / uiH;
        screen = static_cast<float>(screenH);
        ui = uiH;
    } else {
        return -1.0f;
    }
    switch (mode) {
        case 0: return fraction;
        case 1: return fraction * screen;
        case 2: return fraction * ui;
        default: return -1.0f;
    }
}
