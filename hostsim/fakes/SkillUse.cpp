/*
 * Plays the host's skill experience and levelling for the player. It keeps a class with a
 * specialization and major skills, per-skill use values and specializations, and a requirement
 * taken either from a test's formula or from linear settings. The skilluse and class data lines
 * fill these through ApplySkillUseLine and ApplyClassLine. The extern "C" bodies record each call,
 * and the use of a skill, a book or a trainer then goes back through the host's routines by
 * address and the player's virtual actor-value slots, so whatever code lies at those addresses
 * runs. Reset restores the defaults but leaves the class.
 */
#include "fakes/SkillUse.h"

#include <cstdio>
#include <cstdlib>

#include "fakes/GameDataInternals.h"
#include "fakes/HostAddresses.h"
#include "fakes/SkillData.h"
#include "host/GameDataConstants.h"

namespace Layout = HostSim::GameData::Layout;
using HostSim::GameData::Bits;
using HostSim::GameData::Record;
using HostSim::GameData::Word;

namespace HostSim::SkillUse {
namespace {

// The one class form that the player points at while a class is set.
Layout::ClassForm g_class;
Linear g_linear;
// When set, it takes the place of g_linear in the requirement.
Formula g_formula;

// Indices of the player's actor-value getter and setter in its virtual table.
constexpr uint32_t kActorValueSlot = 0x284 / 4, kSetActorValueSlot = 0x290 / 4;
// Use indices at or above this gain nothing.
constexpr uint32_t kUseValueCount = 2;

// For example, base 10 and perLevel 2 at level 5 give 20; for a major skill with major 0.5 this
// becomes 10, and with a matching specialization and match 1.5 it becomes 15.
float LinearRequirement(int32_t level, bool match, bool major) {
    float required = g_linear.base + g_linear.perLevel * static_cast<float>(level);
    if (major) required *= g_linear.major;
    if (match) required *= g_linear.match;
    return required;
}

bool Hex(const std::string& text, uint32_t& out) {
    char* end = nullptr;
    out = static_cast<uint32_t>(std::strtoul(text.c_str(), &end, 16));
    // True only for non-empty text that strtoul reads to its end.
    return !text.empty() && !*end;
}
bool Float(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && !*end;
}

// The host's calls of its own functions, by their addresses.
using ReadFn = float(__thiscall*)(Layout::Player*, uint32_t actorValue);
using WriteFn = void(__thiscall*)(Layout::Player*, uint32_t actorValue, float value);
using ValueFn = void(__thiscall*)(Layout::Player*, uint32_t actorValue);
using RequirementFn = float(__cdecl*)(int32_t level, bool match, bool major);
template <typename Pointer>
Pointer At(uint32_t address) {
    return reinterpret_cast<Pointer>(static_cast<uintptr_t>(address));
}
int32_t LevelOf(Layout::Player* player, uint32_t actorValue) {
    // Reads the level through the player's own virtual slot.
    auto slot = reinterpret_cast<int32_t(__thiscall*)(Layout::Player*, uint32_t)>(player->ref.form.vtable[kActorValueSlot]);
    return slot(player, actorValue);
}
void SetLevel(Layout::Player* player, uint32_t actorValue, int32_t level) {
    auto slot = reinterpret_cast<void(__thiscall*)(Layout::Player*, uint32_t, int32_t)>(
            player->ref.form.vtable[kSetActorValueSlot]);
    slot(player, actorValue, level);
}

// A book or a trainer raises the skill a level: the level, then the host's update of its requirement.
void RaiseSkill(uint32_t actorValue) {
    Layout::Player* player = &GameData::Player();
    // The new level is set before the update, so the host routine sees the raised level.
    SetLevel(player, actorValue, LevelOf(player, actorValue) + 1);
    At<ValueFn>(HostAddress::Player_UpdateSkill)(player, actorValue);
}

}  // namespace

void SetClass(uint32_t specialization, const std::array<uint32_t, 7>& majors) {
    // Starts from a zeroed class, so any majors not given stay 0.
    g_class = Layout::ClassForm{};
    g_class.form.type = 0x07;
    g_class.specialization = specialization;
    for (size_t i = 0; i < majors.size(); ++i) g_class.majorSkills[i] = majors[i];
    GameData::SetPlayerClass(&g_class);
}
void ClearClass() { GameData::SetPlayerClass(nullptr); }
Layout::ClassForm* Class() { return GameData::PlayerClass(); }

void SetFormula(Formula formula) { g_formula = std::move(formula); }
void SetLinear(const Linear& linear) {
    g_linear = linear;
    // Clearing the formula makes the linear settings take effect.
    g_formula = nullptr;
}
std::string DescribeFormula() {
    if (g_formula) return "a test's formula";
    char text[160];
    std::snprintf(text, sizeof text, "%g + %g x level, x %g for a major skill, x %g for a matching specialization",
                  g_linear.base, g_linear.perLevel, g_linear.major, g_linear.match);
    return text;
}

bool ApplySkillUseLine(const std::vector<std::string>& w, std::string& why) {
    uint32_t specialization = 0, actorValue = 0;
    float use0 = 0, use1 = 0;
    // Expects the directive word, the skill, a hex specialization and two use values.
    if (w.size() != 5 || !Hex(w[2], specialization) || !Float(w[3], use0) || !Float(w[4], use1)) return false;
    Layout::Skill* skill = nullptr;
    // Looks the skill up by editor ID in the data set; the last matching form wins.
    for (const SkillData::SkillForm& form : SkillData::Skills())
        if (form.editorID == w[1]) skill = form.form;
    // Otherwise the word is taken as a hex actor-value code within the built-in skill range, which
    // indexes the data handler's built-in skills counted from FirstSkill.
    if (!skill && Hex(w[1], actorValue) && actorValue >= ActorValueCode::FirstSkill &&
        actorValue <= ActorValueCode::LastSkill)
        skill = &GameData::Handler().skills[actorValue - ActorValueCode::FirstSkill];
    if (!skill) {
        why = "no skill " + w[1];
        return false;
    }
    skill->specialization = specialization;
    skill->useValues[0] = use0;
    skill->useValues[1] = use1;
    return true;
}

bool ApplyClassLine(const std::vector<std::string>& w, std::string& why) {
    // A single "-" removes the player's class.
    if (w.size() == 2 && w[1] == "-") {
        ClearClass();
        return true;
    }
    std::array<uint32_t, 7> majors{};
    uint32_t specialization = 0;
    // The specialization and at most seven major entries, all in hex.
    if (w.size() < 2 || w.size() > 2 + majors.size() || !Hex(w[1], specialization)) return false;
    for (size_t i = 2; i < w.size(); ++i)
        if (!Hex(w[i], majors[i - 2])) {
            why = "not an entry: " + w[i];
            return false;
        }
    SetClass(specialization, majors);
    return true;
}

// The host's own test of a major skill: the class's entries against the form's
// actor-value field (a linked extra skill's holds its code).
bool IsMajor(const Layout::Skill* form) {
    const Layout::ClassForm* cls = Class();
    if (!cls || !form) return false;
    // Compares actor-value codes, not form pointers, so a linked extra skill counts by its code.
    for (uint32_t entry : cls->majorSkills)
        if (entry == form->actorValue) return true;
    return false;
}

float RequiredExperience(Layout::Player* player, uint32_t actorValue, const Layout::Skill* form) {
    const Layout::ClassForm* cls = Class();
    // A match needs both a class and a form.
    const bool match = cls && form && cls->specialization == form->specialization;
    const bool major = IsMajor(form);
    // Goes through the host's routine by its address, with the level read from the player.
    return At<RequirementFn>(HostAddress::SkillExperience_GetRequired)(
            LevelOf(player, actorValue), match, major);
}

void Reset() {
    g_linear = Linear{};
    g_formula = nullptr;
    // Every built-in skill gets specialization 0 and use values of 1.
    for (Layout::Skill& skill : GameData::Handler().skills) {
        skill.specialization = 0;
        skill.useValues[0] = skill.useValues[1] = 1.0f;
    }
}

}  // namespace HostSim::SkillUse

