// The skill forms' editor IDs in this process: the component's own table (the
// host's setter stood in the slot at the first request), and the requests sent
// to other plugins through the simulated extender's messaging, with a listener
// of the test's that answers as each case says.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SkillEditorIDs.h"
#include "core/Submodule.h"
#include "extender/Messaging.h"
#include "skills/XSkillFixture.h"

namespace {

using XSkillTest::Fixture;
namespace XS = ZEL::XSkills;
namespace Messaging = HostSim::Messaging;

enum class Answer { Named, Silent, Unterminated };
Answer g_answer = Answer::Named;
size_t g_heard = 0;

// Answers "ID_<form id>" during the dispatch.
void __cdecl Listener(OBSE::Message* message) {
    ++g_heard;
    if (message->type != XS::kEditorIDMessage || g_answer == Answer::Silent) return;
    auto* request = static_cast<XS::EditorIDRequest*>(message->data);
    if (g_answer == Answer::Unterminated)
        std::memset(request->editorID, 'X', sizeof request->editorID);
    else
        std::snprintf(request->editorID, sizeof request->editorID, "ID_%X", request->formID);
    request->found = 1;
}

class EditorIDs : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        static bool listening = false;
        if (!listening) Messaging::Listen("Idrasil", Listener);
        listening = true;
        Messaging::ClearJournal();
        g_answer = Answer::Named;
        g_heard = 0;
    }
};

TEST_F(EditorIDs, RequestsGoOutOncePerFormInARowAndAnswerFromTheirRecord) {
    const char* first = XS::RequestEditorID(0x0A000001);
    EXPECT_STREQ(first, "ID_A000001");
    ASSERT_EQ(Messaging::Journal().size(), 1u);
    const Messaging::Dispatched& sent = Messaging::Journal()[0];
    EXPECT_EQ(sent.sender, g_pluginHandle);
    EXPECT_EQ(sent.type, 0x45444944u);
    EXPECT_EQ(sent.dataLength, 0u);
    EXPECT_EQ(sent.receiver, "") << "every listening plugin";
    EXPECT_EQ(sent.listenersCalled, 1u);
    EXPECT_EQ(static_cast<const char*>(sent.data) + 5, first) << "the answer stands in the record sent";

    EXPECT_EQ(XS::RequestEditorID(0x0A000001), first) << "the same form again: no message";
    EXPECT_EQ(Messaging::Journal().size(), 1u);
    const char* second = XS::RequestEditorID(0x0A000002);
    const char* again = XS::RequestEditorID(0x0A000001);
    EXPECT_EQ(Messaging::Journal().size(), 3u) << "A, B, A";
    EXPECT_NE(again, first) << "a record of its own";
    EXPECT_NE(again, second);
    EXPECT_STREQ(again, "ID_A000001");

    // The 257th distinct request takes the first one's record again.
    const char* texts[257];
    for (uint32_t i = 0; i < 257; ++i) texts[i] = XS::RequestEditorID(0x0B000000 + i);
    EXPECT_EQ(texts[256], texts[0]);
    EXPECT_STREQ(texts[0], "ID_B000100");
    EXPECT_NE(texts[255], texts[0]);
}

TEST_F(EditorIDs, NoAnswerNoFormNoMessagingAndAnAnswerWithoutItsEnd) {
    struct Case {
        const char* what;
        Answer answer;
        uint32_t formID;
        bool messaging;
        std::string text;
        size_t sent;
    } cases[] = {
        {"no answer", Answer::Silent, 0x0C000001, true, "<NONE>", 1},
        {"no answer, asked again", Answer::Named, 0x0C000001, true, "<NONE>", 0},
        {"form id 0", Answer::Named, 0, true, "<INVALID>", 0},
        {"515 characters without NUL", Answer::Unterminated, 0x0C000002, true, std::string(514, 'X'), 1},
        {"no messaging interface", Answer::Named, 0x0C000003, false, "<NONE>", 0},
    };
    void* messaging = g_interfaceMap->messaging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_answer = c.answer;
        g_interfaceMap->messaging = c.messaging ? messaging : nullptr;
        Messaging::ClearJournal();
        EXPECT_EQ(XS::RequestEditorID(c.formID), c.text);
        EXPECT_EQ(Messaging::Journal().size(), c.sent);
    }
    g_interfaceMap->messaging = messaging;
}

// With the host's setter in the form's slot at the first request, the IDs the
// host hands the setter come back from the getter; a form never given one has "".
TEST_F(EditorIDs, TheOwnTableKeepsWhatTheSetterWasGiven) {
    Load("file Skills.esp Oblivion.esm \"Extra Values.esp\"\n"
         "skill Skills.esp 000900 SmithingSkill 01000800\n"
         "skill Skills.esp 000901 Unnamed 01000801\n");
    TESSkill* smithing = Skill("SmithingSkill");
    TESSkill* unnamed = Skill("Unnamed");
    EXPECT_TRUE(XS::TESSkillEx::SetEditorIDEx(smithing, "Smith"));
    EXPECT_TRUE(XS::TESSkillEx::SetEditorIDEx(smithing, "SmithingSkill"));
    EXPECT_STREQ(XS::TESSkillEx::GetEditorIDEx(smithing), "SmithingSkill");
    EXPECT_STREQ(XS::TESSkillEx::GetEditorIDEx(unnamed), "");
    EXPECT_EQ(g_heard, 0u) << "no message in this mode";
    EXPECT_EQ(XS::SkillEditorIDMap().count(smithing->formID), 1u);
    liveBefore_ += 2;  // the table's string and its text stay for the life of the process
}

}  // namespace
