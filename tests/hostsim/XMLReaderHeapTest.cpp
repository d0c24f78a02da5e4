// The simulated host's reader with its own builders (no program patch written):
// what a read puts on the host heap goes again with the tiles it built.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/TileTestSupport.h"
#include "support/Files.h"

namespace {
constexpr const char* kFile = "XMLReaderHeapTest.xml";

struct Case {
    const char* what;
    const char* xml;
    std::vector<std::string> built;  // the tiles under the receiver, in order
};

const Case kCases[] = {
    {"a menu with tiles, traits, texts, operators and a reference",
     "<menu name=\"M\"><class>1030</class><rect name=\"panel\"><width>64</width><user0>2</user0>"
     "<text name=\"label\"><string>a text</string><x><copy src=\"parent()\" trait=\"user0\"/><add>3</add></x>"
     "</text></rect></menu>",
     {"M"}},
    // The host's builders know no template definitions: the outer tag of one is a tile of its own.
    {"a template definition before the menu",
     "<template name=\"Row\"><rect name=\"row\"><width>64</width><_glow>0.5</_glow></rect></template>"
     "<menu name=\"M\"><class>1030</class><rect name=\"item\" src=\"Row\"><user0>1</user0></rect></menu>",
     {"row", "M"}},
};

class HostXMLReader : public TileTest::HostTreeTest {};

TEST_F(HostXMLReader, DestroyingWhatAReadBuiltLeavesTheHeapAsBefore) {
    Tile* root = Make(nullptr, "root");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TestFiles::Write(kFile, c.xml);
        const size_t before = HostSim::Heap::LiveBlocks();
        ASSERT_NE(root->ReadXML(kFile), nullptr);
        EXPECT_EQ(HostSim::Tiles::ChildNames(root), c.built);
        EXPECT_GT(HostSim::Heap::LiveBlocks(), before);
        // A menu tile takes its menu (and the templates the menu owns) with it.
        while (auto* node = root->children.Head()) HostSim::Tiles::DestroyTile(node->data);
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), before) << "blocks the read left behind";
        EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
    }
    DeleteFileA(kFile);
}

}  // namespace
