/*
 * Fakes the editor's plugin-file reading and writing. Tests give a ModFile its subrecords through
 * SetRecord. NextSubrecord then moves a per-file cursor, and GetChunkData and the skill readers
 * act on the subrecord it last returned. Saving writes into one shared list: BeginSave empties it,
 * WriteSubrecord appends to it, and FinishSave marks the record done. Texts read into forms are
 * copied into g_texts so the form's pointers stay valid until Reset.
 */
#include "editor/EditorRecords.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "editor/EditorForms.h"
#include "fakes/GameDataInternals.h"

namespace Layout = HostSim::Editor::Layout;
using HostSim::Editor::Records::Chunk;
using HostSim::Editor::Records::Subrecord;
using HostSim::GameData::Problem;
using HostSim::GameData::Record;
using HostSim::GameData::Word;
using ModFile = HostSim::GameData::Layout::ModFile;

namespace HostSim::Editor::Records {
namespace {

// next counts the subrecords handed out so far. A value of 0 means none has been handed out and
// there is no current subrecord.
struct Reading {
    std::vector<Subrecord> record;
    size_t next = 0;  // the current one is next - 1
};
// Keyed by file pointer. NextSubrecord creates an empty entry for a file that never got a record,
// and that entry returns 0 at once.
std::map<const ModFile*, Reading> g_reading;
std::vector<Subrecord> g_saved;
bool g_finished = false;
// Each string is heap-held, so its c_str stays at a fixed address while the vector grows.
std::vector<std::unique_ptr<std::string>> g_texts;

template <typename T>
void Append(std::vector<uint8_t>& data, const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    data.insert(data.end(), bytes, bytes + sizeof value);
}
// A null text becomes "". The data keeps the terminator, so "abc" gives 4 bytes.
Subrecord Text(uint32_t type, const char* text) {
    const char* value = text ? text : "";
    return {type, std::vector<uint8_t>(value, value + std::strlen(value) + 1)};
}

// The current subrecord of a file being read, or null.
const Subrecord* Current(const ModFile* file) {
    auto found = g_reading.find(file);
    if (found == g_reading.end() || found->second.next == 0) return nullptr;
    return &found->second.record[found->second.next - 1];
}

// Copies the bytes, then cuts the string at its first NUL, dropping the terminator and anything
// after it. Data with no NUL is kept whole.
const char* KeepText(const Subrecord& subrecord) {
    g_texts.push_back(std::make_unique<std::string>(subrecord.data.begin(), subrecord.data.end()));
    g_texts.back()->resize(std::strlen(g_texts.back()->c_str()));
    return g_texts.back()->c_str();
}

}  // namespace

// Replaces any earlier record for the file and restarts its cursor at the first subrecord.
void SetRecord(const ModFile* file, const std::vector<Subrecord>& record) { g_reading[file] = {record, 0}; }

void BeginSave() {
    g_saved.clear();
    g_finished = false;
}
const std::vector<Subrecord>& Saved() { return g_saved; }
bool SaveFinished() { return g_finished; }

// Fields are copied as their in-memory bytes: INDX has 4 bytes and DATA has 16 (two words, then
// two floats).
std::vector<Subrecord> SkillRecord(const Layout::Skill* skill) {
    std::vector<Subrecord> record = {Text(Chunk("EDID"), skill->form.editorID)};
    Subrecord index{Chunk("INDX"), {}};
    Append(index.data, skill->actorValue);
    record.push_back(index);
    record.push_back(Text(Chunk("DESC"), skill->description));
    record.push_back(Text(Chunk("ICON"), skill->iconPath));
    Subrecord data{Chunk("DATA"), {}};
    Append(data.data, skill->attribute);
    Append(data.data, skill->specialization);
    Append(data.data, skill->useValues[0]);
    Append(data.data, skill->useValues[1]);
    record.push_back(data);
    const uint32_t perks[4] = {Chunk("ANAM"), Chunk("JNAM"), Chunk("ENAM"), Chunk("MNAM")};
    // A null perk text is written as a single NUL byte.
    for (int i = 0; i < 4; ++i) record.push_back(Text(perks[i], skill->perks[i].text));
    return record;
}

void Reset() {
    g_reading.clear();
    g_saved.clear();
    g_finished = false;
    g_texts.clear();
}

}  // namespace HostSim::Editor::Records

using namespace HostSim::Editor::Records;

