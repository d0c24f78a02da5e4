#pragma once
// A form of the other actor-value plugin that stands for one of its actor values:
// its form id is the actor value, its group says what kind of value it is.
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

    uint8_t pad10[0x5C];
    float group;  // +0x6C (the editor's layout differs)
};
HOST_OFFSET(ActorValueToken, group, 0x6C)
