#pragma once
// The host's stats menu (type 1003): the skills page, its list pane and scroll
// bar, and the items of the 21 built-in skills.
#include <cstddef>
#include <cstdint>

#include "host/GameDataConstants.h"
#include "host/HostLayout.h"
#include "model/Menu.h"

class StatsMenu : public Menu {
public:
    // The built-in skill's item slot, or null for any other value.
    Tile** SkillItemSlot(uint32_t actorValue) {
        if (actorValue < ActorValueCode::FirstSkill || actorValue > ActorValueCode::LastSkill) return nullptr;
        return &skillItems[actorValue - ActorValueCode::FirstSkill];
    }

    uint8_t unk28[0x08];
    Tile* skillsPage;  // +0x30 "stat_p3": the counts in user3 and user5
    uint8_t unk34[0x08];
    Tile* skillPane;   // +0x3C "stat_p3_window_pane": the items' parent
    Tile* scrollBar;   // +0x40 "stat_p3_scroll_bar"
    uint8_t unk44[0x1C];
    Tile* skillItems[ActorValueCode::SkillCount];  // +0x60 index actor value - 12
};
HOST_OFFSET(StatsMenu, skillsPage, 0x30)
HOST_OFFSET(StatsMenu, skillPane, 0x3C)
HOST_OFFSET(StatsMenu, scrollBar, 0x40)
HOST_OFFSET(StatsMenu, skillItems, 0x60)
static_assert(sizeof(StatsMenu) == 0x60 + 4 * 21);
