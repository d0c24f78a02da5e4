#include "model/TESObjectBOOK.h"

#include "host/GameAddresses.h"

void TESObjectBOOK::BaseCall(uint32_t first, uint32_t second) { Host::TESObjectBOOK::BaseCall(this, first, second); }
