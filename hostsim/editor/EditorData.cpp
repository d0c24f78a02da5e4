#include "editor/EditorData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <vector>

#include "editor/EditorForms.h"
#include "editor/EditorPeer.h"
#include "editor/EditorRecords.h"
#include "fakes/GameData.h"
#include "fakes/GameDataInternals.h"
#include "host/EditorAddresses.h"
#include "host/GameDataConstants.h"

namespace HostSim::Editor::Data {
namespace {

namespace Routine {
constexpr uint32_t ClearData = 0x47AABE;   // (ECX the data handler)
constexpr uint32_t AddForm = 0x481C00;     // (ECX the data handler, the form) -> AL
constexpr uint32_t LinkForms = 0x485660;   // (ECX the data handler)
constexpr uint32_t ReadSkill = 0x4EC2A0;   // (ECX the skill, the file)
constexpr uint32_t LoadBook = 0x516DC2;    // (ECX the book): its taught skill checked
}  // namespace Routine

constexpr char kMainFile[] = "Oblivion.esm";

bool Number(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
    return !text.empty() && !*end;
}
bool Float(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end;
}

// A skill form's record as the data set gives it: what the editor reads into the
// form (its defaults for the rest), then the subrecords the data set adds.
struct SkillRecord {
    Layout::Skill* skill;
    std::string file;
    Layout::Skill fields;
    std::vector<Records::Subrecord> extra;
};
std::vector<SkillRecord> g_records;
std::vector<std::unique_ptr<std::string>> g_editorIDs;
std::vector<Layout::Form*> g_teachers;

SkillRecord* RecordOf(Layout::Skill* skill) {
    for (SkillRecord& record : g_records)
        if (record.skill == skill) return &record;
    return nullptr;
}

// The record the editor reads for a built-in form: what the form holds.
SkillRecord& RecordOfBuiltin(Layout::Skill* skill) {
    if (SkillRecord* record = RecordOf(skill)) return *record;
    g_records.push_back({skill, kMainFile, *skill, {}});
    return g_records.back();
}

// The skill form FILE LOCALID: one of this data set's, or with FILE "-" the data
// handler's built-in form of that id.
Layout::Skill* FindSkill(const std::string& file, uint32_t id) {
    if (file == "-") {
        for (Layout::Skill& skill : Forms::Handler().skills)
            if (skill.form.id == id) return &skill;
        return nullptr;
    }
    const uint32_t loaded = GameData::LoadedID(file, id);
    for (const SkillRecord& record : g_records)
        if (loaded && record.skill->form.id == loaded) return record.skill;
    return nullptr;
}

using Words = std::vector<std::string>;

bool File(const Words& w, std::vector<Layout::Form*>&, std::string&) {
    GameData::AddFile(w[1], Words(w.begin() + 2, w.end()));
    return true;
}
bool Token(const Words& w, std::vector<Layout::Form*>& made, std::string&) {
    uint32_t id = 0;
    float group = 2.0f;
    if (!Number(w[2], id) || (w.size() == 5 && !Float(w[4], group))) return false;
    made.push_back(&Forms::NewToken(w[1], id, w[3], group, true)->form);
    return true;
}
bool Skill(const Words& w, std::vector<Layout::Form*>& made, std::string&) {
    uint32_t id = 0, field = 0;
    if (!Number(w[2], id) || !Number(w[4], field)) return false;
    Layout::Skill* skill = Forms::NewSkill(w[1], id, "", true);
    SkillRecord record{skill, w[1] == "-" ? kMainFile : w[1], {}, {}};
    g_editorIDs.push_back(std::make_unique<std::string>(w[3]));
    record.fields.form.editorID = g_editorIDs.back()->c_str();
    record.fields.description = "";
    record.fields.iconPath = "";
    record.fields.actorValue = field;
    record.fields.useValues[0] = record.fields.useValues[1] = 1.0f;
    for (Layout::PerkText& perk : record.fields.perks) perk.text = "";
    g_records.push_back(record);
    made.push_back(&skill->form);
    return true;
}
// FLAGS, the optional word at `index`, joins the form's flags.
bool Flags(const Words& w, size_t index, uint32_t& flags) {
    flags = 0;
    return w.size() <= index || Number(w[index], flags);
}
bool Book(const Words& w, std::vector<Layout::Form*>& made, std::string&) {
    uint32_t id = 0, code = 0, flags = 0;
    if (!Number(w[2], id) || !Number(w[3], code) || code > 0xFF || !Flags(w, 4, flags)) return false;
    Layout::Book* book = Forms::NewBook(w[1], id, "", static_cast<uint8_t>(code), true);
    book->form.flags |= flags;
    // The editor checks a loaded book's skill byte.
    reinterpret_cast<void(__thiscall*)(Layout::Book*)>(Routine::LoadBook)(book);
    g_teachers.push_back(&book->form);
    made.push_back(&book->form);
    return true;
}
bool NPC(const Words& w, std::vector<Layout::Form*>& made, std::string&) {
    uint32_t id = 0, code = 0, level = 0, flags = 0;
    if (!Number(w[2], id) || !Number(w[3], code) || code > 0xFF || !Number(w[4], level) || level > 0xFF ||
        !Flags(w, 5, flags))
        return false;
    Layout::NPC* npc = Forms::NewNPC(w[1], id, "", static_cast<uint8_t>(code), static_cast<uint8_t>(level), true);
    npc->form.flags |= flags;
    g_teachers.push_back(&npc->form);
    made.push_back(&npc->form);
    return true;
}
// "xrid" and "xrdt": a subrecord of a skill's record, four bytes unless a length is given.
bool Subrecord(const Words& w, std::vector<Layout::Form*>&, std::string& why) {
    uint32_t id = 0, word = 0, length = 4;
    if (!Number(w[2], id) || !Number(w[3], word) || (w.size() == 5 && !Number(w[4], length)) || length > 0xFFFF)
        return false;
    Layout::Skill* skill = FindSkill(w[1], id);
    if (!skill) {
        why = "no skill form " + w[1] + " " + w[2] + " before it";
        return false;
    }
    std::vector<uint8_t> data(length, 0);
    std::memcpy(data.data(), &word, std::min<uint32_t>(length, 4));
    SkillRecord& record = w[1] == "-" ? RecordOfBuiltin(skill) : *RecordOf(skill);
    record.extra.push_back({w[0] == "xrid" ? Records::Chunk("XRID") : Records::Chunk("XRDT"), data});
    return true;
}
// A skill's specialization and use values, by a data-set skill's editor ID or a
// built-in actor value: the editor keeps them in its record's DATA.
bool SkillUse(const Words& w, std::vector<Layout::Form*>&, std::string& why) {
    uint32_t specialization = 0, actorValue = 0;
    float uses[2] = {};
    if (!Number(w[2], specialization) || !Float(w[3], uses[0]) || !Float(w[4], uses[1])) return false;
    Layout::Skill* fields = nullptr;
    for (SkillRecord& record : g_records)
        if (record.fields.form.editorID && w[1] == record.fields.form.editorID) fields = &record.fields;
    if (!fields && Number(w[1], actorValue) && actorValue >= ActorValueCode::FirstSkill &&
        actorValue <= ActorValueCode::LastSkill)
        fields = &RecordOfBuiltin(&Forms::Handler().skills[actorValue - ActorValueCode::FirstSkill]).fields;
    if (!fields) {
        why = "no skill " + w[1];
        return false;
    }
    fields->specialization = specialization;
    std::memcpy(fields->useValues, uses, sizeof uses);
    return true;
}
// The other plugin's own codes and the player's class: the editor has neither.
bool GameOnly(const Words&, std::vector<Layout::Form*>&, std::string&) { return true; }

struct Directive {
    const char* name;
    size_t least, most;  // words on the line, the name with them
    bool (*apply)(const Words& words, std::vector<Layout::Form*>& made, std::string& why);
};
constexpr Directive kDirectives[] = {
        {"file", 2, 64, File},      {"token", 4, 5, Token},    {"skill", 5, 5, Skill},
        {"book", 4, 5, Book},       {"npc", 5, 6, NPC},        {"xrdt", 4, 5, Subrecord},
        {"xrid", 4, 5, Subrecord},  {"skilluse", 5, 5, SkillUse}, {"marked", 2, 256, GameOnly},
        {"class", 2, 9, GameOnly}};

// What is wrong with a line of words, "" when it was applied.
std::string Apply(const Words& w, std::vector<Layout::Form*>& made) {
    for (const Directive& directive : kDirectives) {
        if (w[0] != directive.name) continue;
        std::string why = "wrong fields";
        const bool fits = w.size() >= directive.least && w.size() <= directive.most;
        return fits && directive.apply(w, made, why) ? "" : why;
    }
    return "not a directive of a data set";
}

// Each skill record read through the editor's reader, its own subrecords and then the data set's.
void ReadRecords() {
    for (const SkillRecord& record : g_records) {
        std::vector<Records::Subrecord> subrecords = Records::SkillRecord(&record.fields);
        subrecords.insert(subrecords.end(), record.extra.begin(), record.extra.end());
        GameData::Layout::ModFile* file = GameData::FindFile(record.file);
        Records::SetRecord(file, subrecords);
        reinterpret_cast<void(__thiscall*)(Layout::Skill*, void*)>(Routine::ReadSkill)(record.skill, file);
    }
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
    std::vector<Layout::Form*> made;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream text(line);
        Words w;
        for (std::string word; text >> std::quoted(word);) w.push_back(word);
        if (w.empty() || w[0][0] == ';') continue;
        const std::string why = Apply(w, made);
        if (!why.empty()) std::printf("[host] %s(%d): %s\n", path.c_str(), number, why.c_str());
    }
    ReadRecords();
    using AddForm = bool(__thiscall*)(void*, Layout::Form*);
    for (Layout::Form* form : made) reinterpret_cast<AddForm>(Routine::AddForm)(&Forms::Handler(), form);
    Peer::Sync();
    reinterpret_cast<void(__thiscall*)(void*)>(Routine::LinkForms)(&Forms::Handler());
    std::printf("[host] data set %s: %zu forms added, the forms linked\n", path.c_str(), made.size());
    std::fflush(stdout);
    return true;
}

void Clear() {
    reinterpret_cast<void(__thiscall*)(void*)>(Routine::ClearData)(&Forms::Handler());
    g_teachers.clear();
    std::printf("[host] data cleared\n");
    std::fflush(stdout);
}

void ShowSkills() {
    size_t shown = 0;
    for (const Forms::Made& made : Forms::All()) {
        if (made.form->type != FormType::Skill || made.file.empty()) continue;
        const auto* skill = reinterpret_cast<const Layout::Skill*>(made.form);
        std::printf("[host] skill form %08X %s: actor-value field %08X, flags %08X\n", skill->form.id,
                    skill->form.editorID, skill->actorValue, skill->form.flags);
        ++shown;
    }
    if (!shown) std::printf("[host] no skill forms of a data set\n");
    std::fflush(stdout);
}

const std::vector<Layout::Form*>& Teachers() { return g_teachers; }

}  // namespace HostSim::Editor::Data
extern "C" {

// The editor's clearing: the data set's forms are gone, and so are the other plugin's tokens among them.
void __cdecl EditorFake_DataHandler_ClearBody(HostSim::Editor::Layout::DataHandler* handler, const uint8_t* edi) {
    if (edi != reinterpret_cast<const uint8_t*>(handler) + 0x124)
        HostSim::GameData::Problem("the editor's clearing found EDI at %p, not at its handler + 0x124", edi);
    HostSim::GameData::Record("DataHandler::Clear", handler, {});
    HostSim::Editor::Forms::ForgetDataSet();
    HostSim::Editor::Peer::Sync();
}
bool __cdecl EditorFake_DataHandler_AddOther(HostSim::Editor::Layout::DataHandler* handler,
                                             HostSim::Editor::Layout::Form* form) {
    HostSim::GameData::Record("DataHandler::AddForm", handler, {form->id});
    return true;
}
bool __cdecl EditorFake_DataHandler_AddSkill(HostSim::Editor::Layout::DataHandler* handler,
                                             HostSim::Editor::Layout::Form* form) {
    HostSim::GameData::Record("DataHandler::AddSkill", handler, {form->id});
    return true;
}
void __cdecl EditorFake_DataHandler_LinkBody(HostSim::Editor::Layout::DataHandler* handler) {
    HostSim::GameData::Record("DataHandler::LinkForms", handler, {});
}
// What the linking hands its pushed text to, once the forms are linked.
void __cdecl EditorFake_DataHandler_Linked(HostSim::Editor::Layout::DataHandler* handler, uint32_t text) {
    if (text != EditorHost::DataHandlerLinkedText)
        HostSim::GameData::Problem("the editor's linking found %08X pushed, not its text", text);
    HostSim::GameData::Record("DataHandler::Linked", handler, {text});
}

}  // extern "C"
