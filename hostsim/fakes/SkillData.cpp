/*
 * Loads a data set into the simulated host: a text file with one directive per line that makes
 * files, actor-value tokens, skill forms, books, training NPCs and skill subrecords, and marks
 * codes in another plugin's table. Each directive notes the forms it makes in a shared list. When
 * the file is read, Load hands this load's forms to the host's AddForm routine, has the host's
 * skill reader parse the gathered subrecords, and then has the host link the forms. Forms stay
 * listed across loads until ForgetForms or Reset drops them.
 */
#include "fakes/SkillData.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "fakes/GameDataInternals.h"
#include "fakes/RTTICast.h"
#include "fakes/SkillHost.h"
#include "fakes/SkillRecords.h"
#include "fakes/SkillUse.h"
#include "host/GameDataConstants.h"

namespace HostSim::SkillData {
namespace {

namespace Layout = GameData::Layout;

// Where the other plugin keeps its table of the codes it uses.
constexpr uintptr_t kPeerTokenMap = 0x3E780;

std::vector<SkillForm> g_skills;
// Load notes this list's size before reading, so only the forms of the current file reach AddForm;
// forms from earlier loads were handed over already.
std::vector<Layout::Form*> g_forms;  // every form the data set made, skills, tokens, books and NPCs
std::vector<Layout::Form*> g_teachers;
// The skill records the data set gives subrecords, in the order first named.
struct SkillRecord {
    Layout::Skill* skill;
    Layout::ModFile* file;
    std::vector<GameData::Subrecord> subrecords;
};
std::vector<SkillRecord> g_records;

// Splits on whitespace and keeps a double-quoted run as one word without its quotes; a quote that
// is never closed takes the rest of the line. The line skill - 0E "Two Words" 2 gives five words,
// the fourth being Two Words.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (size_t i = 0; i < line.size();) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            words.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// Parses the whole word as base 16: empty text or any trailing character fails, so 1F passes and
// 1G does not.
bool Hex(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
    return !text.empty() && end && !*end;
}

Layout::Skill* MakeSkill(const std::string& file, uint32_t id, uint32_t field, const std::string& editorID) {
    auto* skill = GameData::New<Layout::Skill>();
    // Set first, because the editor ID below is stored through this table's entry at 0xD8/4.
    skill->form.vtable = GameData::SkillTable();
    skill->actorValue = field;
    GameData::DescribeSkill(skill, editorID);
    // A file of - registers a built-in form by its bare id; any other name registers under the
    // file that AddFile gives.
    if (file == "-")
        GameData::RegisterBuiltinForm(&skill->form, FormType::Skill, id);
    else
        GameData::RegisterForm(&skill->form, FormType::Skill, GameData::AddFile(file), id);
    Forms::SetClass(skill, Forms::Class::Skill);
    // The host's loader hands each form its editor ID through the form's setter.
    auto setter = reinterpret_cast<bool(__thiscall*)(Layout::Skill*, const char*)>(skill->form.vtable[0xD8 / 4]);
    setter(skill, editorID.c_str());
    return skill;
}

// Codes run from 0 to 0xFF and index 32-bit entries of the other plugin's table, at a fixed offset
// from its module base; writing 1 marks the code. When that module is not loaded, or the code is
// larger, only a line is printed.
void MarkPeerCode(uint32_t code) {
    HMODULE peer = GetModuleHandleA("Ovarix.dll");
    if (!peer || code > 0xFF) {
        std::printf("[host] no code %X marked: %s\n", code, peer ? "not a short code" : "Ovarix.dll is not loaded");
        return;
    }
    reinterpret_cast<uint32_t*>(reinterpret_cast<uintptr_t>(peer) + kPeerTokenMap)[code] = 1;
}

// FLAGS, the optional word at `index`.
bool Flags(const std::vector<std::string>& w, size_t index, uint32_t& flags) {
    // A missing word leaves flags at 0 and succeeds; a word that is present must be hex.
    flags = 0;
    return w.size() <= index || Hex(w[index], flags);
}

bool AddBook(const std::vector<std::string>& w) {
    uint32_t id = 0, code = 0, flags = 0;
    if ((w.size() != 4 && w.size() != 5) || !Hex(w[2], id) || !Hex(w[3], code) || code > 0xFF || !Flags(w, 4, flags))
        return false;
    Layout::Book* book = GameData::AddBook(w[1], id, static_cast<uint8_t>(code));
    book->form.flags = flags;
    // The host checks a loaded book's skill byte.
    reinterpret_cast<void(__thiscall*)(Layout::Book*)>(SkillHost::Routine::LoadBook)(book);
    g_forms.push_back(&book->form);
    g_teachers.push_back(&book->form);
    return true;
}

bool AddNPC(const std::vector<std::string>& w) {
    uint32_t id = 0, code = 0, level = 0, flags = 0;
    // Reads npc W1 ID CODE LEVEL [FLAGS], with the code and the level one byte each; every NPC
    // made here offers training.
    if ((w.size() != 5 && w.size() != 6) || !Hex(w[2], id) || !Hex(w[3], code) || code > 0xFF ||
        !Hex(w[4], level) || level > 0xFF || !Flags(w, 5, flags))
        return false;
    Layout::NPC* npc = GameData::AddNPC(w[1], id, ServiceFlag::Training, static_cast<uint8_t>(code),
                                        static_cast<uint8_t>(level));
    npc->form.flags = flags;
    g_forms.push_back(&npc->form);
    g_teachers.push_back(&npc->form);
    return true;
}

// The skill form FILE LOCALID: one of the data set's, or with FILE "-" the data
// handler's built-in form of that id.
Layout::Skill* FindSkill(const std::string& file, uint32_t id) {
    // Built-in skills are matched by their bare id. For a named file only the data set's skills
    // are searched, and a loaded id of 0 matches none.
    if (file == "-") {
        for (Layout::Skill& skill : GameData::Handler().skills)
            if (skill.form.id == id) return &skill;
        return nullptr;
    }
    const uint32_t loaded = GameData::LoadedID(file, id);
    for (const SkillForm& skill : g_skills)
        if (skill.form->form.id == loaded && loaded) return skill.form;
    return nullptr;
}

// "xrid" and "xrdt": a subrecord of a skill's record, four bytes unless a length is given.
bool AddSubrecord(const char* type, const std::vector<std::string>& w, std::string& why) {
    uint32_t id = 0, word = 0, length = 4;
    // A fifth word gives a length of up to 0xFFFF; with four words the length stays 4.
    if ((w.size() != 4 && w.size() != 5) || !Hex(w[2], id) || !Hex(w[3], word) || (w.size() == 5 && !Hex(w[4], length)) ||
        length > 0xFFFF)
        return false;
    Layout::Skill* skill = FindSkill(w[1], id);
    if (!skill) {
        why = "no skill form " + w[1] + " " + w[2] + " before it";
        return false;
    }
    // The word's bytes, low byte first, fill the start of the zeroed buffer. Word 12345678 with
    // length 2 gives 78 56; with length 6 it gives 78 56 34 12 00 00.
    std::vector<uint8_t> data(length, 0);
    std::memcpy(data.data(), &word, std::min<uint32_t>(length, 4));
    // All subrecords of one skill gather in one record, and records are kept in the order each
    // skill is first named. A built-in skill's record takes the main file.
    auto record = std::find_if(g_records.begin(), g_records.end(), [&](const SkillRecord& r) { return r.skill == skill; });
    if (record == g_records.end()) {
        Layout::ModFile* file = GameData::FindFile(w[1] == "-" ? "Oblivion.esm" : w[1]);
        record = g_records.insert(g_records.end(), SkillRecord{skill, file, {}});
    }
    record->subrecords.push_back({SkillRecords::TypeOf(type), data});
    return true;
}

// One directive; false with the reason when it cannot be read.
bool Apply(const std::vector<std::string>& w, std::string& why) {
    uint32_t id = 0, field = 0, code = 0;
    if (w[0] == "file" && w.size() >= 2) {
        GameData::AddFile(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
        return true;
    }
    if (w[0] == "token" && (w.size() == 4 || w.size() == 5) && Hex(w[2], id)) {
        // A fifth word gives the group through strtof; without it the group is 2.0.
        const float group = w.size() == 5 ? std::strtof(w[4].c_str(), nullptr) : 2.0f;
        g_forms.push_back(&GameData::AddActorValueToken(w[1], id, w[3], group)->form);
        return true;
    }
    uint32_t attribute = 0;
    // Reads skill FILE ID EDITORID FIELD [ATTRIBUTE], with the numbers in hex. A token or skill
    // line that fails these checks falls through to the end and is reported as not a directive.
    if (w[0] == "skill" && (w.size() == 5 || (w.size() == 6 && Hex(w[5], attribute))) && Hex(w[2], id) &&
        Hex(w[4], field)) {
        Layout::Skill* skill = MakeSkill(w[1], id, field, w[3]);
        skill->attribute = attribute;
        g_forms.push_back(&skill->form);
        g_skills.push_back({skill, w[3]});
        return true;
    }
    if (w[0] == "skilluse") return SkillUse::ApplySkillUseLine(w, why);
    if (w[0] == "class") return SkillUse::ApplyClassLine(w, why);
    // Codes are marked one at a time, so when a bad word stops the line, the codes before it are
    // already marked.
    if (w[0] == "marked" && w.size() >= 2) {
        for (size_t i = 1; i < w.size(); ++i) {
            if (!Hex(w[i], code)) {
                why = "not a code: " + w[i];
                return false;
            }
            MarkPeerCode(code);
        }
        return true;
    }
    if (w[0] == "book") return AddBook(w);
    if (w[0] == "npc") return AddNPC(w);
    if (w[0] == "xrid" || w[0] == "xrdt") return AddSubrecord(w[0] == "xrid" ? "XRID" : "XRDT", w, why);
    why = "not a directive of a data set";
    return false;
}

// Each skill record with its subrecords, read by the host's loader.
void ReadRecords() {
    // Each record is encoded and set as the current input before the host's skill reader runs on
    // that skill and its file. Afterwards the input is emptied and the list cleared, so the next
    // Load starts with no records.
    for (const SkillRecord& record : g_records) {
        SkillRecords::SetRecord(SkillRecords::Encode(record.subrecords));
        reinterpret_cast<void(__thiscall*)(Layout::Skill*, Layout::ModFile*)>(SkillHost::Routine::ReadSkill)(
            record.skill, record.file);
    }
    SkillRecords::SetRecord({});
    g_records.clear();
}

}  // namespace

bool Load(const std::string& path) {
    // Read as bytes, as the host reads its plugin files: in text mode a 0x1A would end it there.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::printf("[host] cannot read the data set %s\n", path.c_str());
        return false;
    }
    const size_t first = g_forms.size();
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> words = Words(line);
        if (words.empty() || words[0][0] == ';') continue;
        // A line that fails is reported with its file and line number, and reading goes on; Load
        // fails only when the file cannot be opened.
        std::string why = "wrong fields";
        if (!Apply(words, why)) std::printf("[host] %s(%d): %s\n", path.c_str(), number, why.c_str());
    }
    auto* handler = &GameData::Handler();
    using AddForm = bool(__thiscall*)(void*, Layout::Form*);
    for (size_t i = first; i < g_forms.size(); ++i)
        reinterpret_cast<AddForm>(SkillHost::Routine::AddForm)(handler, g_forms[i]);
    ReadRecords();
    reinterpret_cast<void(__thiscall*)(void*)>(SkillHost::Routine::LinkForms)(handler);
    std::printf("[host] data set %s: %zu forms added, the forms linked\n", path.c_str(), g_forms.size() - first);
    std::fflush(stdout);
    return true;
}

