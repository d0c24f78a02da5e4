// The skill records' references and the books and trainers that teach skills,
// through the host's own loading, linking, saving and clearing and through the
// host routines at the rows' sites: the records read and applied, the bytes the
// setters store and the references they keep, the bad records, and the mends
// (the records of a data clear, the resolved copy, the emptied AI list).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "ExtraSkill.h"
#include "ExtraSkills.h"
#include "ShortCodes.h"
#include "SkillReferences.h"
#include "fakes/Heap.h"
#include "fakes/SkillHost.h"
#include "fakes/SkillRecords.h"
#include "host/GameDataConstants.h"
#include "model/ClassForm.h"
#include "model/ActorValue.h"
#include "model/DataHandler.h"
#include "model/TESAIForm.h"
#include "model/TESNPC.h"
#include "model/TESObjectBOOK.h"
#include "skills/XSkillFixture.h"

// The program's own allocations freed while a test watches: the ref records
// are ordinary allocations, not the host heap's.
namespace {
bool g_watchDeletes = false;
std::set<void*>* g_deleted = nullptr;
void NoteDelete(void* block) {
    if (!g_watchDeletes || !block) return;
    g_watchDeletes = false;  // the set's own node is no record
    g_deleted->insert(block);
    g_watchDeletes = true;
}
}  // namespace
// Not inlined: the compiler would otherwise pair the library's new with this free.
__attribute__((noinline)) void* operator new(size_t size) {
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    return block;
}
__attribute__((noinline)) void operator delete(void* block) noexcept {
    NoteDelete(block);
    std::free(block);
}
__attribute__((noinline)) void operator delete(void* block, size_t) noexcept {
    NoteDelete(block);
    std::free(block);
}

namespace {

using namespace HostSim::Harness;
using XSkillTest::Fixture;
namespace Sim = HostSim::GameData;
namespace Records = HostSim::SkillRecords;
namespace XS = ZEL::XSkills;

constexpr uint32_t kXRID = 0x44495258, kXRDT = 0x54445258, kENAM = 0x4D414E45;
constexpr uint32_t kSmithing = 0x01000800;

uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }
template <typename T>
T* As(void* object) {
    return reinterpret_cast<T*>(object);
}
std::vector<uint8_t> Bytes(uint32_t word, size_t length = 4) {
    std::vector<uint8_t> data(length, 0);
    std::memcpy(data.data(), &word, std::min<size_t>(length, 4));
    return data;
}

// Smithing and Cooking on the other plugin's tokens (codes 60 and 61), a book and
// a trainer of Skills.esp, and Smithing's record naming both (the file writes its
// own forms with index 02).
const char kTaught[] =
    "file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
    "skill Skills.esp 000900 SmithingSkill 01000800\n"
    "skill Skills.esp 000901 CookingSkill 01000801\n"
    "book Skills.esp 000A01 03\n"
    "npc Skills.esp 000B01 02 32\n"
    "xrid Skills.esp 000900 02000A01\n"
    "xrid Skills.esp 000900 02000B01\n";

std::vector<XS::RefRecord> RecordsOf(TESSkill* skill) {
    std::vector<XS::RefRecord> records;
    if (XS::RefRecordList* list = XS::TESSkillEx::GetRefRecordList(skill, false))
        for (XS::RefRecord* record : *list) records.push_back(*record);
    return records;
}
std::vector<std::pair<uint32_t, uint32_t>> Pairs(const std::vector<XS::RefRecord>& records) {
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (const XS::RefRecord& record : records) pairs.emplace_back(record.formId, record.data);
    return pairs;
}
std::vector<TESForm*> ReferencesOf(uint32_t value) {
    XS::ExtraSkill* skill = XS::GetExtraSkill(value);
    return skill ? std::vector<TESForm*>(skill->references.begin(), skill->references.end()) : std::vector<TESForm*>{};
}

class References : public Fixture {
protected:
    void TearDown() override {
        Sim::SetLoadOrder(order_);
        Fixture::TearDown();
    }
    // The data set's book and NPC of Skills.esp, by their ids.
    static Sim::Layout::Form* Teacher(uint32_t localId) {
        for (Sim::Layout::Form* form : HostSim::SkillData::Teachers())
            if ((form->id & 0xFFFFFF) == localId) return form;
        ADD_FAILURE() << "no teacher " << std::hex << localId;
        return nullptr;
    }
    // A skill record read by the host's loader at 0x52E850 into the skill.
    static void Read(TESSkill* skill, const std::vector<Sim::Subrecord>& subrecords) {
        Records::SetRecord(Records::Encode(subrecords));
        Entry entry;
        entry.regs.ebx = 0xB0B0;
        Exit out = CallFrom(HostSim::SkillHost::Routine::ReadSkill, Word(skill),
                            {Word(Sim::FindFile("Oblivion.esm"))}, entry);
        EXPECT_EQ(out.EspDelta(), 0);
        EXPECT_EQ(out.regs.ebx, 0xB0B0u);
    }
    std::vector<std::string> order_ = Sim::LoadOrder();
};

