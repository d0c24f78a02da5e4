#include "TileSysManager.h"

#include <new>

#include "host/HostConstants.h"
#include "model/Menu.h"
#include "model/Tile.h"
#include "model/TileValue.h"
#include "model/TileValueOperator.h"
#include "ports/MenuEvents.h"

namespace ZEL::TileSysManager {
namespace {

using Menus::MenuEventType;

// The module's own instance; its arrays let go of their storage at unload, not of the systems.
struct Manager {
    std::vector<TileSys*> systems;
    std::vector<TileSys*> pending;
};
Manager g_manager;

void Subscribe(MenuEventType event, Tile* tile) { PluginCore::Ports::RequestMenuHook(event, tile->GetMenu()); }

// A kind's system made on the tile: its menu's events subscribed, the text-edit kind
// only on a text tile, the tile's flag bit set and the system kept; also for the tiles a
// request reaches.
bool MakeSystem(Tile* tile, uint32_t kind) {
    if (!tile || kind < kFirstRequest || kind > kLastRequest) return false;
    TileSys* sys = nullptr;
    switch (kind) {
        case Scroll:
            Subscribe(Menus::OnScroll, tile);
            sys = new (std::nothrow) ScrollSys(tile);
            break;
        case FocusBox:
            Subscribe(Menus::OnMouseover, tile);
            sys = new (std::nothrow) FocusBoxSys(tile);
            break;
        case TextEdit:
            if (tile->GetTypeID() != TileType::Text) return false;  // nothing subscribed
            for (MenuEventType event : {Menus::OnClick, Menus::OnInput, Menus::Update}) Subscribe(event, tile);
            sys = TextEditSys::Create(tile);
            break;
        default:
            Subscribe(Menus::OnDrag, tile);
            sys = new (std::nothrow) DragSys(tile, static_cast<uint8_t>(kind - kFirstDragRequest));
            break;
    }
    if (!sys) return false;  // the subscription stays
    tile->ownFlags |= TileFlag::HasBehaviours;
    g_manager.systems.push_back(sys);
    return true;
}

TileSys* FirstMatch(const SysFilter& filter) {
    for (TileSys* sys : g_manager.systems)
        if (filter.Matches(sys)) return sys;
    return nullptr;
}

// A click starts, switches or ends the menu's text editing; the host and the
// scripts still see the click.
bool OnClick(SysFilter filter, Tile* clickedTile) {
    if (!clickedTile) return false;
    filter.kind = TextEdit;
    SysFilter onTile = filter;
    onTile.tile = clickedTile;
    onTile.flags = SysFilter::ChildOfTile;
    SysFilter edited = filter;
    edited.flags = SysFilter::Active;
    auto* clicked = static_cast<TextEditSys*>(FirstMatch(onTile));
    auto* current = static_cast<TextEditSys*>(FirstMatch(edited));
    if (!clicked) {
        if (current) current->SetActive(false);
    } else if (current && current != clicked) {
        current->SwitchTo(clicked);
    } else {
        clicked->SetActive(!clicked->active);
    }
    return false;
}

}  // namespace

std::vector<TileSys*>& Systems() { return g_manager.systems; }
std::vector<TileSys*>& Pending() { return g_manager.pending; }

bool SysFilter::Matches(const TileSys* sys) const {
    if (!sys) return false;
    if (kind && kind != sys->kind) return false;
    Tile* own = sys->tile;
    if (tile && tile != own && !((flags & ChildOfTile) && own && own->parent == tile)) return false;
    if (menu || menuType) {
        Menu* ofTile = own ? own->GetMenu() : nullptr;
        if (menu && menu != ofTile) return false;
        if (!menu && (!ofTile || ofTile->menuType != menuType)) return false;
    }
    if ((flags & Visible) && !Tile::IsVisible(own)) return false;
    if ((flags & PassesTarget) && !(own && own->PassesTrait4041())) return false;
    if ((flags & Active) && !sys->active) return false;
    return true;
}

bool CreateSys(Tile* tile, uint32_t kind) { return MakeSystem(tile, kind); }

bool AddValueSys(Tile* tile, uint32_t kind, uint32_t trait) {
    auto* request = new (std::nothrow) ValueSys(tile, trait, kind);
    if (!request) return false;
    if (tile) tile->ownFlags |= TileFlag::HasBehaviours;
    g_manager.pending.push_back(request);
    return true;
}

bool ValueSys::ConvertValueSys() {
    Tile::Value* value = tile ? tile->GetValue(trait) : nullptr;
    if (!value) return false;
    // The host's readers of the value, each naming an operator node of a reading value's chain.
    const Tile::Value::Reader* first = value->readers;
    for (const Tile::Value::Reader* record = first ? first->next : nullptr; record; record = record->next) {
        Tile::Value::Operator* node = record->node;
        if (!node) break;
        Tile::Value* owner = node->GetOwnerValue();
        if (owner && owner->traitID == TileTrait::ClickID && owner->owner) MakeSystem(owner->owner, requestedKind);
    }
    return true;
}

void ProcessPendingSystems() {
    // Requests made while converting wait for the next application.
    std::vector<TileSys*> pending;
    pending.swap(g_manager.pending);
    for (TileSys* sys : pending) {
        if (sys->kind == Value) static_cast<ValueSys*>(sys)->ConvertValueSys();
        delete sys;
    }
}

void RemoveSystemsForTile(Tile* tile, std::vector<TileSys*>& systems) {
    const SysFilter filter{.tile = tile};
    size_t kept = 0;
    for (TileSys* sys : systems) {
        if (sys->tile == tile && filter.Matches(sys))
            delete sys;
        else
            systems[kept++] = sys;
    }
    systems.resize(kept);
}

void RemoveTile(Tile* tile) {
    RemoveSystemsForTile(tile, g_manager.systems);
    RemoveSystemsForTile(tile, g_manager.pending);
}

bool HandleEvent(Menus::MenuEventType event, Menus::MenuInfo* info, const uint32_t* params) {
    if (!info) return false;
    // A menu row that has not seen its menu open yet would match every menu's
    // systems: then the system's tile must at least be in a menu of this type.
    SysFilter filter{.menu = info->lastOpened, .menuType = info->lastOpened ? 0 : info->type};
    switch (event) {
        case Menus::OnMouseover: {
            filter.kind = FocusBox;
            auto* sys = static_cast<FocusBoxSys*>(FirstMatch(filter));
            return sys && (sys->OnMouseover(params ? reinterpret_cast<Tile*>(params[1]) : nullptr), true);
        }
        case Menus::OnScroll: {
            filter.kind = Scroll;
            filter.flags = SysFilter::Visible | SysFilter::PassesTarget;
            auto* sys = static_cast<ScrollSys*>(FirstMatch(filter));
            return sys && (sys->OnScroll(), true);
        }
        case Menus::OnDrag: {
            filter.kind = Drag;
            filter.tile = params ? reinterpret_cast<Tile*>(params[1]) : nullptr;
            if (!filter.tile) return false;
            auto* sys = static_cast<DragSys*>(FirstMatch(filter));
            return sys && (sys->OnDrag(), true);
        }
        case Menus::OnClick:
            return OnClick(filter, params ? reinterpret_cast<Tile*>(params[1]) : nullptr);
        case Menus::OnInput: {
            filter.kind = TextEdit;
            filter.flags = SysFilter::Active;
            auto* sys = static_cast<TextEditSys*>(FirstMatch(filter));
            return sys && sys->OnInput(params ? params[0] : 0);
        }
        case Menus::Update: {
            // Matched also with an inactive box: the menu's own update waits while a field is edited.
            filter.kind = TextEdit;
            filter.flags = SysFilter::Active;
            auto* sys = static_cast<TextEditSys*>(FirstMatch(filter));
            return sys && (sys->OnUpdate(), true);
        }
        default:
            return false;
    }
}

}  // namespace ZEL::TileSysManager
