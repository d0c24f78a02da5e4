#pragma once
// A plugin file of the host's load order: the form ids relative to it, and the
// subrecords of the record being saved or read.
#include <cstdint>

class ModFile {
public:
    // Turns an id relative to the file into the loaded one, in place.
    static void ResolveFormID(uint32_t* formID, ModFile* file);
    // Writes a subrecord to the file being saved.
    static void WriteSubrecord(uint32_t type, const void* data, uint32_t size);

    // Copies the current subrecord's data.
    void GetChunkData(void* destination);
};
