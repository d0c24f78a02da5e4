#pragma once
// A data set of skills in a file of the game folder, loaded as the host loads
// plugin files: each form made anew and handed to the data handler's add-form
// routine, then the handler's linking; the host's clearing forgets them again.
//
// One directive a line (blank lines and lines beginning with ";" are skipped;
// numbers are hex, texts may be quoted):
//   file NAME [MASTER...]              a plugin file and the files it builds on
//   token FILE LOCALID NAME [GROUP]    a token of the other actor-value plugin (group 2.0: a skill)
//   skill FILE LOCALID EDITORID FIELD  a skill form whose actor-value field holds FIELD
//                                      (a token's id as the file writes it, relative to FILE);
//                                      FILE "-": a form with the built-in id LOCALID
//   marked CODE...                     short codes the other plugin's own table marks as used
//   book FILE LOCALID BYTE [FLAGS]     a book teaching the skill code BYTE, with the form flags
//                                      FLAGS; the host's loading of a book then checks its byte
//   npc FILE LOCALID BYTE LEVEL [FLAGS]  a trainer of the skill code BYTE up to LEVEL
//   xrdt FILE LOCALID DATA [LENGTH]    an "XRDT" subrecord in the record of the skill FILE LOCALID
//                                      (FILE "-": the data handler's built-in form of that id):
//                                      DATA's four bytes, cut or padded with zeros to LENGTH
//   xrid FILE LOCALID FORMID [LENGTH]  an "XRID" subrecord, FORMID as the file writes it
//   skilluse, class                    a skill's specialization and use values, the
//                                      player's class (hostsim/fakes/SkillUse.h)
// The skill records are read by the host's loader after the forms are added,
// before the linking.
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/GameDataLayout.h"

namespace HostSim::SkillData {

struct SkillForm {
    GameData::Layout::Skill* form;
    std::string editorID;
};

// Reads and loads the data set; a line it cannot read is reported ("[host]
// FILE(LINE): why") and skipped. False when the file cannot be opened.
bool Load(const std::string& path);
// The data handler's clearing, as the host runs it before it loads again.
void Clear();
// The host's reload of its forms (the flag byte its routine compares).
uint32_t Reload(uint8_t flag);
// The skill forms of the data set now loaded, in the file's order.
const std::vector<SkillForm>& Skills();
// Its books and NPCs, in the file's order.
const std::vector<GameData::Layout::Form*>& Teachers();
// Prints each of them with its actor-value field.
void Show();
// The host no longer knows the data set's forms (the data handler's clearing).
void ForgetForms();
// Nothing loaded (a fresh start of the simulated host).
void Reset();

}  // namespace HostSim::SkillData
