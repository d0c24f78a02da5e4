#pragma once
// A form of the other actor-value plugin in the editor: its form id is the actor
// value, its group says what kind of value it is (at its own offset in the editor).
#include <cstddef>
#include <cstdint>

#include "host/GameDataConstants.h"
#include "host/HostLayout.h"
#include "model/TESForm.h"

struct ActorValueToken : TESForm {
    static constexpr float kSkillGroup = 2.0f;

    // The form is such a token: its type, and both of the plugin's flag bits.
    static bool Is(const TESForm* form) {
        return form && form->typeID == FormType::ActorValueToken &&
               (form->flags & FormFlag::ActorValueToken) == FormFlag::ActorValueToken;
    }

    uint8_t pad10[0xA8];
    float group;  // +0xB8
};
HOST_OFFSET(ActorValueToken, group, 0xB8)
