// A menu file of about 500 tiles with templates and entities, read through the host's
// reader with the host's own builders and then with the program's, side by side
// in one run (the program's patches, once written, stay). The host's builders know
// no templates: they build only the tiles written out, so the same 496 tiles are
// also read from a file with the template's content written into every row, which
// both sides build alike. A counting run per file and side gives the host-heap
// calls and the tiles of one read, and what a read and the destruction of its
// tiles leave on the heap.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTimer.h"
#include "TilesInit.h"
#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "image/HostImage.h"
#include "model/Tile.h"
#include "xml/XMLTokens.h"

namespace {

constexpr const char* kSpliced = "XMLReadBench.xml";
constexpr const char* kWritten = "XMLReadBenchWritten.xml";

const char kRowContent[] =
    "<width>64</width><_glow>0.5</_glow><text name=\"label\"><string>&lt;Row&gt; &amp; more</string></text>";

// 45 panels of 5 rows, each row a tile with its label: 496 tiles. With a
// template, every row takes its content from it; without, the content stands in the row.
std::string MenuText(bool spliced) {
    std::string xml = spliced ? std::string("<template name=\"Row\"><rect name=\"row\">") + kRowContent +
                                    "</rect></template>\n"
                              : std::string();
    xml += "<menu name=\"Bench\"><class>1030</class>\n";
    for (int panel = 0; panel < 45; ++panel) {
        xml += "<rect name=\"panel\">\n";
        for (int i = 0; i < 5; ++i)
            xml += std::string("  <rect name=\"item\"") + (spliced ? " src=\"Row\">" : std::string(">") + kRowContent) +
                   "<user0>" + std::to_string(i) +
                   "</user0><x><copy src=\"parent()\" trait=\"user0\"/><add>3</add></x></rect>\n";
        xml += "</rect>\n";
    }
    return xml + "</menu>\n";
}

bool WriteFile(const char* path, const std::string& text) {
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return true;
}

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.1f\t%s\n", what, value, unit); }

size_t CountTiles(Tile* tile) {
    size_t count = 0;
    for (auto* node = tile->children.Head(); node; node = node->next)
        if (node->data) count += 1 + CountTiles(node->data);
    return count;
}

// A read, then the destruction of every tile it put under the root: the host's
// builders make a tile of a template's outer tag too, beside the menu.
void ReadAndDestroy(Tile* root, const char* path, size_t* tiles = nullptr) {
    root->ReadXML(path);
    if (tiles) *tiles = CountTiles(root);
    while (auto* node = root->children.Head()) HostSim::Tiles::DestroyTile(node->data);
}

struct Side {
    double ns = 0;
    uint64_t allocations = 0, frees = 0;
    size_t tiles = 0;
    long long leftBlocks = 0;  // live blocks after a read and its destruction, less before
};

Side Run(Tile* root, const char* path) {
    Side side;
    ReadAndDestroy(root, path);  // the first read registers user traits and warms the caches
    const size_t live = HostSim::Heap::LiveBlocks();
    const uint64_t allocations = HostSim::Heap::AllocateCalls(), frees = HostSim::Heap::FreeCalls();
    ReadAndDestroy(root, path, &side.tiles);
    side.allocations = HostSim::Heap::AllocateCalls() - allocations;
    side.frees = HostSim::Heap::FreeCalls() - frees;
    side.leftBlocks = static_cast<long long>(HostSim::Heap::LiveBlocks()) - static_cast<long long>(live);
    side.ns = BenchTimer::NsPerCall(20, [&] { ReadAndDestroy(root, path); });
    return side;
}

void Report(const char* file, const char* path, size_t tokens, const Side& host, const Side& program) {
    // The simulator's tokenizer alone, the part of a read that is the same on both sides.
    const double tokenizing = BenchTimer::NsPerCall(20, [&] { HostSim::XML::TokenizeFile(path); });
    std::printf("%s: %zu tokens, tokenizing alone %.1f us/file\n", file, tokens, tokenizing / 1000.0);
    for (const auto& [who, side] : {std::pair<const char*, const Side&>{"host's", host}, {"program's", program}}) {
        std::printf("  the %s builders:\t%.1f\tus/file\t%.1f\tns/token\t%llu\tallocations\t%llu\tfrees\t%zu\ttiles"
                    "\t%lld\tblocks left\n",
                    who, side.ns / 1000.0, side.ns / static_cast<double>(tokens),
                    static_cast<unsigned long long>(side.allocations), static_cast<unsigned long long>(side.frees),
                    side.tiles, side.leftBlocks);
    }
}

// One kind of element, 100 times in one tile of a menu, against the same menu with the
// tile empty: what each element costs a read on the host heap.
struct Element {
    const char* what;
    const char* xml;
};
const Element kElements[] = {
    {"a trait's value", "<width>64</width>"},
    {"a user trait's value", "<_glow>0.5</_glow>"},
    {"a text", "<string>Row and more</string>"},
    {"a text with entities", "<string>&lt;Row&gt; &amp; more</string>"},
    {"an operator's value", "<x><add>3</add></x>"},
    {"a reference operator", "<x><copy src=\"parent()\" trait=\"user0\"/></x>"},
    {"a child tile", "<rect name=\"t\"></rect>"},
    {"a child tile from the template", "<rect name=\"t\" src=\"Row\"></rect>"},
};
constexpr int kRepeats = 100;
constexpr const char* kElementFile = "XMLReadBenchElement.xml";

std::string ElementText(const char* element, int repeats) {
    std::string xml = std::string("<template name=\"Row\"><rect name=\"row\">") + kRowContent +
                      "</rect></template><menu name=\"M\"><rect name=\"r\">";
    for (int i = 0; i < repeats; ++i) xml += element;
    return xml + "</rect></menu>";
}

struct PerElement {
    double allocations = 0, ns = 0;
};
PerElement CountElement(Tile* root, const char* element) {
    auto side = [&](int repeats) {
        WriteFile(kElementFile, ElementText(element, repeats));
        return Run(root, kElementFile);
    };
    const Side none = side(0), some = side(kRepeats);
    return {static_cast<double>(some.allocations - none.allocations) / kRepeats, (some.ns - none.ns) / kRepeats};
}

std::vector<PerElement> CountElements(Tile* root) {
    std::vector<PerElement> counts;
    for (const Element& element : kElements) counts.push_back(CountElement(root, element.xml));
    DeleteFileA(kElementFile);
    return counts;
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    if (!WriteFile(kSpliced, MenuText(true)) || !WriteFile(kWritten, MenuText(false))) return 2;
    const size_t splicedTokens = HostSim::XML::TokenizeFile(kSpliced).tokens.size();
    const size_t writtenTokens = HostSim::XML::TokenizeFile(kWritten).tokens.size();
    Tile* root = HostSim::Tiles::MakeTile<Tile>(nullptr, 901, "root");

    const Side hostSpliced = Run(root, kSpliced);
    const Side hostWritten = Run(root, kWritten);
    const std::vector<PerElement> hostElements = CountElements(root);
    ZEL::Tiles::Hooks::Initialize();
    HostImage::RunStartRoutines();  // the extra names, as after the plugins' start
    const Side programSpliced = Run(root, kSpliced);
    const Side programWritten = Run(root, kWritten);
    const std::vector<PerElement> programElements = CountElements(root);

    Measure("the host's own builders, per file", hostSpliced.ns / 1000.0, "us/file");
    Measure("the program's builders, per file", programSpliced.ns / 1000.0, "us/file");
    Measure("the host's own builders, per token", hostSpliced.ns / static_cast<double>(splicedTokens), "ns/token");
    Measure("the program's builders, per token", programSpliced.ns / static_cast<double>(splicedTokens), "ns/token");
    Measure("program / host", programSpliced.ns / hostSpliced.ns, "x");
    Measure("program / host, the rows written out (the same tiles on both sides)", programWritten.ns / hostWritten.ns,
            "x");
    Report("with the template", kSpliced, splicedTokens, hostSpliced, programSpliced);
    Report("the rows written out", kWritten, writtenTokens, hostWritten, programWritten);
    std::printf("per element (%d in one tile, less the tile empty): host-heap allocations and ns, the host's "
                "builders then the program's\n",
                kRepeats);
    for (size_t i = 0; i < hostElements.size(); ++i)
        std::printf("  %-32s\t%.1f\t%.1f\tallocations\t%.0f\t%.0f\tns\n", kElements[i].what, hostElements[i].allocations,
                    programElements[i].allocations, hostElements[i].ns, programElements[i].ns);
    std::printf("note: 496 tiles in the file (45 panels of 5 rows of 2 tiles each); a read includes tokenizing, "
                "building, applying the values and destroying the tiles\n");
    HostSim::Tiles::DestroyTile(root);
    DeleteFileA(kSpliced);
    DeleteFileA(kWritten);
    return 0;
}
