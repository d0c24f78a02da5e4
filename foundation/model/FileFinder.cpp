/*
 * Asks the host's single file finder, through its second virtual slot, whether a path exists.
 */
#include "model/FileFinder.h"

#include "host/GameAddresses.h"

bool FileFinder::Exists(const char* path) {
    FileFinder* finder = *Host::FileFinder::Instance;
    return finder && finder->vtable->exists(finder, path, 0, 0, -1) != 0;
}
