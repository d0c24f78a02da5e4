#include "editor/EditorData.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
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
}  // namespace Routine

bool Number(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
    return !text.empty() && !*end;
}

// The form reads its record as the editor loads it: what the data set gives,
// and the editor's defaults for the rest.
void ReadRecord(Layout::Skill* skill, const std::string& file, const std::string& editorID, uint32_t field) {
    Layout::Skill record{};
    record.form.editorID = editorID.c_str();
    record.description = "";
    record.iconPath = "";
    record.actorValue = field;
    record.useValues[0] = record.useValues[1] = 1.0f;
    for (Layout::PerkText& perk : record.perks) perk.text = "";
    GameData::Layout::ModFile* modFile = GameData::FindFile(file);
    Records::SetRecord(modFile, Records::SkillRecord(&record));
    reinterpret_cast<void(__thiscall*)(Layout::Skill*, void*)>(Routine::ReadSkill)(skill, modFile);
}

using Words = std::vector<std::string>;

bool File(const Words& w, std::vector<Layout::Form*>&) {
    GameData::AddFile(w[1], Words(w.begin() + 2, w.end()));
    return true;
}
bool Token(const Words& w, std::vector<Layout::Form*>& made) {
    uint32_t id = 0;
    if (!Number(w[2], id)) return false;
    made.push_back(&Forms::NewToken(w[1], id, w[3], w.size() == 5 ? std::strtof(w[4].c_str(), nullptr) : 2.0f, true)->form);
    return true;
}
bool Skill(const Words& w, std::vector<Layout::Form*>& made) {
    uint32_t id = 0, field = 0;
    if (!Number(w[2], id) || !Number(w[4], field)) return false;
    Layout::Skill* skill = Forms::NewSkill(w[1], id, "", true);
    ReadRecord(skill, w[1] == "-" ? "Oblivion.esm" : w[1], w[3], field);
    made.push_back(&skill->form);
    return true;
}
// The other plugin's own codes: its editor module keeps no table of them.
bool Marked(const Words&, std::vector<Layout::Form*>&) { return true; }

struct Directive {
    const char* name;
    size_t least, most;  // words on the line, the name with them
    bool (*apply)(const Words& words, std::vector<Layout::Form*>& made);
};
constexpr Directive kDirectives[] = {
        {"file", 2, 64, File}, {"token", 4, 5, Token}, {"skill", 5, 5, Skill}, {"marked", 2, 256, Marked}};

// What is wrong with a line of words, "" when it was applied.
std::string Apply(const Words& w, std::vector<Layout::Form*>& made) {
    for (const Directive& directive : kDirectives) {
        if (w[0] != directive.name) continue;
        const bool fits = w.size() >= directive.least && w.size() <= directive.most;
        return fits && directive.apply(w, made) ? "" : "wrong fields";
    }
    return "not a directive of a data set";
}

}  // namespace

bool Load(const std::string& path) {
    std::ifstream in(path);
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