// ---- Reading and applying ----

TEST_F(References, ARecordsXRDTBelongsToTheNextXRIDAndTheListRunsBackwards) {
    TESSkill* skill = DataHandler::GetSingleton()->SkillForm(2);
    Read(skill, {{kXRDT, Bytes(7)}, {kXRID, Bytes(0xA)}, {kENAM, Bytes(1)}, {kXRID, Bytes(0xB)}});
    EXPECT_EQ(Pairs(RecordsOf(skill)), (std::vector<std::pair<uint32_t, uint32_t>>{{0xB, 0}, {0xA, 7}}));
    EXPECT_EQ(Sim::CallsOf("TESSkill::ReadENAM").size(), 1u) << "the host goes on with every subrecord";
}

// A subrecord's data has no size the host tells: its first four bytes count,
// a shorter one's rest reads as 0, and a long one overruns nothing.
TEST_F(References, SubrecordsOfAnyLengthKeepTheirFirstFourBytes) {
    struct Case {
        size_t length;
        uint32_t formId;
    } cases[] = {{0, 0}, {3, 0x00030201}, {4, 0x04030201}, {8, 0x04030201}, {0xFFFF, 0x04030201}};
    TESSkill* skill = DataHandler::GetSingleton()->SkillForm(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> data(c.length);
        for (size_t i = 0; i < c.length; ++i) data[i] = static_cast<uint8_t>(i + 1);
        // A long XRDT first leaves no byte behind for the short XRID after it.
        Read(skill, {{kXRDT, std::vector<uint8_t>(8, 0xEE)}, {kXRDT, data}, {kXRID, data}});
        const std::vector<XS::RefRecord> records = RecordsOf(skill);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front().formId, c.formId);
        EXPECT_EQ(records.front().data, c.formId);
    }
    EXPECT_TRUE(Sim::Problems().empty()) << ::testing::PrintToString(Sim::Problems());
}

TEST_F(References, LinkingGivesTheBookAndTrainerTheSkillsCode) {
    Load(kTaught);
    auto* book = As<TESForm>(Teacher(0xA01));
    auto* npc = As<TESNPC>(Teacher(0xB01));
    EXPECT_EQ(As<::TESObjectBOOK>(book)->skillTaught, 0x60);
    EXPECT_EQ(npc->aiForm.trainingSkill, 0x60);
    EXPECT_EQ(ReferencesOf(kSmithing), (std::vector<TESForm*>{book, npc})) << "the list runs back, applied in its order";
    EXPECT_TRUE(Logged("\tFound ref record list /w 2 records"));
    // The host's getters answer the skill; its callers at 0x4B5837 and 0x5DD5D1 find the form.
    Exit out = CallFrom(0x4B52D0, Word(book), {});
    EXPECT_EQ(out.regs.eax, kSmithing);
    out = CallFrom(0x468250, Word(&npc->aiForm), {});
    EXPECT_EQ(out.regs.eax, kSmithing);
    EXPECT_EQ(npc->aiForm.GetTrainingSkill(), kSmithing) << "the model's thunk reads all of EAX";
    out = CallFrom(0x5DD5C0, 0, {kSmithing});
    EXPECT_EQ(out.regs.eax, Word(Skill("SmithingSkill")));
}

// What a record may name: no form, a form of another type, a deleted form.
TEST_F(References, RecordsOfNoFormOrAnotherTypeChangeNothing) {
    Load(std::string(kTaught) +
         "book Skills.esp 000A02 04 20\n"  // deleted: still taught
         "xrid Skills.esp 000900 02000A02\n"
         "xrid Skills.esp 000900 02000FFF\n"
         "xrid Skills.esp 000900 01000800\n");  // the other plugin's token
    EXPECT_TRUE(Logged("\tFound ref record list /w 5 records"));
    EXPECT_TRUE(Logged("\t\t\tUnknown formType 27"));
    EXPECT_EQ(ReferencesOf(kSmithing).size(), 3u);
    EXPECT_EQ(As<::TESObjectBOOK>(Teacher(0xA02))->skillTaught, 0x60);
    EXPECT_EQ(TESForm::LookupByID(kSmithing)->typeID, FormType::ActorValueToken) << "and unchanged";
}

