/*
 * Writes the active file's forms as text lines, one line format per form type. For skills, books
 * and NPCs' AI data it runs the editor's own save code at fixed addresses and reads back through
 * Records what that code wrote. Each such record is also printed to the console. Tokens are
 * written straight from the form. Forms are visited in Forms::All order, and only those made in
 * the active file are written.
 */
#include "editor/EditorSave.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "editor/EditorForms.h"
#include "editor/EditorRecords.h"
#include "fakes/GameDataInternals.h"
#include "host/GameDataConstants.h"

namespace HostSim::Editor::Save {
namespace {

using Records::Chunk;
using Records::Subrecord;

namespace Routine {
// Each routine is called as a thiscall with the object in ECX, through SaveThrough.
constexpr uint32_t SaveSkill = 0x4EC270;   // (ECX the skill)
constexpr uint32_t SaveBook = 0x517051;    // (ECX the book)
constexpr uint32_t SaveAIData = 0x48CA5E;  // (ECX the AI form)
}  // namespace Routine

constexpr size_t kShownBytes = 16;
// Byte positions in the AIDT data, which is the 12 bytes starting at the AI form's +4.
constexpr size_t kAIDataSkill = 8, kAIDataLevel = 9;  // in "AIDT", the 12 bytes from the AI form's +4

// Reads the type's four bytes in memory order. Chunk puts the first letter lowest, so
// Chunk("EDID") gives back "EDID".
std::string TypeName(uint32_t type) { return std::string(reinterpret_cast<const char*>(&type), 4); }

// The subrecords of the records saved here that hold a text.
bool IsText(uint32_t type) {
    for (const char* name : {"EDID", "DESC", "ICON", "ANAM", "JNAM", "ENAM", "MNAM"})
        if (std::memcmp(&type, name, 4) == 0) return true;
    return false;
}

// A text subrecord shows as its text, any other as its bytes.
std::string Shown(const Subrecord& subrecord) {
    const std::vector<uint8_t>& data = subrecord.data;
    // A subrecord shows as text only if its type is a text type, it ends in NUL, and every byte
    // before the NUL is printable. Otherwise it shows as hex.
    const bool text = IsText(subrecord.type) && !data.empty() && data.back() == 0 &&
                      std::all_of(data.begin(), data.end() - 1, [](uint8_t c) { return std::isprint(c); });
    if (text) return " \"" + std::string(data.begin(), data.end() - 1) + "\"";
    std::string bytes;
    char hex[4];
    // At most 16 bytes are shown; a 20-byte subrecord shows 16 hex bytes, then " ... (20 bytes)".
    for (size_t i = 0; i < data.size() && i < kShownBytes; ++i)
        bytes += (std::snprintf(hex, sizeof hex, " %02X", data[i]), hex);
    if (data.size() > kShownBytes) bytes += " ... (" + std::to_string(data.size()) + " bytes)";
    return bytes.empty() ? " (empty)" : bytes;
}

void Print(const char* kind, const Layout::Form* form, const std::vector<Subrecord>& record) {
    std::printf("[host] saved %s %08X %s:", kind, form->id, form->editorID ? form->editorID : "");
    for (const Subrecord& subrecord : record)
        std::printf(" %s%s", TypeName(subrecord.type).c_str(), Shown(subrecord).c_str());
    std::printf("\n");
}

uint32_t Word(const Subrecord& subrecord, size_t index = 0) {
    uint32_t value = 0;
    if (subrecord.data.size() >= 4 * (index + 1)) std::memcpy(&value, subrecord.data.data() + 4 * index, 4);
    return value;
}

// The record the routine writes for the form, from the first subrecord to its end.
std::vector<Subrecord> SaveThrough(uint32_t routine, void* object) {
    // BeginSave empties the shared list first, so the copy returned holds only what this routine
    // wrote.
    Records::BeginSave();
    reinterpret_cast<void(__thiscall*)(void*)>(routine)(object);
    return Records::Saved();
}

std::string Local(const Layout::Form* form) {
    char id[16];
    // Keeps the low 24 bits as six hex digits, so 0x01000ABC gives "000ABC".
    std::snprintf(id, sizeof id, "%06X", form->id & 0xFFFFFF);
    return id;
}
std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", value);
    return text;
}
std::string Quoted(const char* text) { return std::string("\"") + (text ? text : "") + "\""; }

}  // namespace

