// A menu file of about 500 tiles with templates and entities, read through the host's
// reader with the host's own builders and then with the program's, side by side
// in one run (the program's patches, once written, stay), with the host-heap
// blocks each side's reads leave behind.
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchTimer.h"
#include "TilesInit.h"
#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "image/HostImage.h"
#include "model/Tile.h"
#include "xml/XMLTokens.h"

namespace {

constexpr const char* kFile = "XMLReadBench.xml";

// 45 panels of 5 rows spliced from a template (a row and its label): 496 tiles.
std::string MenuText() {
    std::string xml =
        "<template name=\"Row\"><rect name=\"row\"><width>64</width><_glow>0.5</_glow>"
        "<text name=\"label\"><string>&lt;Row&gt; &amp; more</string></text></rect></template>\n"
        "<menu name=\"Bench\"><class>1030</class>\n";
    for (int panel = 0; panel < 45; ++panel) {
        xml += "<rect name=\"panel\">\n";
        for (int i = 0; i < 5; ++i)
            xml += "  <rect name=\"item\" src=\"Row\"><user0>" + std::to_string(i) +
                   "</user0><x><copy src=\"parent()\" trait=\"user0\"/><add>3</add></x></rect>\n";
        xml += "</rect>\n";
    }
    return xml + "</menu>\n";
}

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.1f\t%s\n", what, value, unit); }

double NsPerRead(Tile* root) {
    return BenchTimer::NsPerCall(20, [&] {
        Tile* first = root->ReadXML(kFile);
        if (first) HostSim::Tiles::DestroyTile(first);
    });
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    const std::string xml = MenuText();
    FILE* file = std::fopen(kFile, "wb");
    if (!file) return 2;
    std::fwrite(xml.data(), 1, xml.size(), file);
    std::fclose(file);
    const size_t tokens = HostSim::XML::TokenizeFile(kFile).tokens.size();
    Tile* root = HostSim::Tiles::MakeTile<Tile>(nullptr, 901, "root");

    const size_t blocksAtStart = HostSim::Heap::LiveBlocks();
    const double host = NsPerRead(root);
    const size_t blocksAfterHost = HostSim::Heap::LiveBlocks();
    ZEL::Tiles::Hooks::Initialize();
    HostImage::RunStartRoutines();  // the extra names, as after the plugins' start
    const size_t blocksBeforeProgram = HostSim::Heap::LiveBlocks();
    const double program = NsPerRead(root);
    const size_t blocksAfterProgram = HostSim::Heap::LiveBlocks();

    Measure("the host's own builders, per file", host / 1000.0, "us/file");
    Measure("the program's builders, per file", program / 1000.0, "us/file");
    Measure("the host's own builders, per token", host / static_cast<double>(tokens), "ns/token");
    Measure("the program's builders, per token", program / static_cast<double>(tokens), "ns/token");
    Measure("program / host", program / host, "x");
    Measure("host-heap blocks left by the reads, the host's builders", double(blocksAfterHost - blocksAtStart), "blocks");
    Measure("host-heap blocks left by the reads, the program's builders",
            double(blocksAfterProgram - blocksBeforeProgram), "blocks");
    std::printf("note: %zu tokens, 496 tiles in the file (45 panels of 5 spliced rows of 2 tiles each); the read "
                "includes tokenizing, building and applying the values\n",
                tokens);
    HostSim::Tiles::DestroyTile(root);
    DeleteFileA(kFile);
    return 0;
}