TEST_F(References, ABookWhoseByteNoLongerResolvesTeachesNothing) {
    Load("file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
         "book Skills.esp 000A03 60\n"
         "book Skills.esp 000A04 03\n"
         "book Skills.esp 000A05 FF\n");
    EXPECT_EQ(As<::TESObjectBOOK>(Teacher(0xA03))->skillTaught, 0xFF) << "no skill held code 60 as it loaded";
    EXPECT_EQ(As<::TESObjectBOOK>(Teacher(0xA04))->skillTaught, 3);
    EXPECT_EQ(As<::TESObjectBOOK>(Teacher(0xA05))->skillTaught, 0xFF);
    char line[96];
    std::snprintf(line, sizeof line, "TESObjectBOOKEx::ValidateTeachesSkill() for %08X w/ invalid 96",
                  Word(Teacher(0xA03)));
    EXPECT_TRUE(Logged(line));
    size_t lines = 0;
    for (const std::string& logged : log_.Lines()) lines += logged.find("ValidateTeachesSkill") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

// The data clear frees every list and record; the built-in forms, which survive
// it, would otherwise take a second copy of their records at each load.
TEST_F(References, AClearFreesTheRecordsAndTheSameLoadFindsThemOnce) {
    // A built-in form's records name forms relative to its own file.
    const std::string blade =
        "book Oblivion.esm 000A06 00\n"
        "xrid - 000102 00000A06\n"
        "xrid - 000102 00000A07\n";
    std::set<void*> deleted;
    g_deleted = &deleted;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        log_.Clear();
        Load(blade);
        EXPECT_TRUE(Logged("\tFound ref record list /w 2 records"));
        EXPECT_EQ(As<::TESObjectBOOK>(Teacher(0xA06))->skillTaught, 2) << "Blade";
        TESSkill* skill = DataHandler::GetSingleton()->SkillForm(2);
        const XS::RefRecordList* list = XS::TESSkillEx::GetRefRecordList(skill, false);
        ASSERT_TRUE(list);
        std::vector<void*> records(list->begin(), list->end());
        const void* node = list->first.next;
        EXPECT_TRUE(HostSim::Heap::IsLive(list) && HostSim::Heap::IsLive(node)) << "the host heap's";
        g_watchDeletes = true;
        HostSim::SkillData::Clear();
        g_watchDeletes = false;
        EXPECT_FALSE(HostSim::Heap::IsLive(list) || HostSim::Heap::IsLive(node));
        for (void* record : records) EXPECT_TRUE(deleted.count(record)) << "a record left";
        EXPECT_EQ(XS::TESSkillEx::GetRefRecordList(skill, false), nullptr);
    }
    g_deleted = nullptr;
}

// The record keeps the file's id: applied again after a reload it resolves the
// same form, even where the file's masters stand elsewhere in the load order.
TEST_F(References, AReloadResolvesTheFilesIdAgain) {
    Sim::AddFile("Other.esp");
    Sim::AddFile("Skills.esp", {"Oblivion.esm", "Extra Values.esp"});
    ASSERT_TRUE(Sim::SetLoadOrder({"Oblivion.esm", "Other.esp", "Extra Values.esp", "Skills.esp"}));
    Load("skill Skills.esp 000900 SmithingSkill 01000800\n"
         "book \"Extra Values.esp\" 000A05 03\n"
         "book Skills.esp 000A05 04\n"
         "xrid Skills.esp 000900 01000A05\n");
    Sim::Layout::Form* master = nullptr;
    Sim::Layout::Form* own = nullptr;
    for (Sim::Layout::Form* form : HostSim::SkillData::Teachers()) (form->id >> 24 == 2 ? master : own) = form;
    ASSERT_TRUE(master && own);
    EXPECT_EQ(As<::TESObjectBOOK>(master)->skillTaught, 0x60);
    As<::TESObjectBOOK>(master)->skillTaught = 5;  // the host's reload of the book's own data
    log_.Clear();
    HostSim::SkillData::Reload(1);
    EXPECT_EQ(As<::TESObjectBOOK>(master)->skillTaught, 0x60);
    EXPECT_EQ(As<::TESObjectBOOK>(own)->skillTaught, 4) << "another form's byte rewritten";
    EXPECT_EQ(Pairs(RecordsOf(Skill("SmithingSkill"))), (std::vector<std::pair<uint32_t, uint32_t>>{{0x01000A05, 0}}));
}

