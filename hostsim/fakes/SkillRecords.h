#pragma once
// Skill records as the simulated host keeps them in plugin files, in the host's
// layout: each subrecord its four type characters, a 16-bit data length, then
// its data. Saving a record appends each subrecord the host is asked to write to
// the file being saved; reading one hands the host's loader each subrecord's type
// in turn, its data then the current one that GetChunkData copies.
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/GameData.h"

namespace HostSim::SkillRecords {

using GameData::Subrecord;

std::vector<uint8_t> Encode(const std::vector<Subrecord>& subrecords);
// The subrecords, up to the first whose length runs past the end.
std::vector<Subrecord> Decode(const std::vector<uint8_t>& bytes);
// "XRID" from its little-endian word, and back.
std::string TypeName(uint32_t type);
uint32_t TypeOf(const char* name);

// The file being saved.
void Write(uint32_t type, const void* data, uint32_t size);
const std::vector<uint8_t>& Written();
void ClearWritten();

// The record the loader at 0x52E850 reads next.
void SetRecord(std::vector<uint8_t> bytes);
// The next subrecord's type, its data now the current; 0 at the end.
uint32_t TakeSubrecord();
const std::vector<uint8_t>& CurrentData();

}  // namespace HostSim::SkillRecords
