#pragma once
// The simulated editor's forms in the editor's layout: the data handler with its
// 21 built-in skill forms, books, NPCs and the other plugin's tokens, each of a
// plugin file. Files, ids, lookups and the resolution of file-relative ids are
// the simulator's one registry (fakes/GameData.h), which reads only what both
// hosts' forms share (type, flags, id); the editor's own functions of the forms
// (LookupFormByID, ResolveFormID, TESForm_GetFile, IsBuiltinFormID) are its fakes.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/EditorLayout.h"
#include "fakes/GameDataLayout.h"

namespace HostSim::Editor::Forms {

constexpr uint32_t kFromActiveFile = 0x02;  // the flag of the active file's forms

// The forms made since the last Reset, in the order made, with their files.
struct Made {
    Layout::Form* form;
    std::string file;  // "" for a built-in form
    bool fromDataSet;  // forgotten when the editor clears its data
};

Layout::DataHandler& Handler();

// New forms of a file ("-": a form with the built-in id `localId`), registered and
// given the active file's flag when theirs is the active file.
Layout::Skill* NewSkill(const std::string& file, uint32_t localId, const std::string& editorID, bool fromDataSet);
Layout::Book* NewBook(const std::string& file, uint32_t localId, const std::string& editorID, uint8_t skill,
                      bool fromDataSet = false);
Layout::NPC* NewNPC(const std::string& file, uint32_t localId, const std::string& editorID, uint8_t trainingSkill,
                    uint8_t trainingLevel, bool fromDataSet = false);
Layout::Token* NewToken(const std::string& file, uint32_t localId, const std::string& name, float group,
                        bool fromDataSet);

const std::vector<Made>& All();
// Whether the object is a form the editor made: what a member function of a form
// finds in ECX, or a function that takes a form is given. Anything else is a
// problem of the caller's.
bool Knows(const void* object, const char* function);
// The table of forms that are neither skills nor books (its editor-ID getter at +0xC8).
void* const* FormTable();
// The tokens in the order made; their names.
std::vector<Layout::Token*> Tokens();
const char* TokenName(uint32_t actorValue);

// The active file: its forms, those made later too, carry kFromActiveFile.
void SetActiveFile(const std::string& name);
const std::string& ActiveFile();

// The editor no longer knows the data set's forms.
void ForgetDataSet();
// A fresh start: Oblivion.esm (the built-in skills, a book teaching Block, an NPC
// training Blade up to 50) and "Extra Values.esp" (the other plugin's tokens
// Smithing and Cooking), no active file.
void Reset();

// The form as the registry takes it: both hosts begin their forms alike.
inline GameData::Layout::Form* Shared(Layout::Form* form) { return reinterpret_cast<GameData::Layout::Form*>(form); }

}  // namespace HostSim::Editor::Forms