using namespace HostSim;

extern "C" {

float __cdecl HostFake_SkillExperience_GetRequired(int32_t level, bool match, bool major) {
    Record("SkillExperience::GetRequired", nullptr, {static_cast<uint32_t>(level), match, major});
    // A formula, when one is set, takes precedence over the linear settings.
    return SkillUse::g_formula ? SkillUse::g_formula(level, match, major) : SkillUse::LinearRequirement(level, match, major);
}

// The player's use of a skill, as it is called, before it acts.
void __cdecl HostFake_Player_UseSkillCalled(Layout::Player* player, uint32_t actorValue, uint32_t useIndex,
                                            uint32_t countBits) {
    Record("Player::UseSkill", player, {actorValue, useIndex, countBits});
}
// The form and the experience the use found at its first sites.
void __cdecl HostFake_Player_UseSkillExperience(Layout::Player* player, uint32_t actorValue, Layout::Skill* form,
                                                uint32_t experienceBits) {
    Record("Player::UseSkillExperience", player, {actorValue, Word(form), experienceBits});
}
// The rest of the use, with the form found again: the experience gained, then at
// most one advance and one level once it passes the requirement; no loop, so any
// count ends.
void __cdecl HostFake_Player_UseSkillRest(Layout::Player* player, uint32_t actorValue, Layout::Skill* form,
                                          uint32_t useIndex, float count) {
    Record("Player::UseSkillForm", player, {Word(form)});
    if (!form) return;
    // An index past the two use values yields 0, so the gain is 0.
    const float value = useIndex < SkillUse::kUseValueCount ? form->useValues[useIndex] : 0.0f;
    namespace R = SkillUse::Routine;
    using SkillUse::At;
    At<SkillUse::WriteFn>(R::GainExp)(player, actorValue, value * count);
    const float required = At<SkillUse::ReadFn>(R::RequiredExp)(player, actorValue);
    const float current = At<SkillUse::ReadFn>(R::CurrentExp)(player, actorValue);
    // Only a strictly greater value advances the skill; equal or NaN values stop here.
    if (!(current > required)) return;
    // The excess is kept as the new current experience, so 25 against a requirement of 20 leaves
    // 5.
    At<SkillUse::WriteFn>(R::SetCurrentExp)(player, actorValue, current - required);
    At<SkillUse::ValueFn>(R::Advance)(player, actorValue);
    SkillUse::SetLevel(player, actorValue, SkillUse::LevelOf(player, actorValue) + 1);
    // A major advance counts only when IsMajor matches the form against the class.
    if (SkillUse::IsMajor(form)) ++player->majorAdvances;
    At<SkillUse::ValueFn>(HostAddress::Player_UpdateSkill)(player, actorValue);
}

void __cdecl HostFake_Book_Read(Layout::Book* book, uint32_t actorValue, Layout::Skill* form) {
    Record("Book::Read", book, {actorValue, Word(form)});
    // A null form means no skill was found, and the journal entry is all that happens.
    if (form) SkillUse::RaiseSkill(actorValue);
}
void __cdecl HostFake_Trainer_Train(Layout::NPC* trainer, uint32_t actorValue, Layout::Skill* form) {
    Record("Trainer::Train", trainer, {actorValue, Word(form)});
    if (form) SkillUse::RaiseSkill(actorValue);
}

}  // extern "C"
