#pragma once
// The host's magic pop-up menu, created by the host's own function, with the
// state byte that showing and hiding move.
#include <cstddef>
#include <cstdint>

#include "host/GameAddresses.h"
#include "host/HostLayout.h"
#include "model/Menu.h"

class MagicPopupMenu : public Menu {
public:
    // Creates the menu when it does not exist.
    static void Create() { Host::MagicPopupMenu::Create(); }

    uint8_t unk28[0x30];
    // Showing moves every value but 0 to 1, hiding every value but 2 to 3; the
    // values' meaning is the host's.
    uint8_t state;  // +0x58
};
HOST_OFFSET(MagicPopupMenu, state, 0x58)
