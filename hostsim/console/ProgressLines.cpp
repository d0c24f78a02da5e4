/*
 * Handles the simulator's console lines for skill progress and for co-save records. Skill lines
 * call the host's routines directly: either by a fixed address through At, or through a slot in
 * the player's vtable. They then read back the values or the calls GameData recorded. Form lines
 * take "#ID" words, which FormOf parses as hex and resolves to a loaded form. Record lines go
 * through CoSave, always for the plugin handle the fake extender's current options give.
 */
#include "console/ProgressLines.h"

#include <cstdio>
#include <cstdlib>

#include "extender/CoSave.h"
#include "extender/FakeExtender.h"
#include "fakes/GameData.h"
#include "fakes/HostAddresses.h"
#include "fakes/SkillUse.h"
#include "host/GameDataConstants.h"

namespace HostSim::ProgressLines {
namespace {

namespace Layout = GameData::Layout;

// Base 0 reads decimal, 0x hex or leading-0 octal. The 64-bit value is cut to 32 bits, so "-1"
// becomes 0xFFFFFFFF. The whole word has to be consumed.
bool Number(const std::string& word, uint32_t& out) {
    char* end = nullptr;
    const long long value = std::strtoll(word.c_str(), &end, 0);
    if (word.empty() || *end) return false;
    out = static_cast<uint32_t>(value);
    return true;
}
// strtof also takes "nan" and "inf", so such counts reach the host as given.
bool Float(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return !word.empty() && !*end;
}
// A loaded form by "#ID", looked up without a line in the host's journal.
Layout::Form* FormOf(const std::string& word) {
    uint32_t id = 0;
    // The digits after '#' are read as hex: "#1A" becomes "0x1A", which is 26. A lone "#" or a
    // word without '#' gives null.
    if (word.size() < 2 || word[0] != '#' || !Number("0x" + word.substr(1), id)) return nullptr;
    return GameData::LoadedForm(id);
}

// Returns void so that handlers can write return Error(...) in one statement.
void Error(const char* usage) { std::printf("[console error] %s\n", usage); }

// The host's calls, as its own code makes them.
template <typename Pointer>
Pointer At(uint32_t address) {
    // Turns a host address into a callable pointer of the given type; the call then uses the
    // host's own code at that address.
    return reinterpret_cast<Pointer>(static_cast<uintptr_t>(address));
}
using ReadFn = float(__thiscall*)(Layout::Player*, uint32_t);
using ObjectFn = void(__thiscall*)(void*);

void UseSkill(const std::vector<std::string>& w) {
    uint32_t actorValue = 0, index = 0;
    float count = 0;
    if (w.size() != 4 || !Number(w[1], actorValue) || !Number(w[2], index) || !Float(w[3], count))
        return Error("@useskill AV INDEX COUNT");
    Layout::Player* player = &GameData::Player();
    // Byte offset 0x39C is entry 0x39C / 4 = 231 of the player's vtable.
    auto slot = reinterpret_cast<void(__thiscall*)(Layout::Player*, uint32_t, uint32_t, float)>(
            player->ref.form.vtable[0x39C / 4]);
    slot(player, actorValue, index, count);
    std::printf("[host] the player used skill %X (use %u) %g times\n", actorValue, index, count);
}

void ReadOrTrain(const std::vector<std::string>& w, bool book) {
    Layout::Form* form = w.size() == 2 ? FormOf(w[1]) : nullptr;
    // For @train a form that is not an NPC is read as a reference, and its base is used only when
    // that base is an NPC.
    if (form && !book && form->type != FormType::NPC) {  // a reference placing the trainer
        auto* base = reinterpret_cast<Layout::Reference*>(form)->base;
        form = base && base->type == FormType::NPC ? base : nullptr;
    }
    if (!form || (book && form->type != FormType::Book)) return Error(book ? "@readbook #BOOK" : "@train #NPC");
    // Clearing first means the call read back below is one the routine just made.
    GameData::ClearCalls();
    At<ObjectFn>(book ? SkillUse::Routine::ReadBook : SkillUse::Routine::Train)(form);
    const std::vector<GameData::Call> calls = GameData::CallsOf(book ? "Book::Read" : "Trainer::Train");
    // The last recorded call counts: args[0] holds the actor value and args[1] whether a level was
    // raised. With no call the skill shows as 0 and nothing raised.
    const uint32_t actorValue = calls.empty() ? 0 : calls.back().args[0];
    const bool raised = !calls.empty() && calls.back().args[1] != 0;
    std::printf("[host] %s %08X: skill %X%s\n", book ? "book read" : "trained by", form->id, actorValue,
                raised ? " raised a level" : ", no skill form: nothing raised");
}

void ShowSkill(const std::vector<std::string>& w) {
    uint32_t actorValue = 0;
    if (w.size() != 2 || !Number(w[1], actorValue)) return Error("@skill AV");
    Layout::Player* player = &GameData::Player();
    // The level comes from vtable entry 0x284 / 4 = 161 of the player.
    auto level = reinterpret_cast<int32_t(__thiscall*)(Layout::Player*, uint32_t)>(player->ref.form.vtable[0x284 / 4]);
    const float current = At<ReadFn>(SkillUse::Routine::CurrentExp)(player, actorValue);
    const float required = At<ReadFn>(SkillUse::Routine::RequiredExp)(player, actorValue);
    const float progress = At<ReadFn>(HostAddress::Player_GetSkillProgress)(player, actorValue);
    std::printf("[host] skill %X: level %d, current %g, required %g, progress %g", actorValue,
                level(player, actorValue), current, required, progress);
    // Only built-in skills have an advances entry, at the actor value's offset from the first
    // skill.
    if (actorValue >= ActorValueCode::FirstSkill && actorValue <= ActorValueCode::LastSkill)
        std::printf(", advances %d", player->advances[actorValue - ActorValueCode::FirstSkill]);
    std::printf("; the player's major advances %d\n", player->majorAdvances);
}

// The fields the skill commands change, as they stand in the host's memory: a
// skill form's, a book's skill byte, an NPC's services and training skill byte.
void ShowForm(const std::vector<std::string>& w) {
    Layout::Form* form = w.size() == 2 ? FormOf(w[1]) : nullptr;
    if (!form) return Error("@form #FORMID (a loaded form)");
    if (form->type == FormType::Skill) {
        const auto* skill = reinterpret_cast<const Layout::Skill*>(form);
        std::printf("[host] skill form %08X: actor value %X, attribute %u, specialization %u, use values %g %g\n",
                    form->id, skill->actorValue, skill->attribute, skill->specialization, skill->useValues[0],
                    skill->useValues[1]);
    } else if (form->type == FormType::Book) {
        std::printf("[host] book %08X: skill byte %02X\n", form->id, reinterpret_cast<const Layout::Book*>(form)->skill);
    } else if (form->type == FormType::NPC) {
        const Layout::AIForm& ai = reinterpret_cast<const Layout::NPC*>(form)->ai;
        std::printf("[host] NPC %08X: services %08X, training skill byte %02X up to %u\n", form->id, ai.services,
                    ai.trainingSkill, ai.trainingLevel);
    } else {
        std::printf("[host] form %08X of type %02X: no skill form, book or NPC\n", form->id, form->type);
    }
}

void Requirement(const std::vector<std::string>& w) {
    // Five words set the linear formula from four floats; a bare @requirement only prints the
    // current one; any other count is refused.
    if (w.size() == 5) {
        SkillUse::Linear linear;
        if (!Float(w[1], linear.base) || !Float(w[2], linear.perLevel) || !Float(w[3], linear.major) ||
            !Float(w[4], linear.match))
            return Error("@requirement [BASE PERLEVEL MAJOR MATCH]");
        SkillUse::SetLinear(linear);
    } else if (w.size() != 1) {
        return Error("@requirement [BASE PERLEVEL MAJOR MATCH]");
    }
    std::printf("[host] the requirement of a level: %s\n", SkillUse::DescribeFormula().c_str());
}

void ShowRecords(const std::vector<std::string>& w) {
    const uint32_t plugin = FakeExtender::CurrentOptions().pluginHandle;
    // The lookup runs only when there are exactly two words; null then means the save holds no
    // records for this plugin.
    const std::vector<CoSave::Record>* records = w.size() == 2 ? CoSave::RecordsOf(w[1], plugin) : nullptr;
    if (w.size() != 2) return Error("@cosave SAVE");
    if (!records) {
        std::printf("[host] saved game '%s' holds no records of the plugins\n", w[1].c_str());
        return;
    }
    std::printf("[host] saved game '%s': %zu records\n", w[1].c_str(), records->size());
    for (const CoSave::Record& record : *records) {
        std::printf("[host]   %s version %u", CoSave::TypeText(record.type).c_str(), record.version);
        if (record.claimedLength) std::printf(" length %u", *record.claimedLength);
        std::printf(":");
        for (uint8_t byte : record.data) std::printf(" %02X", byte);
        std::printf("\n");
    }
}

bool HexBytes(const std::string& word, std::vector<uint8_t>& out) {
    // An odd number of digits is refused: "0A1B" gives 0x0A, 0x1B, while "0A1" fails.
    if (word.size() % 2) return false;
    for (size_t i = 0; i < word.size(); i += 2) {
        uint32_t byte = 0;
        // Bytes already pushed stay in out on failure, but the caller then drops the whole record.
        if (!Number("0x" + word.substr(i, 2), byte)) return false;
        out.push_back(static_cast<uint8_t>(byte));
    }
    return true;
}

void AddRecord(const std::vector<std::string>& w) {
    constexpr const char* kUsage = "@addrecord SAVE TYPE VERSION [HEX...] [length=N]";
    CoSave::Record record{};
    if (w.size() < 4 || !Number(w[3], record.version)) return Error(kUsage);
    // A four-character TYPE that is not a number is packed with its first character in the lowest
    // byte. A four-digit number such as "1234" is taken as the number instead.
    if (w[2].size() == 4 && !Number(w[2], record.type)) {
        for (int i = 0; i < 4; ++i) record.type |= static_cast<uint32_t>(static_cast<uint8_t>(w[2][i])) << (8 * i);
    } else if (!Number(w[2], record.type)) {
        return Error(kUsage);
    }
    for (size_t i = 4; i < w.size(); ++i) {
        uint32_t length = 0;
        // A "length=N" word sets the length the header claims; every other word after VERSION must
        // be hex bytes.
        if (w[i].rfind("length=", 0) == 0 && Number(w[i].substr(7), length)) record.claimedLength = length;
        else if (!HexBytes(w[i], record.data)) return Error(kUsage);
    }
    // AddRecord fails only for a save name it does not know; the record is then discarded.
    if (!CoSave::AddRecord(w[1], FakeExtender::CurrentOptions().pluginHandle, record)) {
        std::printf("[console error] no saved game '%s'\n", w[1].c_str());
        return;
    }
    std::printf("[host] saved game '%s' gained a record %s version %u of %zu bytes", w[1].c_str(),
                CoSave::TypeText(record.type).c_str(), record.version, record.data.size());
    if (record.claimedLength) std::printf(", its length given as %u", *record.claimedLength);
    std::printf("\n");
}

}  // namespace

// words must hold at least the command word; a handled line is flushed even when it only printed a
// usage error.
bool Run(const std::vector<std::string>& words) {
    const std::string& name = words[0];
    if (name == "@useskill") UseSkill(words);
    else if (name == "@readbook") ReadOrTrain(words, true);
    else if (name == "@train") ReadOrTrain(words, false);
    else if (name == "@skill") ShowSkill(words);
    else if (name == "@form") ShowForm(words);
    else if (name == "@requirement") Requirement(words);
    else if (name == "@cosave") ShowRecords(words);
    else if (name == "@addrecord") AddRecord(words);
    else return false;
    std::fflush(stdout);
    return true;
}

}  // namespace HostSim::ProgressLines