void Clear() {
    reinterpret_cast<void(__thiscall*)(void*)>(SkillHost::Routine::ClearData)(&GameData::Handler());
    std::printf("[host] data cleared\n");
    std::fflush(stdout);
}

uint32_t Reload(uint8_t flag) {
    // The one-byte flag is widened and passed as the stdcall routine's only argument, and its
    // result is returned unchanged.
    return reinterpret_cast<uint32_t(__stdcall*)(uint32_t)>(SkillHost::Routine::ReloadForms)(flag);
}

const std::vector<SkillForm>& Skills() { return g_skills; }
const std::vector<Layout::Form*>& Teachers() { return g_teachers; }

void Show() {
    for (const SkillForm& skill : g_skills)
        std::printf("[host] skill form %08X %s: actor-value field %08X\n", skill.form->form.id, skill.editorID.c_str(),
                    skill.form->actorValue);
    if (g_skills.empty()) std::printf("[host] no skill forms of a data set\n");
    std::fflush(stdout);
}

// Unregisters every data-set form and drops the lists; subrecords not yet read stay in g_records.
void ForgetForms() {
    for (Layout::Form* form : g_forms) GameData::UnregisterForm(form);
    g_forms.clear();
    g_skills.clear();
    g_teachers.clear();
}

// Unlike ForgetForms, unregisters nothing: it only drops the lists, including subrecords not yet
// read.
void Reset() {
    g_forms.clear();
    g_skills.clear();
    g_teachers.clear();
    g_records.clear();
}

}  // namespace HostSim::SkillData
