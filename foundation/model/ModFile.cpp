/*
 * Passes form-id resolution, subrecord writing and chunk reading straight to the host's own
 * plugin-file functions.
 */
#include "model/ModFile.h"

#include "host/GameAddresses.h"

void ModFile::ResolveFormID(uint32_t* formID, ModFile* file) { Host::ModFile::ResolveFormID(formID, file); }

void ModFile::WriteSubrecord(uint32_t type, const void* data, uint32_t size) {
    Host::ModFile::WriteSubrecord(type, data, size);
}

void ModFile::GetChunkData(void* destination) { Host::ModFile::GetChunkData(this, destination); }
