/*
 * Forwards finding and creating a menu's named templates to the host's own functions.
 */
#include "model/TemplateOwner.h"

#include "host/GameAddresses.h"

Tile::Template* TemplateOwner::CreateTemplate(const char* name) { return Host::TemplateOwner::CreateTemplate(this, name); }

Tile::Template* TemplateOwner::FindTemplate(const char* name) { return Host::TemplateOwner::FindTemplate(this, name); }