// ---- Saving ----

TEST_F(References, ASavedRecordNamesEachLiveBookOrNPCAndReadsBack) {
    Load(std::string(kTaught) + "npc Skills.esp 000B02 04 32 20\n");
    TESSkill* smithing = Skill("SmithingSkill");
    XS::ExtraSkill* extra = XS::GetExtraSkill(kSmithing);
    auto* deleted = As<TESForm>(Teacher(0xB02));
    extra->references.PushFront(deleted);
    auto* token = TESForm::LookupByID(kSmithing);
    extra->references.Append(token);
    Records::ClearWritten();
    log_.Clear();
    Entry entry;
    entry.regs.esi = 0x5151;
    Exit out = CallFrom(HostSim::SkillHost::Routine::SaveSkill, Word(smithing), {}, entry);
    EXPECT_EQ(out.EspDelta(), 0);
    EXPECT_EQ(out.regs.esi, 0x5151u);
    EXPECT_EQ(Sim::CallsOf("TESForm::FinishSave").size(), 1u);
    const uint32_t bookId = As<TESForm>(Teacher(0xA01))->formID, npcId = As<TESForm>(Teacher(0xB01))->formID;
    const std::vector<Sim::Subrecord> written = Records::Decode(Records::Written());
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].type, Records::TypeOf("INDX"));
    EXPECT_EQ(written[1].type, kXRID);
    EXPECT_EQ(written[1].data, Bytes(bookId));
    EXPECT_EQ(written[2].data, Bytes(npcId));
    char head[64], skillLine[64], formLine[64];
    std::snprintf(formLine, sizeof formLine, "\tFormID=%08X, EditorID=", smithing->formID);
    std::snprintf(head, sizeof head, "TESSkillEx::SaveAdditionalFormChunks() for <%08X>", Word(smithing));
    std::snprintf(skillLine, sizeof skillLine, "\tExtraSkill %08X for %08X", Word(extra), kSmithing);
    auto referencing = [](TESForm* form) {
        char line[96];
        std::snprintf(line, sizeof line, "\t\tReferencing form %08X w/ formID %08X and formFlags %08X", Word(form),
                      form->formID, form->flags);
        return std::string(line);
    };
    const std::vector<std::string> expected = {
        head,
        formLine,
        skillLine,
        referencing(deleted),
        "\t\t\tMarked as deleted and will not be added to the record",
        referencing(As<TESForm>(Teacher(0xA01))),
        referencing(As<TESForm>(Teacher(0xB01))),
        referencing(token),
        "\t\t\tUnknown form type '1B'",
    };
    EXPECT_EQ(log_.Lines(), expected);
    // Read back into a fresh form: the records as they were written.
    TESSkill* fresh = Skill("CookingSkill");
    Records::SetRecord(Records::Written());
    CallFrom(HostSim::SkillHost::Routine::ReadSkill, Word(fresh), {Word(Sim::FindFile("Skills.esp"))});
    EXPECT_EQ(Pairs(RecordsOf(fresh)), (std::vector<std::pair<uint32_t, uint32_t>>{{npcId, 0}, {bookId, 0}}));
}

// ---- The setters ----

