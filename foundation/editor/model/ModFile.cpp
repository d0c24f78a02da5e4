// The editor's plugin files: the same view as the game's (model/ModFile.h), the editor's functions behind it.
#include "model/ModFile.h"

#include "host/EditorAddresses.h"

void ModFile::ResolveFormID(uint32_t* formID, ModFile* file) { EditorHost::ResolveFormID(formID, file); }

void ModFile::WriteSubrecord(uint32_t type, const void* data, uint32_t size) {
    EditorHost::WriteSubrecord(type, data, size);
}

void ModFile::GetChunkData(void* destination) { EditorHost::GetChunkData(this, destination); }
