#include "LocalMap.h"

#include "host/GameAddresses.h"
#include "model/LocalMap.h"
#include "model/MapMenu.h"
#include "model/Tile.h"
#include "model/TileDrawing.h"
#include "patch/HookSite.h"

namespace ZEL::Menus::LocalMap {
namespace {

constexpr uint32_t kMapMenuType = 1023;
constexpr uint32_t kLocalMapTileType = 901;
constexpr uint32_t kZoomTrait = 4050;
constexpr uint32_t kWindowSide = 3;

// The two places inside the host's redraw that fetch grid entries. These are
// the only patches of the program that do not stay: each lives for one redraw.
constexpr HookSite kGridSites[] = {{Host::MapMenu::GridEntryFirst}, {Host::MapMenu::GridEntrySecond}};

// The zoom in percent as a scale; no zoom, or a negative one (which as an
// unsigned percentage would blow the map up some 43 million times), is 1.0.
void SetRenderScale(Tile* tile) {
    if (!tile->hostData) return;
    const auto truncated = static_cast<int64_t>(tile->GetFloat(kZoomTrait));
    const auto zoom = static_cast<uint32_t>(truncated);
    const float scale = zoom == 0 || truncated < 0 ? 1.0f : static_cast<float>(static_cast<double>(zoom) / 100.0);
    static_cast<RenderObject*>(tile->hostData)->scale = scale;
}

}  // namespace

bool UpdateInTile(Tile* tile, int32_t mode) {
    auto* mapMenu = static_cast<MapMenu*>(Menu::GetByType(kMapMenuType));
    if (!mapMenu || !tile || tile->GetTypeID() != kLocalMapTileType) return false;

    Tile* const ownTile = mapMenu->localMapTile;
    mapMenu->localMapTile = tile;
    uint8_t& redrawSwitch = *Host::LocalMap::RedrawSwitch;
    const uint8_t oldSwitch = redrawSwitch;
    if (mode != -1) redrawSwitch = mode != 0 ? 1 : 0;
    uint32_t& gridSide = *Host::LocalMap::GridSide;
    const uint32_t oldSide = gridSide;

    for (HookSite site : kGridSites) site.WriteJump(reinterpret_cast<uint32_t>(&LocalMapGridHook));
    gridSide = kWindowSide;
    mapMenu->UpdateLocalMap();
    gridSide = oldSide;
    for (HookSite site : kGridSites) site.WriteCall(Host::LocalMapGrid::GetEntry.address);

    mapMenu->localMapTile = ownTile;
    redrawSwitch = oldSwitch;
    SetRenderScale(tile);
    return true;
}

}  // namespace ZEL::Menus::LocalMap

// Calls of the stub so far; the first nine of each eighteen come from the first
// site, the next nine from the second, as a redraw over a window of side 3 makes.
extern "C" {
uint32_t LocalMapGridHook_Counter = 0;
// Where the host goes on after each site's fetch.
__attribute__((used)) extern const uint32_t LocalMapGridHook_FirstNext = Host::MapMenu::GridEntryFirstNext;
__attribute__((used)) extern const uint32_t LocalMapGridHook_SecondNext = Host::MapMenu::GridEntrySecondNext;
}

// The entry the stub answers: the centred n-by-n window of a grid of the given
// side. A grid smaller than the window has no centre to offset to: its offset
// is 0 and each coordinate is held to the grid's last row and column, so the
// answer stays inside the grid (a grid without entries answers its base).
extern "C" __attribute__((used)) uint32_t __cdecl LocalMapGridHook_Entry(const LocalMapGrid* grid, int32_t a,
                                                                          int32_t b) {
    const uint32_t n = *Host::LocalMap::GridSide;
    const uint32_t side = grid->side;
    const uint32_t base = grid->base;
    uint32_t row = static_cast<uint32_t>(a);
    uint32_t column = static_cast<uint32_t>(b);
    if (side >= n) {
        const uint32_t offset = (side - n) >> 1;
        row += offset;
        column += offset;
    } else {
        if (side == 0) return base;
        if (row >= side) row = side - 1;
        if (column >= side) column = side - 1;
    }
    return base + (side * row + column) * 8;
}

// On entry: [esp] a, [esp+4] b, ECX the grid, no return address. Leaves ECX = b,
// EAX the entry, the two arguments removed, and every other register as found.
asm(R"(
    .intel_syntax noprefix
    .text
    .globl _LocalMapGridHook
_LocalMapGridHook:
    push edx
    mov edx, dword ptr [_LocalMapGridHook_SecondNext]
    inc dword ptr [_LocalMapGridHook_Counter]
    cmp dword ptr [_LocalMapGridHook_Counter], 9
    ja 1f
    mov edx, dword ptr [_LocalMapGridHook_FirstNext]
1:  cmp dword ptr [_LocalMapGridHook_Counter], 18
    jne 2f
    mov dword ptr [_LocalMapGridHook_Counter], 0
2:  push edx
    push dword ptr [esp + 12]
    push dword ptr [esp + 12]
    push ecx
    call _LocalMapGridHook_Entry
    add esp, 12
    pop edx
    mov ecx, [esp + 8]
    mov [esp + 8], edx
    pop edx
    add esp, 4
    ret
    .att_syntax prefix
)");
