/*
 * Runs the console's saveskill and teachers lines against the skill data set. saveskill calls the
 * host's save routine on a skill form and decodes what SkillRecords captured. teachers lists the
 * books and NPCs that SkillData holds. Line names match without regard to case, and other names
 * return false.
 */
#include "console/SkillRecordLines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "fakes/SkillData.h"
#include "fakes/SkillHost.h"
#include "fakes/SkillRecords.h"
#include "host/GameDataConstants.h"

namespace HostSim::ScriptConsole {
namespace {

namespace Layout = GameData::Layout;

void SaveSkill(const std::string& editorID) {
    for (const SkillData::SkillForm& skill : SkillData::Skills()) {
        // Editor IDs compare exactly, case included, and only the first form with that ID is
        // saved.
        if (skill.editorID != editorID) continue;
        // The captured bytes are cleared first, so Decode sees only this record.
        SkillRecords::ClearWritten();
        reinterpret_cast<void(__thiscall*)(Layout::Skill*)>(SkillHost::Routine::SaveSkill)(skill.form);
        std::string shown;
        for (const GameData::Subrecord& sub : SkillRecords::Decode(SkillRecords::Written())) {
            char part[48];
            uint32_t word = 0;
            // At most four bytes are copied, fewer when the subrecord is shorter. The word is
            // shown only when the data is exactly four bytes; otherwise the subrecord's size is
            // shown.
            std::memcpy(&word, sub.data.data(), std::min<size_t>(4, sub.data.size()));
            if (sub.data.size() == 4)
                std::snprintf(part, sizeof part, "%s %08X", SkillRecords::TypeName(sub.type).c_str(), word);
            else
                std::snprintf(part, sizeof part, "%s (%zu bytes)", SkillRecords::TypeName(sub.type).c_str(),
                              sub.data.size());
            shown += (shown.empty() ? "" : ", ") + std::string(part);
        }
        std::printf("[host] skill record of %08X %s written: %s\n", skill.form->form.id, editorID.c_str(),
                    shown.empty() ? "no subrecords" : shown.c_str());
        return;
    }
    std::printf("[console error] saveskill: no skill form %s in the data set\n", editorID.c_str());
}

void ShowTeachers() {
    for (Layout::Form* form : SkillData::Teachers()) {
        // A form that is not a book is read as an NPC, shown with its training skill and training
        // level.
        if (form->type == FormType::Book)
            std::printf("[host] book %08X: skill code %02X\n", form->id, reinterpret_cast<Layout::Book*>(form)->skill);
        else
            std::printf("[host] NPC %08X: skill code %02X up to %u\n", form->id,
                        reinterpret_cast<Layout::NPC*>(form)->ai.trainingSkill,
                        reinterpret_cast<Layout::NPC*>(form)->ai.trainingLevel);
    }
    if (SkillData::Teachers().empty()) std::printf("[host] no books or NPCs of a data set\n");
}

}  // namespace

bool RunSkillRecordLine(const std::string& name, const std::vector<ScriptData::Argument>& args) {
    auto is = [&](const char* line) { return _stricmp(name.c_str(), line) == 0; };
    if (is("saveskill")) {
        // Without exactly one text argument only the usage is printed, and the line still counts
        // as run.
        if (args.size() != 1 || args[0].kind != ScriptData::Argument::Text)
            std::printf("[console error] saveskill expects a skill form's editor ID\n");
        else
            SaveSkill(args[0].text);
    } else if (is("teachers")) {
        ShowTeachers();
    } else {
        return false;
    }
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::ScriptConsole
