// The editor's image as the program finds it: editor code at every site the
// extra skills patch, int3 wherever no editor code is laid (a game address among
// them), its tables and data as a fresh start has them.
#include "editor/EditorSimFixture.h"
#include "editor/EditorSites.h"
#include "editor/EditorSkillTable.h"
#include "host/EditorAddresses.h"

namespace {

namespace Sites = HostSim::Editor::Sites;

class EditorImage : public EditorSim {};

TEST_F(EditorImage, EverySiteHoldsEditorCode) {
    ASSERT_EQ(Sites::EditorSites().size(), 24u);
    for (const Sites::Site& site : Sites::EditorSites()) {
        SCOPED_TRACE(::testing::Message() << std::hex << site.address);
        const auto* bytes = reinterpret_cast<const uint8_t*>(site.address);
        size_t laid = 0;
        for (size_t i = 0; i < site.length; ++i) laid += bytes[i] != 0xCC;
        EXPECT_EQ(laid, site.length) << "the whole stretch a row writes is the editor's, none of it int3";
    }
    Sites::Snapshot();
    EXPECT_TRUE(Sites::Changed().empty());
}

TEST_F(EditorImage, ACallToAnyOtherAddressStopsAtOnce) {
    for (uint32_t address : {0x401000u, 0x44DBA0u /* the game's add-form routine */, 0x565CC0u, 0x92FFFFu}) {
        HostSim::Harness::Exit exit = Enter(address, {}, {});
        EXPECT_FALSE(exit.caught) << std::hex << address;
        EXPECT_EQ(exit.fault, static_cast<uint32_t>(EXCEPTION_BREAKPOINT));
        EXPECT_EQ(exit.where, address);
    }
}

TEST_F(EditorImage, ItsDataIsAFreshStartsWithItsTablesLaid) {
    EXPECT_EQ(*EditorHost::SkillDialogHandle, nullptr);
    EXPECT_EQ(*EditorHost::DataHandlerInstance, reinterpret_cast<DataHandler*>(&HostSim::Editor::Forms::Handler()));
    EXPECT_STREQ((*EditorHost::UseValueLabels)[1][1], "Swimming");
    EXPECT_EQ((*EditorHost::UseValueLabels)[0][1], nullptr) << "a use value without an action";
    for (uint32_t address : {0x930000u, 0x9E0000u, 0xA0B004u, 0xB40FFCu})
        EXPECT_EQ(*reinterpret_cast<const uint32_t*>(address), 0u) << std::hex << address;
}

}  // namespace
