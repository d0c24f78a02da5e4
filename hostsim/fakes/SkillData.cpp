#include "fakes/SkillData.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fakes/GameDataInternals.h"
#include "fakes/RTTICast.h"
#include "fakes/SkillHost.h"
#include "fakes/SkillUse.h"
#include "host/GameDataConstants.h"

namespace HostSim::SkillData {
namespace {

namespace Layout = GameData::Layout;

// Where the other plugin keeps its table of the codes it uses.
constexpr uintptr_t kPeerTokenMap = 0x3E780;

std::vector<SkillForm> g_skills;
std::vector<Layout::Form*> g_forms;  // every form the data set made, skills and tokens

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

bool Hex(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
    return !text.empty() && end && !*end;
}

Layout::Skill* MakeSkill(const std::string& file, uint32_t id, uint32_t field, const std::string& editorID) {
    auto* skill = GameData::New<Layout::Skill>();
    skill->form.vtable = GameData::SkillTable();
    skill->actorValue = field;
    GameData::DescribeSkill(skill, editorID);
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

void MarkPeerCode(uint32_t code) {
    HMODULE peer = GetModuleHandleA("Ovarix.dll");
    if (!peer || code > 0xFF) {
        std::printf("[host] no code %X marked: %s\n", code, peer ? "not a short code" : "Ovarix.dll is not loaded");
        return;
    }
    reinterpret_cast<uint32_t*>(reinterpret_cast<uintptr_t>(peer) + kPeerTokenMap)[code] = 1;
}

// One directive; false with the reason when it cannot be read.
bool Apply(const std::vector<std::string>& w, std::string& why) {
    uint32_t id = 0, field = 0, code = 0;
    if (w[0] == "file" && w.size() >= 2) {
        GameData::AddFile(w[1], std::vector<std::string>(w.begin() + 2, w.end()));
        return true;
    }
    if (w[0] == "token" && (w.size() == 4 || w.size() == 5) && Hex(w[2], id)) {
        const float group = w.size() == 5 ? std::strtof(w[4].c_str(), nullptr) : 2.0f;
        g_forms.push_back(&GameData::AddActorValueToken(w[1], id, w[3], group)->form);
        return true;
    }
    if (w[0] == "skill" && w.size() == 5 && Hex(w[2], id) && Hex(w[4], field)) {
        Layout::Skill* skill = MakeSkill(w[1], id, field, w[3]);
        g_forms.push_back(&skill->form);
        g_skills.push_back({skill, w[3]});
        return true;
    }
    if (w[0] == "skilluse") return SkillUse::ApplySkillUseLine(w, why);
    if (w[0] == "class") return SkillUse::ApplyClassLine(w, why);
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
    why = "not a directive of a data set";
    return false;
}

}  // namespace

bool Load(const std::string& path) {
    std::ifstream in(path);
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
        std::string why = "wrong fields";
        if (!Apply(words, why)) std::printf("[host] %s(%d): %s\n", path.c_str(), number, why.c_str());
    }
    auto* handler = &GameData::Handler();
    using AddForm = bool(__thiscall*)(void*, Layout::Form*);
    for (size_t i = first; i < g_forms.size(); ++i)
        reinterpret_cast<AddForm>(SkillHost::Routine::AddForm)(handler, g_forms[i]);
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
    return reinterpret_cast<uint32_t(__stdcall*)(uint32_t)>(SkillHost::Routine::ReloadForms)(flag);
}

const std::vector<SkillForm>& Skills() { return g_skills; }

void Show() {
    for (const SkillForm& skill : g_skills)
        std::printf("[host] skill form %08X %s: actor-value field %08X\n", skill.form->form.id, skill.editorID.c_str(),
                    skill.form->actorValue);
    if (g_skills.empty()) std::printf("[host] no skill forms of a data set\n");
    std::fflush(stdout);
}

void ForgetForms() {
    for (Layout::Form* form : g_forms) GameData::UnregisterForm(form);
    g_forms.clear();
    g_skills.clear();
}

void Reset() {
    g_forms.clear();
    g_skills.clear();
}

}  // namespace HostSim::SkillData
