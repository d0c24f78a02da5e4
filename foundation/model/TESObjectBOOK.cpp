#include "model/TESObjectBOOK.h"

#include "host/GameAddresses.h"

uint32_t TESObjectBOOK::BaseCall(uint32_t first, uint32_t second) {
    return Host::TESObjectBOOK::BaseCall(this, first, second);
}
