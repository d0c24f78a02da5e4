/*
 * Forwards the font manager lookup to the host's own singleton accessor.
 */
#include "model/FontManager.h"

#include "host/GameAddresses.h"

FontManager* FontManager::GetSingleton() { return Host::FontManager::GetSingleton(); }
