// The editor's code around the extra skills' sites, run unpatched from where the
// editor enters it to its end: the state each site has there, and what the
// editor's own code does with it.
#include <cstring>

#include "editor/EditorRecords.h"
#include "editor/EditorSimFixture.h"
#include "fakes/Heap.h"
#include "host/EditorAddresses.h"

namespace {

namespace Layout = HostSim::Editor::Layout;
namespace Forms = HostSim::Editor::Forms;
namespace Records = HostSim::Editor::Records;
using HostSim::Harness::Registers;

// Adds nothing to EditorSim, whose SetUp clears the recorded calls and whose TearDown fails the
// test if the game data reported any problem.
class EditorRoutines : public EditorSim {};

// A skill byte's getter and setter: the AI form's at +0x0C, the book's at +0xDD.
struct SkillByte {
    // Names the byte's owner in SCOPED_TRACE output, so a failure shows which of the two routine
    // pairs it came from.
    const char* owner;
    uint32_t getter, setter;
    // Where the skill byte sits inside the object that ECX points at when the getter or setter is
    // entered.
    size_t offset;
};
// The AI form's setter is taken through its address member, while the other three entries are
// plain addresses.
const SkillByte kSkillBytes[] = {{"AI form", EditorHost::TESAIForm_GetTrainingSkill,
                                  EditorHost::TESAIForm_SetTrainingSkill.address, 0x0C},
                                 {"book", EditorHost::TESObjectBOOK_GetTeachesSkill,
                                  EditorHost::TESObjectBOOK_SetTeachesSkill, 0xDD}};

// Each routine is entered with ECX pointing at a zeroed 0x100-byte buffer, which is large enough
// for the book's byte at +0xDD. The getter is checked on the value it returns in EAX, and the
// setter on the byte it leaves in the buffer.
TEST_F(EditorRoutines, SkillBytesReadAsActorValuesAndStoreBuiltinSkillsAsIndices) {
    struct Get {
        uint8_t byte;
        uint32_t answer;
    };
    // Byte 0 reads as 12 and byte 20 reads as 32, so those two are shifted by 12; 21 and every
    // higher byte, 0xFF among them, come back unchanged.
    const Get gets[] = {{0, 12}, {20, 32}, {21, 21}, {0x60, 0x60}, {0xFE, 0xFE}, {0xFF, 0xFF}};
    struct Set {
        uint32_t value;
        uint8_t byte;
    };
    // These are the inverse of the gets: 12 stores 0 and 32 stores 20, while 11 and 33 are stored
    // as they are. 0xFFFFFFFF shows that only the low byte is kept.
    const Set sets[] = {{12, 0}, {32, 20}, {11, 11}, {33, 33}, {0x61, 0x61}, {0xFFFFFFFF, 0xFF}};
    // Marker values sit in the registers that ExpectKept compares, so a routine that overwrote a
    // callee-saved register would be caught.
    const Registers kept{0xA1, 0, 0, 0xB2, 0xB3, 0xB4, 0xB5};
    for (const SkillByte& skillByte : kSkillBytes) {
        SCOPED_TRACE(skillByte.owner);
        uint8_t object[0x100] = {};
        Registers regs = kept;
        regs.ecx = Word(object);
        for (const Get& get : gets) {
            object[skillByte.offset] = get.byte;
            HostSim::Harness::Exit exit = Enter(skillByte.getter, regs, {});
            ASSERT_TRUE(exit.caught) << exit.Describe();
            EXPECT_EQ(exit.regs.eax, get.answer) << int(get.byte);
            // A delta of 4 is only the return address, so the getter takes no stack argument.
            EXPECT_EQ(exit.EspDelta(), 4);
            ExpectKept(exit, regs);
        }
        for (const Set& set : sets) {
            // Each set starts from 0x33, a byte that no case expects, so a setter that wrote
            // nothing cannot pass.
            object[skillByte.offset] = 0x33;
            HostSim::Harness::Exit exit = Enter(skillByte.setter, regs, {set.value});
            ASSERT_TRUE(exit.caught) << exit.Describe();
            EXPECT_EQ(object[skillByte.offset], set.byte) << set.value;
            // A delta of 8 is the return address plus the one argument, so the setter clears its
            // own argument.
            EXPECT_EQ(exit.EspDelta(), 8) << "removes its argument";
            ExpectKept(exit, regs);
        }
    }
}

// AddForm is run twice per type: once stopped at whichever branch it reaches first, and once
// through to its return.
TEST_F(EditorRoutines, AddFormSendsSkillFormsThroughTheirTableEntry) {
    auto& handler = Forms::Handler();
    // The jump table's entry for skill forms must still hold the editor's own target before the
    // branching is tested.
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(EditorHost::AddFormSkillCase), 0x481C50u) << "the skill forms' case";
    struct Case {
        uint8_t type;
        uint32_t reached;
        const char* recorded;
    };
    // Only type 0x0B is expected to take the skill case; the two other types fall to the default.
    const Case cases[] = {{0x0B, 0x481C50, "DataHandler::AddSkill"},
                          {0x15, EditorHost::AddFormDefault, "DataHandler::AddForm"},
                          {0x50, EditorHost::AddFormDefault, "DataHandler::AddForm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Layout::Form form{};
        form.type = c.type;
        const Registers regs{0, Word(&handler), 0, 0xB2, 0xB3, 0xB4, 0xB5};
        // Passing both branch targets as stops makes the run halt at whichever one is taken, so
        // the test sees which it was.
        HostSim::Harness::Exit atCase = Enter(0x481C00, regs, {Word(&form)}, {0x481C50, EditorHost::AddFormDefault});
        ASSERT_TRUE(atCase.caught) << atCase.Describe();
        EXPECT_EQ(atCase.where, c.reached);
        EXPECT_EQ(atCase.regs.esi, Word(&form)) << "the form in ESI";
        EXPECT_EQ(atCase.regs.edi, Word(&handler));
        // The calls are cleared between the two runs, so CallsOf counts only the calls of the full
        // run.
        HostSim::GameData::ClearCalls();
        HostSim::Harness::Exit end = Enter(0x481C00, regs, {Word(&form)});
        ASSERT_TRUE(end.caught) << end.Describe();
        // Only AL is compared, since the result is read as a byte.
        EXPECT_EQ(end.regs.eax & 0xFF, 1u);
        EXPECT_EQ(end.EspDelta(), 8);
        ExpectKept(end, regs);
        EXPECT_EQ(CallsOf(c.recorded), 1u);
    }
}

// Each entry is first stopped at its site to check which register holds the handler there, then
// run to its return to count the one recorded call.
TEST_F(EditorRoutines, TheDataHandlerIsClearedAndLinkedWithItsRegistersAtTheSites) {
    auto& handler = Forms::Handler();
    const Registers regs{0, Word(&handler), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    struct Case {
        uint32_t entry, site;
        // This pointer-to-member picks the register to read at the site: EBX for the clearing and
        // ESI for the linking.
        uint32_t Registers::*holdsHandler;
        const char* recorded;
    };
    const Case cases[] = {{0x47AABE, EditorHost::DataHandlerClear, &Registers::ebx, "DataHandler::Clear"},
                          {0x485660, EditorHost::DataHandlerLinked, &Registers::esi, "DataHandler::Linked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        HostSim::Harness::Exit atSite = Enter(c.entry, regs, {}, {c.site});
        ASSERT_TRUE(atSite.caught && atSite.where == c.site) << atSite.Describe();
        EXPECT_EQ(atSite.regs.*c.holdsHandler, Word(&handler));
        HostSim::GameData::ClearCalls();
        HostSim::Harness::Exit end = Enter(c.entry, regs, {});
        ASSERT_TRUE(end.caught) << end.Describe();
        EXPECT_EQ(end.EspDelta(), 4);
        ExpectKept(end, regs);
        EXPECT_EQ(CallsOf(c.recorded), 1u);
    }
    // The linking's pushed text reached the call after the site.
    EXPECT_EQ(HostSim::GameData::CallsOf("DataHandler::Linked")[0].args,
              std::vector<uint32_t>{EditorHost::DataHandlerLinkedText});
}

TEST_F(EditorRoutines, TheBytesOfRowsFourAndEighteenAreTheEditorsOwn) {
    struct Case {
        uint32_t entry;
        std::vector<uint32_t> args;
        uint32_t answer;
    };
    // The entry at 0x4841CC returns 0 for argument 1 and 1 for argument 2; 0x40C19C returns 6 and
    // takes no argument.
    const Case cases[] = {{0x4841CC, {1}, 0}, {0x4841CC, {2}, 1}, {0x40C19C, {}, 6}};
    for (const Case& c : cases) {
        HostSim::Harness::Exit exit = Enter(c.entry, {}, c.args);
        ASSERT_TRUE(exit.caught) << exit.Describe();
        EXPECT_EQ(exit.regs.eax, c.answer) << std::hex << c.entry;
    }
    // The two bytes are read straight from the image, so they must still hold the editor's own
    // values of 1 and 6.
    EXPECT_EQ(*reinterpret_cast<const uint8_t*>(EditorHost::ByteAt4841D2), 1);
    EXPECT_EQ(*reinterpret_cast<const uint8_t*>(EditorHost::ByteAt40C19D), 6);
}

// The list's head is stored inside the form. Its second and third nodes come from the host heap,
// so the routine can release them there, and after clearing the head's two pointers are expected
// to be null.
TEST_F(EditorRoutines, AnAIFormsListIsEmptiedIntoTheEditorsHeap) {
    Layout::NPC* npc = Forms::NewNPC("Oblivion.esm", 0xB50, "Npc", 0, 0);
    // Only the addresses of these locals are used, as the list's items; their values are never
    // read.
    int a, b, c;
    auto* second = static_cast<Layout::ListNode*>(HostSim::Heap::Allocate(sizeof(Layout::ListNode)));
    auto* third = static_cast<Layout::ListNode*>(HostSim::Heap::Allocate(sizeof(Layout::ListNode)));
    *third = {&c, nullptr};
    *second = {&b, third};
    npc->ai.list = {&a, second};
    const Registers regs{0, Word(&npc->ai), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    HostSim::Harness::Exit exit = Enter(EditorHost::TESAIForm_ClearList, regs, {});
    ASSERT_TRUE(exit.caught) << exit.Describe();
    EXPECT_EQ(npc->ai.list.item, nullptr);
    EXPECT_EQ(npc->ai.list.next, nullptr);
    EXPECT_EQ(exit.EspDelta(), 4);
    ExpectKept(exit, regs);
}

// The run is stopped at the data call to see its arguments, then a second run goes to the return
// to check the single chunk that is written.
TEST_F(EditorRoutines, TheAIDataIsWrittenThroughTheCallAtItsSite) {
    Layout::NPC* npc = Forms::NewNPC("Oblivion.esm", 0xB51, "Trainer", 4, 60);
    Records::BeginSave();
    const Registers regs{0, Word(&npc->ai), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    HostSim::Harness::Exit atSite = Enter(0x48CA5E, regs, {}, {EditorHost::TESAIForm_SaveData});
    ASSERT_TRUE(atSite.caught) << atSite.Describe();
    EXPECT_EQ(atSite.regs.ecx, Word(&npc->ai)) << "the AI form in ECX";
    EXPECT_EQ(std::vector<uint32_t>(atSite.stack.begin(), atSite.stack.begin() + 3),
              (std::vector<uint32_t>{Records::Chunk("AIDT"), Word(&npc->ai) + 4, 12}));
    HostSim::Harness::Exit end = Enter(0x48CA5E, regs, {});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 4);
    ExpectKept(end, regs);
    ASSERT_EQ(Records::Saved().size(), 1u);
    EXPECT_EQ(Records::Saved()[0].type, Records::Chunk("AIDT"));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&npc->ai) + 4;
    EXPECT_EQ(Records::Saved()[0].data, std::vector<uint8_t>(bytes, bytes + 12));
    // The NPC was made with 4 as its training skill. That skill's byte sits at +0x0C in the AI
    // form, which is byte 8 of a chunk that starts at +4.
    EXPECT_EQ(Records::Saved()[0].data[8], 4) << "the training skill byte among them";
}

TEST_F(EditorRoutines, ABookCopyTakesTheWordAtDCWithTheTaughtSkill) {
    Layout::Book* source = Forms::NewBook("Oblivion.esm", 0xA50, "Source", 0x61);
    Layout::Book* copy = Forms::NewBook("Oblivion.esm", 0xA51, "Copy", 3);
    source->bookFlags = 0x44;
    const Registers regs{0, Word(copy), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    // The first stop is at the copy call, and the second is after it, to show that ESI and EDI
    // still hold source and copy once the call returns.
    HostSim::Harness::Exit atSite = Enter(0x517096, regs, {Word(source)}, {EditorHost::TESObjectBOOK_Copy});
    ASSERT_TRUE(atSite.caught) << atSite.Describe();
    EXPECT_EQ(atSite.regs.esi, Word(source));
    EXPECT_EQ(atSite.regs.edi, Word(copy));
    HostSim::Harness::Exit goOn = Enter(0x517096, regs, {Word(source)}, {EditorHost::TESObjectBOOK_CopyGoOn});
    EXPECT_EQ(goOn.regs.esi, Word(source)) << "ESI and EDI hold on after the copy";
    EXPECT_EQ(goOn.regs.edi, Word(copy));
    // The copy's fields are reset because the stopped runs may already have copied part of the
    // source; this way only the full run can produce 0x44 and 0x61.
    copy->bookFlags = 0;
    copy->skill = 3;
    HostSim::Harness::Exit end = Enter(0x517096, regs, {Word(source)});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(copy->bookFlags, 0x44);
    EXPECT_EQ(copy->skill, 0x61);
    EXPECT_EQ(end.EspDelta(), 8);
    ExpectKept(end, regs);
}

TEST_F(EditorRoutines, ABooksSaveWritesTheByteItsDataCallSees) {
    Layout::Book* book = Forms::NewBook("Oblivion.esm", 0xA52, "Taught", 0x62);
    Records::BeginSave();
    const Registers regs{0, Word(book), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    // At the data call, ECX holds the book and the top two stack words are 1 and 2.
    HostSim::Harness::Exit atSite = Enter(0x517051, regs, {}, {EditorHost::TESObjectBOOK_SaveData});
    ASSERT_TRUE(atSite.caught) << atSite.Describe();
    EXPECT_EQ(atSite.regs.ecx, Word(book));
    EXPECT_EQ(std::vector<uint32_t>(atSite.stack.begin(), atSite.stack.begin() + 2), (std::vector<uint32_t>{1, 2}));
    // Saving is restarted so that whatever the stopped run wrote is dropped before the full run's
    // two subrecords are counted.
    Records::BeginSave();
    HostSim::Harness::Exit end = Enter(0x517051, regs, {});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 4) << "the data call removed its two arguments";
    ExpectKept(end, regs);
    ASSERT_EQ(Records::Saved().size(), 2u);
    EXPECT_EQ(Records::Saved()[1].type, Records::Chunk("DATA"));
    EXPECT_EQ(Records::Saved()[1].data, std::vector<uint8_t>{0x62});
    EXPECT_TRUE(Records::SaveFinished());
}

TEST_F(EditorRoutines, ALoadedBooksTaughtSkillIsCheckedByTheEditorsOwnCode) {
    Layout::Book* book = Forms::NewBook("Oblivion.esm", 0xA53, "Loaded", 0);
    const Registers regs{0, Word(book), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    // The two stops check the book register at the byte site and EAX at the check, before the full
    // runs.
    HostSim::Harness::Exit atBytes = Enter(0x516DC2, regs, {}, {EditorHost::TESObjectBOOK_LoadedBook});
    EXPECT_EQ(atBytes.regs.esi, Word(book)) << "the book in ESI where MOV ECX, ESI goes";
    HostSim::Harness::Exit atCheck = Enter(0x516DC2, regs, {}, {EditorHost::TESObjectBOOK_CheckSkill});
    EXPECT_EQ(atCheck.regs.eax, Word(book));
    struct Case {
        uint8_t before, after;
    };
    // Bytes 0 and 20 are kept. Bytes 21, 0x60 and 0xFE become 0xFF, and 0xFF stays 0xFF.
    for (const Case& c : {Case{0, 0}, Case{20, 20}, Case{21, 0xFF}, Case{0x60, 0xFF}, Case{0xFE, 0xFF}, Case{0xFF, 0xFF}}) {
        book->skill = c.before;
        HostSim::Harness::Exit end = Enter(0x516DC2, regs, {});
        ASSERT_TRUE(end.caught) << end.Describe();
        EXPECT_EQ(book->skill, c.after) << int(c.before);
        EXPECT_EQ(end.EspDelta(), 4);
        ExpectKept(end, regs);
    }
}

TEST_F(EditorRoutines, ABooksClearingSlotHoldsTheEditorsFunction) {
    Layout::Book* book = Forms::NewBook("Oblivion.esm", 0xA54, "Deleted", 0);
    // The books' virtual slot must still point at the editor's base function.
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(EditorHost::TESObjectBOOK_VirtualSlot),
              EditorHost::BookVirtualBase.address);
    const Registers regs{0, Word(book), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    HostSim::Harness::Exit atSlot = Enter(0x496430, regs, {}, {EditorHost::BookVirtualBase.address});
    ASSERT_TRUE(atSlot.caught && atSlot.where == EditorHost::BookVirtualBase.address) << atSlot.Describe();
    EXPECT_EQ(atSlot.regs.ecx, Word(book));
    HostSim::Harness::Exit end = Enter(0x496430, regs, {});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(end.EspDelta(), 4);
    // The full run must reach the form's clearing exactly once, with the book as its object.
    ASSERT_EQ(CallsOf("TESForm::ClearData"), 1u);
    EXPECT_EQ(HostSim::GameData::CallsOf("TESForm::ClearData")[0].object, book);
}

TEST_F(EditorRoutines, ASkillRecordSavedIsReadBackIntoAFreshForm) {
    // Perk texts and a use value are set so the read-back can be told apart from the default data.
    Layout::Skill& alchemy = Forms::Handler().skills[7];
    alchemy.perks[0].text = "apprentice";
    alchemy.perks[2].text = "expert";
    alchemy.useValues[1] = 0.125f;
    Records::BeginSave();
    const Registers saving{0, Word(&alchemy), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    HostSim::Harness::Exit atEnd = Enter(0x4EC270, saving, {}, {EditorHost::TESSkill_SaveEnd});
    ASSERT_TRUE(atEnd.caught) << atEnd.Describe();
    EXPECT_EQ(atEnd.regs.ecx, Word(&alchemy)) << "the skill in ECX";
    // At the end site only the caller's return address is left on the stack, so the routine has
    // released everything it pushed.
    EXPECT_EQ(atEnd.stack[0], kReturn) << "the caller's return on top";
    Records::BeginSave();
    HostSim::Harness::Exit saved = Enter(0x4EC270, saving, {});
    ASSERT_TRUE(saved.caught) << saved.Describe();
    ExpectKept(saved, saving);
    EXPECT_TRUE(Records::SaveFinished());
    const std::vector<Records::Subrecord> record = Records::Saved();
    // The full save writes nine subrecords, and all of them are fed back to the loader.
    EXPECT_EQ(record.size(), 9u);

    // The fresh form starts with an empty editor ID, so the "Alchemy" that is checked later can
    // only come from the record.
    Layout::Skill* fresh = Forms::NewSkill("Extra Values.esp", 0x950, "", false);
    auto* file = HostSim::GameData::FindFile("Extra Values.esp");
    Records::SetRecord(file, record);
    const Registers reading{0, Word(fresh), 0, 0xB2, 0xB3, 0xB4, 0xB5};
    HostSim::Harness::Exit atCompare = Enter(0x4EC2A0, reading, {Word(file)}, {EditorHost::TESSkill_LoadCompare});
    ASSERT_TRUE(atCompare.caught) << atCompare.Describe();
    EXPECT_EQ(atCompare.regs.eax, Records::Chunk("EDID")) << "the type in EAX";
    EXPECT_EQ(atCompare.regs.ebx, Word(fresh)) << "the skill in EBX";
    EXPECT_EQ(atCompare.regs.esi, Word(file)) << "the file in ESI";
    // The record is set again because the run stopped at the compare had already read part of it.
    Records::SetRecord(file, record);
    HostSim::GameData::ClearCalls();
    HostSim::Harness::Exit read = Enter(0x4EC2A0, reading, {Word(file)});
    ASSERT_TRUE(read.caught) << read.Describe();
    EXPECT_EQ(read.EspDelta(), 8);
    ExpectKept(read, reading);
    // The ENAM subrecord is read through its own routine exactly once in the full read.
    EXPECT_EQ(CallsOf("TESSkill::ReadENAM"), 1u);
    EXPECT_STREQ(fresh->form.editorID, "Alchemy");
    EXPECT_EQ(fresh->actorValue, 19u);
    EXPECT_EQ(fresh->attribute, alchemy.attribute);
    EXPECT_EQ(fresh->specialization, 1u);
    EXPECT_EQ(fresh->useValues[1], 0.125f);
    EXPECT_STREQ(fresh->description, "The skill of Alchemy.");
    EXPECT_STREQ(fresh->perks[0].text, "apprentice");
    EXPECT_STREQ(fresh->perks[2].text, "expert");
}

}  // namespace
