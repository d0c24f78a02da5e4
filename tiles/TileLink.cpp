#include "TileLink.h"

#include <new>

#include "host/GameAddresses.h"
#include "host/HostHeap.h"
#include "model/Menu.h"
#include "model/TilePaths.h"
#include "model/TileValue.h"
#include "model/UIManager.h"

// Where slot 1 goes on: the host's own tile initialisation, read by the slot's jump.
extern "C" const uint32_t TileLink_HostInit = Host::Tile::Init.address;

namespace ZEL {
namespace {

constexpr const char* kMainLinkName = "MainLink";

// Slot 1: nothing but the jump, so the host's initialisation gets ECX, the
// return address and the three arguments exactly as the caller left them.
__attribute__((naked)) void __thiscall InitSlot(Tile*, Tile*, const char*, uint32_t) {
    asm("jmp *_TileLink_HostInit");
}
uint32_t __thiscall NullSlot2(Tile*) { return 0; }
uint32_t __thiscall TypeIDSlot(Tile*) { return TileType::Link; }
const char* __thiscall TypeNameSlot(Tile*) { return "LINK"; }
uint32_t __thiscall NullSlot5(Tile*, uint32_t, uint32_t, uint32_t) { return 0; }
void __thiscall EmptySlot6(Tile*) {}

// Every value of the link starts again from nothing and, where the source has
// the trait, becomes a copy of the source's value.
void Repoint(Tile* link, Tile* source) {
    for (auto* node = link->values.Head(); node && node->data; node = node->next) {
        Tile::Value* value = node->data;
        value->Clear(true);
        const uint32_t trait = value->traitID;
        if (source && source->GetValue(trait)) value->AddRefOperator(source, trait, TileOperator::Copy);
    }
}

// The tile a child link follows: the highest ancestor of the target that passes
// trait 4041 below the ancestor bearing the link's name; the target itself when
// none passes.
Tile* SourceFor(const Tile* childLink, Tile* target) {
    Tile* source = target;
    for (Tile* tile = target ? target->parent : nullptr; tile; tile = tile->parent) {
        if (tile->name.EqualsStringCI(childLink->name)) break;
        if (tile->PassesTrait4041()) source = tile;
    }
    return source;
}

TileLink* MainLinkOf(Menu* menu) { return TileLink::GetMenuLink(menu->GetTypeID(), ""); }

}  // namespace

const Tile::Vtable TileLink::kVtable = {&Tile::DeletingDestructor<TileLink>, &InitSlot,   &NullSlot2, &TypeIDSlot,
                                        &TypeNameSlot,                       &NullSlot5, &EmptySlot6};

TileLink* TileLink::mainLinks[MenuType::Last - MenuType::First + 1] = {};

TileLink* TileLink::Create() {
    void* memory = HostHeap::Allocate(sizeof(TileLink));
    return memory ? ::new (memory) TileLink : nullptr;
}

TileLink* TileLink::GetMenuLink(uint32_t menuType, const char* name) {
    if (menuType < MenuType::First || menuType > MenuType::Last) return nullptr;
    TileLink*& main = mainLinks[menuType - MenuType::First];
    if (!main) {
        TileLink* link = Create();
        if (!link) return nullptr;
        link->vtable->init(link, nullptr, kMainLinkName, 0);
        main = link;
    }
    if (!name || !*name) return main;
    if (Tile* child = Utilities::FindChildByName(main, name)) return static_cast<TileLink*>(child);
    // A failed allocation leaves the main link as it was: the next use tries again.
    TileLink* child = Create();
    if (!child) return nullptr;
    child->LinkToParent(main, 0);
    child->vtable->init(child, main, name, 0);
    return child;
}

bool TileLink::SetTarget(Tile* newTarget) {
    if (target == newTarget) return false;
    target = newTarget;
    Repoint(this, newTarget);
    // Child links keep their own target field; only their values move.
    for (auto* node = children.Head(); node; node = node->next)
        if (Tile* child = node->data) Repoint(child, SourceFor(child, newTarget));
    return true;
}

void TileLink::OnActiveTileChanged(Tile* newActive) {
    Menu* newMenu = newActive ? newActive->GetMenu() : nullptr;
    UIManager* ui = UIManager::GetSingleton();
    if (!ui) return;
    Tile* old = ui->activeTile ? ui->activeTile : ui->activeTileAlt;
    Menu* oldMenu = ui->activeMenu;
    if (old == newActive) return;
    if (oldMenu && old) {
        if (TileLink* link = MainLinkOf(oldMenu)) link->SetTarget(newMenu == oldMenu ? newActive : nullptr);
    }
    if (newMenu && newActive && newMenu != oldMenu) {
        if (TileLink* link = MainLinkOf(newMenu)) link->SetTarget(newActive);
    }
}

}  // namespace ZEL