TEST_F(References, SettersStoreCodesAndKeepTheReferences) {
    Load(kTaught);
    auto* book = As<::TESObjectBOOK>(Teacher(0xA01));
    auto* npc = As<TESNPC>(Teacher(0xB01));
    const uint32_t cooking = XS::ShortCodeToActorValue(0x61);
    ASSERT_EQ(cooking, 0x01000801u);
    struct Case {
        const char* what;
        bool trainer;
        uint32_t value;
        uint8_t byte;
        std::vector<uint32_t> smithing, cooking;  // 1 the book, 2 the NPC in the references
        bool logged;
    } cases[] = {
        {"the book to the other extra skill", false, 0x61, 0x61, {2}, {1}, true},
        {"the book to the same by its actor value: nothing", false, cooking, 0x61, {2}, {1}, false},
        {"the book to a built-in skill", false, 13, 1, {2}, {}, true},
        {"the trainer from a code to a built-in skill", true, 14, 2, {}, {}, true},
        {"the trainer to 13 from a built-in skill", true, 13, 1, {}, {}, true},
        {"the trainer to Smithing by its actor value", true, kSmithing, 0x60, {2}, {}, true},
        {"the trainer to a value that is no skill", true, 0x01000999, 0x60, {2}, {}, true},
        {"the trainer to a free code", true, 0x70, 0x60, {2}, {}, true},
        {"the book to none", false, 0xFFFFFFFF, 0xFF, {2}, {}, true},
        {"the book to none again: nothing", false, 0xFFFFFFFF, 0xFF, {2}, {}, false},
        {"the book to a host actor value, no skill", false, 5, 0xFF, {2}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.Clear();
        if (c.trainer)
            CallFrom(0x4684C0, Word(&npc->aiForm), {c.value});  // the host's thunk
        else
            XS::TESObjectBOOK::SetTeachesSkillEx(book, c.value);
        EXPECT_EQ(c.trainer ? npc->aiForm.trainingSkill : book->skillTaught, c.byte);
        for (auto [value, expected] : {std::pair{kSmithing, &c.smithing}, std::pair{cooking, &c.cooking}}) {
            std::vector<TESForm*> forms;
            for (uint32_t which : *expected) forms.push_back(which == 1 ? static_cast<TESForm*>(book) : npc);
            EXPECT_EQ(ReferencesOf(value), forms) << std::hex << value;
        }
        EXPECT_EQ(!log_.Lines().empty(), c.logged) << ::testing::PrintToString(log_.Lines());
    }
}

// The lines of a set, each case's whole: the indents balance, the ends as each setter says them.
TEST_F(References, SettersSayWhatTheyDo) {
    Load(kTaught);
    auto* book = As<::TESObjectBOOK>(Teacher(0xA01));
    auto* npc = As<TESNPC>(Teacher(0xB01));
    auto line = [](const char* format, auto... values) {
        char text[160];
        std::snprintf(text, sizeof text, format, values...);
        return std::string(text);
    };
    XS::ExtraSkill* smithing = XS::GetExtraSkill(kSmithing);
    log_.Clear();
    XS::TESObjectBOOK::SetTeachesSkillEx(book, 15);
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{
                  line("TESObjectBOOKEx::SetTeachesSkillEx() for %08X w/ 0000000F", Word(book)),
                  "\tOld value is 96",
                  "\tIt's a dynamic short code, try and remove this form from the associated ExtraSkill",
                  line("\tExtraSkill::RemoveFormReference() for %08X w/ 96", Word(smithing)),
                  line("\t\tRemove form reference %08X w/ formID %08X and editorId ", Word(book), book->formID),
                  "\tNew value is 3",
                  "\tDone",
              }));
    log_.Clear();
    XS::TESAIForm::SetTrainingSkillEx(&npc->aiForm, 0x0100FFFF);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{
                                line("TESAIFormEx::SetTrainingSkillEx() for %08X w/ 0100FFFF", Word(&npc->aiForm)),
                                line("\tCasted TESAIForm <%08X> to TESForm <%08X> w/ formID of %08X and formFlags of "
                                     "00000000",
                                     Word(&npc->aiForm), Word(npc), npc->formID),
                                "\t\tdone w/o result",
                            }));
    log_.Clear();
    EXPECT_EQ(XS::TESAIForm::GetTrainingSkillEx(&npc->aiForm), kSmithing);
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{
                                line("TESAIFormEx::GetTrainingSkillEx() for %08X w/ 96", Word(&npc->aiForm)),
                                "\tdone w/ result = 01000800",
                            }));
    npc->aiForm.trainingSkill = 0xFF;
    log_.Clear();
    EXPECT_EQ(XS::TESAIForm::GetTrainingSkillEx(&npc->aiForm), 0xFFFFFFFFu);
    EXPECT_TRUE(log_.Lines().empty());
}

// ---- The rest of the book's and trainer's functions, through the host's routines ----