bool SaveActiveFile(const std::string& path) {
    const std::string& name = Forms::ActiveFile();
    // An empty name means there is no active file, and FindFile is not asked.
    const GameData::Layout::ModFile* file = name.empty() ? nullptr : GameData::FindFile(name);
    if (!file) {
        std::printf("[host] no active file to save\n");
        return false;
    }
    std::ofstream out(path, std::ios::binary);  // lines end in LF alone
    if (!out) {
        std::printf("[host] cannot write %s\n", path.c_str());
        return false;
    }
    // The header line names the file and then each of its masters, all quoted.
    out << "; " << name << " as the editor saved it\nfile " << Quoted(name.c_str());
    for (const std::string& master : file->masters) out << " " << Quoted(master.c_str());
    out << "\n";
    const std::string at = Quoted(name.c_str()) + " ";
    for (const Forms::Made& made : Forms::All()) {
        // File names are compared without regard to case.
        if (_stricmp(made.file.c_str(), name.c_str()) != 0) continue;
        Layout::Form* form = made.form;
        if (form->type == FormType::ActorValueToken) {
            const auto* token = reinterpret_cast<const Layout::Token*>(form);
            // The group goes through ostream's default float format, so 2.0 is written as "2".
            out << "token " << at << Local(form) << " " << Quoted(form->editorID) << " " << token->group << "\n";
        } else if (form->type == FormType::Skill) {
            const std::vector<Subrecord> record = SaveThrough(Routine::SaveSkill, form);
            Print("skill", form, record);
            std::string lines;
            // The skill line is written as soon as INDX appears. The skilluse, xrid and xrdt lines
            // are held until the loop ends, so they always follow it. skilluse takes DATA's second
            // word and its two floats, each written with six decimals.
            for (const Subrecord& subrecord : record) {
                if (subrecord.type == Chunk("INDX"))
                    out << "skill " << at << Local(form) << " " << Quoted(form->editorID) << " "
                        << Hex(Word(subrecord)) << "\n";
                else if (subrecord.type == Chunk("DATA"))
                    lines += "skilluse " + Quoted(form->editorID) + " " + Hex(Word(subrecord, 1)) + " " +
                             std::to_string(reinterpret_cast<const float*>(subrecord.data.data())[2]) + " " +
                             std::to_string(reinterpret_cast<const float*>(subrecord.data.data())[3]) + "\n";
                else if (subrecord.type == Chunk("XRID") || subrecord.type == Chunk("XRDT"))
                    lines += (subrecord.type == Chunk("XRID") ? "xrid " : "xrdt ") + at + Local(form) + " " +
                             Hex(Word(subrecord)) + "\n";
            }
            out << lines;
        } else if (form->type == FormType::Book) {
            const std::vector<Subrecord> record = SaveThrough(Routine::SaveBook, form);
            Print("book", form, record);
            // Only the first byte of each non-empty DATA is written, in hex.
            for (const Subrecord& subrecord : record)
                if (subrecord.type == Chunk("DATA") && !subrecord.data.empty())
                    out << "book " << at << Local(form) << " " << Hex(subrecord.data[0]) << "\n";
        } else if (form->type == FormType::NPC) {
            const std::vector<Subrecord> record =
                    SaveThrough(Routine::SaveAIData, &reinterpret_cast<Layout::NPC*>(form)->ai);
            Print("NPC", form, record);
            // An AIDT must reach the level byte at index 9 before a line is written for it.
            for (const Subrecord& subrecord : record)
                if (subrecord.type == Chunk("AIDT") && subrecord.data.size() > kAIDataLevel)
                    out << "npc " << at << Local(form) << " " << Hex(subrecord.data[kAIDataSkill]) << " "
                        << Hex(subrecord.data[kAIDataLevel]) << "\n";
        }
    }
    // Success is reported even when the active file had no forms to write.
    std::printf("[host] %s saved to %s\n", name.c_str(), path.c_str());
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::Editor::Save
