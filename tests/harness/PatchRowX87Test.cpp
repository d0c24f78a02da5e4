// A row that says x87 values are live at its site: the handler reads the host's
// x87 stack and hands back a changed one (st(0) replaced, values pushed or
// popped), written back with its top and tags right so that the host's next x87
// instruction works on it. Without the word, nothing of the x87 state is touched.
#include <gtest/gtest.h>

#include <vector>

#include "harness/PatchRowFixture.h"

namespace {

using namespace HostSim::Harness;
using namespace PatchRowTest;
using ScratchCode::At;
using ZEL::Patch::HookContext;
using ZEL::Patch::Row;

enum class Change { Replace, Push, PopOne, PopTwo };
Change g_change;
std::vector<double> g_seen;
std::vector<double> g_popped;

void ChangeX87(HookContext& context) {
    g_seen.clear();
    for (int i = 0; i < context.X87Depth(); ++i) g_seen.push_back(context.St(i));
    g_popped.clear();
    switch (g_change) {
        case Change::Replace: context.SetSt0(9.0); break;
        case Change::Push: context.PushX87(9.0); break;
        case Change::PopOne: g_popped.push_back(context.PopX87()); break;
        case Change::PopTwo:
            g_popped.push_back(context.PopX87());
            g_popped.push_back(context.PopX87());
            break;
    }
}

TEST_F(PatchRows, AHandlerChangesTheHostsX87StackThroughTheSavedImage) {
    // [site: 5 bytes] ; fld1 ; then the stop: the host's next x87 instruction sees the result.
    At(kCode)({0x90, 0x90, 0x90, 0x90, 0x90, 0xD9, 0xE8}).Lay();
    ZEL::Patch::Install(Row{.site = kCode, .handler = ChangeX87, .continuation = kCode + 5, .x87 = true});
    struct Case {
        const char* name;
        Change change;
        std::vector<double> entry, after, popped;
    };
    const Case cases[] = {
        {"st(0) replaced", Change::Replace, {1.5, 2.5}, {9.0, 2.5}, {}},
        {"a value pushed", Change::Push, {1.5}, {9.0, 1.5}, {}},
        {"a value pushed onto an empty stack", Change::Push, {}, {9.0}, {}},
        {"a zero pushed keeps its tag right", Change::Push, {0.0}, {9.0, 0.0}, {}},
        {"one popped", Change::PopOne, {1.5, 2.5}, {2.5}, {1.5}},
        {"two popped", Change::PopTwo, {1.0, 2.0, 3.0}, {3.0}, {1.0, 2.0}},
        {"seven held, one pushed", Change::Push, {1, 2, 3, 4, 5, 6, 7}, {9, 1, 2, 3, 4, 5, 6, 7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entry entry;
        entry.x87 = c.entry;
        g_change = c.change;
        Exit out = RunSite(kCode, entry, {kCode + 5});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(g_seen, c.entry);
        EXPECT_EQ(g_popped, c.popped);
        EXPECT_EQ(out.x87, c.after);
        if (c.after.size() < 8) {
            std::vector<double> loaded = {1.0};
            loaded.insert(loaded.end(), c.after.begin(), c.after.end());
            Exit next = RunSite(kCode, entry, {kCode + 7});
            ASSERT_TRUE(next.caught) << next.Describe();
            EXPECT_EQ(next.x87, loaded);
        }
    }
}

int g_hostTop = -1;
int g_depthSeen = -1;
void LookAtTheLiveStack(HookContext& context) {
    g_depthSeen = context.X87Depth();
    uint16_t status = 0;
    asm volatile("fnstsw %0" : "=m"(status));
    g_hostTop = (status >> 11) & 7;
}

TEST_F(PatchRows, WithoutTheWordTheX87StateIsNeitherSavedNorReset) {
    At(kCode)({0x90, 0x90, 0x90, 0x90, 0x90}).Lay();
    ZEL::Patch::Install(Row{.site = kCode, .handler = LookAtTheLiveStack, .continuation = kCode + 5});
    Entry entry;
    entry.x87 = {1.5, 2.5};
    Exit out = RunSite(kCode, entry, {kCode + 5});
    ASSERT_TRUE(out.caught) << out.Describe();
    EXPECT_EQ(g_depthSeen, 0);  // nothing saved for the handler to read
    EXPECT_EQ(g_hostTop, 6);    // the host's two values were still in the registers
    EXPECT_EQ(out.x87, (std::vector<double>{1.5, 2.5}));
}

}  // namespace
