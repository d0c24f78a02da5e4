#pragma once
// Plugin-file records as the simulated editor reads and writes them: the record
// a file is being read from (its subrecords in order, the current one's data
// copied whole by GetChunkData), and the record being saved (what WriteSubrecord
// and the book's data call wrote, until the form's final save step).
#include <cstdint>
#include <vector>

#include "editor/EditorLayout.h"
#include "fakes/GameData.h"

namespace HostSim::Editor::Records {

using GameData::Subrecord;

// A subrecord type from its four letters ("EDID").
constexpr uint32_t Chunk(const char (&name)[5]) {
    return static_cast<uint32_t>(static_cast<uint8_t>(name[0])) | static_cast<uint32_t>(static_cast<uint8_t>(name[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(name[2])) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(name[3])) << 24;
}

// The subrecords `file` is read from next, in order.
void SetRecord(const GameData::Layout::ModFile* file, const std::vector<Subrecord>& record);

// A record's save begins: what is written from now on is its own.
void BeginSave();
const std::vector<Subrecord>& Saved();
// Whether the form's final save step ran since BeginSave.
bool SaveFinished();

// A skill form's record as the editor writes it and reads it back: EDID, INDX,
// DESC, ICON, DATA (attribute, specialization, the two use values), then the
// perk texts ANAM, JNAM, ENAM and MNAM.
std::vector<Subrecord> SkillRecord(const Layout::Skill* skill);

void Reset();

}  // namespace HostSim::Editor::Records