TEST_F(References, TheHostsBookAndTrainerRoutinesWithTheRowsIn) {
    Load(kTaught);
    auto* book = As<::TESObjectBOOK>(Teacher(0xA01));
    auto* npc = As<TESNPC>(Teacher(0xB01));
    // The book's save sees no dynamic code, then has it back.
    CallFrom(0x4B52A0, Word(book), {});
    ASSERT_EQ(Sim::CallsOf("TESObjectBOOK::BaseCall").size(), 1u);
    EXPECT_EQ(Sim::CallsOf("TESObjectBOOK::BaseCall")[0].args, (std::vector<uint32_t>{1, 2, 0}));
    EXPECT_EQ(book->skillTaught, 0x60);
    book->skillTaught = 4;
    Sim::ClearCalls();
    CallFrom(0x4B52A0, Word(book), {});
    EXPECT_EQ(Sim::CallsOf("TESObjectBOOK::BaseCall")[0].args, (std::vector<uint32_t>{1, 2, 4}));
    // The getters: 0..20 as the host gives them, 0xFF as none, codes by the table.
    struct Getter {
        uint8_t byte;
        uint32_t value;
    } getters[] = {{0, 12}, {20, 32}, {0x15, 0x15}, {0xFF, 0xFFFFFFFF}, {0x60, kSmithing}, {0x70, 0x70}};
    for (const Getter& g : getters) {
        SCOPED_TRACE(int(g.byte));
        book->skillTaught = g.byte;
        npc->aiForm.trainingSkill = g.byte;
        EXPECT_EQ(CallFrom(0x4B52D0, Word(book), {}).regs.eax, g.value);
        EXPECT_EQ(CallFrom(0x468250, Word(&npc->aiForm), {}).regs.eax, g.value);
    }
    // The AI form's list emptied: its nodes freed, its head's next too, and the
    // NPC off its extra skill's references.
    npc->aiForm.trainingSkill = 0x60;
    npc->aiForm.list.PushFront(reinterpret_cast<void*>(0x1111));
    npc->aiForm.list.PushFront(reinterpret_cast<void*>(0x2222));
    npc->aiForm.list.PushFront(reinterpret_cast<void*>(0x3333));
    const void* node = npc->aiForm.list.first.next;
    Entry entry;
    entry.regs.esi = 0x5151;
    Exit out = CallFrom(0x468170, Word(&npc->aiForm), {}, entry);
    EXPECT_EQ(out.regs.esi, 0x5151u);
    EXPECT_EQ(npc->aiForm.list.first.item, nullptr);
    EXPECT_EQ(npc->aiForm.list.first.next, nullptr) << "left pointing at freed nodes";
    EXPECT_FALSE(HostSim::Heap::IsLive(node));
    EXPECT_EQ(ReferencesOf(kSmithing), (std::vector<TESForm*>{static_cast<TESForm*>(book)}));
    EXPECT_TRUE(Sim::CallsOf("TESAIForm::ClearList").empty());
}

TEST_F(References, SkillNamesAndMajorSkills) {
    Load(std::string(kTaught) +
         "skill Skills.esp 000903 Nothing FFFFFFFF\n"
         "skill Skills.esp 000904 Unlinked 01000899\n");  // no token: it stays unlinked
    TESSkill* blade = DataHandler::GetSingleton()->SkillForm(2);
    TESSkill* unlinked = Skill("Unlinked");
    struct Name {
        TESSkill* skill;
        const char* name;
    } names[] = {{Skill("Nothing"), "<NONE>"}, {blade, "Blade"}, {Skill("SmithingSkill"), ActorValue::GetName(0x60)}};
    for (const Name& n : names)
        EXPECT_STREQ(reinterpret_cast<const char*>(CallFrom(0x52EA90, Word(n.skill), {}).regs.eax), n.name);
    unlinked->actorValue = 0x70;  // a code no skill holds
    EXPECT_STREQ(reinterpret_cast<const char*>(CallFrom(0x52EA90, Word(unlinked), {}).regs.eax), "<INVALID>");

    XS::ExtraSkill* smithing = XS::GetExtraSkill(kSmithing);
    XS::ExtraSkill* builtin = XS::GetExtraSkill(14);
    EXPECT_FALSE(smithing->IsMajorSkill()) << "no class";
    static Sim::Layout::ClassForm playerClass{};
    Sim::SetPlayerClass(&playerClass);
    struct Major {
        uint32_t listed;
        bool smithing, blade;
    } majors[] = {{0x60, true, false}, {kSmithing, false, false}, {14, false, true}, {2, false, false}};
    for (const Major& m : majors) {
        SCOPED_TRACE(m.listed);
        std::fill(std::begin(playerClass.majorSkills), std::end(playerClass.majorSkills), 0xFFFFFFFF);
        playerClass.majorSkills[6] = m.listed;
        EXPECT_EQ(smithing->IsMajorSkill(), m.smithing);
        EXPECT_EQ(builtin->IsMajorSkill(), m.blade);
    }
    Sim::SetPlayerClass(nullptr);
}

}  // namespace