extern "C" {

void __cdecl EditorFake_WriteSubrecord(uint32_t type, const void* data, uint32_t size) {
    Record("WriteSubrecord", nullptr, {type, Word(data), size});
    const auto* bytes = static_cast<const uint8_t*>(data);
    // Null data gives an empty subrecord, whatever size was passed.
    g_saved.push_back({type, std::vector<uint8_t>(bytes, bytes + (bytes ? size : 0))});
}

void __thiscall EditorFake_TESForm_FinishSave(Layout::Form* form) {
    Record("TESForm::FinishSave", form, {});
    HostSim::Editor::Forms::Knows(form, "TESForm_FinishSave");
    g_finished = true;
}

// The whole of the current subrecord: the editor's callers give room enough.
void __thiscall EditorFake_GetChunkData(ModFile* file, void* destination) {
    Record("ModFile::GetChunkData", file, {Word(destination)});
    const Subrecord* current = Current(file);
    if (!current) {
        Problem("GetChunkData on a file with no current subrecord");
        return;
    }
    // Copies exactly the subrecord's size. An empty subrecord writes nothing to the destination.
    if (!current->data.empty()) std::memcpy(destination, current->data.data(), current->data.size());
}

// The editor's reader of a record: the next subrecord's type, 0 at the end.
uint32_t __cdecl EditorFake_ModFile_NextSubrecord(ModFile* file) {
    Reading& reading = g_reading[file];
    // Past the end, every call returns 0 and the cursor stays where it is.
    if (reading.next >= reading.record.size()) return 0;
    return reading.record[reading.next++].type;
}

// A skill record's subrecords read into the form, as the editor's loader does.
void __cdecl EditorFake_TESSkill_ReadSubrecord(Layout::Skill* skill, ModFile* file, uint32_t type) {
    Record("TESSkill::ReadSubrecord", skill, {type});
    const Subrecord* current = Current(file);
    if (!current) return;
    // word(i) copies the i-th 4-byte word, or gives 0 when the data is too short. An 8-byte DATA
    // therefore leaves both use values at 0 bits.
    auto word = [&](size_t index) {
        uint32_t value = 0;
        if (current->data.size() >= 4 * (index + 1)) std::memcpy(&value, current->data.data() + 4 * index, 4);
        return value;
    };
    if (type == Chunk("EDID")) {
        skill->form.editorID = KeepText(*current);
    } else if (type == Chunk("INDX")) {
        skill->actorValue = word(0);
    } else if (type == Chunk("DESC")) {
        skill->description = KeepText(*current);
    } else if (type == Chunk("ICON")) {
        skill->iconPath = KeepText(*current);
    } else if (type == Chunk("DATA")) {
        skill->attribute = word(0);
        skill->specialization = word(1);
        // The use values are copied as raw bits, so each float arrives unchanged.
        const uint32_t uses[2] = {word(2), word(3)};
        std::memcpy(skill->useValues, uses, sizeof uses);
    } else if (type == Chunk("ANAM") || type == Chunk("JNAM") || type == Chunk("MNAM")) {
        // ENAM never reaches this branch because it has its own reader below, which fills
        // perks[2].
        skill->perks[type == Chunk("ANAM") ? 0 : type == Chunk("JNAM") ? 1 : 3].text = KeepText(*current);
    }
}
void __cdecl EditorFake_TESSkill_ReadENAM(Layout::Skill* skill, ModFile* file) {
    Record("TESSkill::ReadENAM", skill, {});
    // With no current subrecord, the expert text keeps its previous value.
    if (const Subrecord* current = Current(file)) skill->perks[2].text = KeepText(*current);
}

// The editor's own subrecords of a skill record, before its final step.
void __cdecl EditorFake_TESSkill_SaveSubrecords(Layout::Skill* skill) {
    Record("TESSkill::SaveSubrecords", skill, {});
    for (const Subrecord& subrecord : SkillRecord(skill))
        EditorFake_WriteSubrecord(subrecord.type, subrecord.data.data(), subrecord.data.size());
}
void __cdecl EditorFake_TESObjectBOOK_SaveSubrecords(Layout::Book* book) {
    Record("TESObjectBOOK::SaveSubrecords", book, {});
    // A null editor ID is written as "", which is one NUL byte.
    const char* id = book->form.editorID ? book->form.editorID : "";
    EditorFake_WriteSubrecord(Chunk("EDID"), id, std::strlen(id) + 1);
}

// The call the editor makes on a book at 0x517063: it writes the taught-skill byte
// it sees as the book's data.
uint32_t __thiscall EditorFake_BookDataCall(Layout::Book* book, uint32_t first, uint32_t second) {
    Record("TESObjectBOOK::DataCall", book, {first, second, book->skill});
    // A book that Forms does not know writes nothing and returns 0. Otherwise its single
    // taught-skill byte becomes the DATA subrecord and the call returns 1.
    if (!HostSim::Editor::Forms::Knows(book, "BookDataCall")) return 0;
    EditorFake_WriteSubrecord(Chunk("DATA"), &book->skill, 1);
    return 1;
}

}  // extern "C"
