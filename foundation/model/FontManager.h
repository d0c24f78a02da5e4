#pragma once
// The host's font manager, which holds the font slots.
#include "host/GameAddresses.h"

class FontManager {
public:
    static FontManager* GetSingleton() { return Host::FontManager::GetSingleton(); }
};
