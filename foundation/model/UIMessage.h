#pragma once
// The host's message shown on the HUD, as the message-duration fix writes it.
#include <cstddef>
#include <cstdint>

struct UIMessage {
    uint8_t unk00[8];
    float duration;  // +0x08 seconds it stays
};
static_assert(offsetof(UIMessage, duration) == 0x08);
