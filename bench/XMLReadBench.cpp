// A menu file of about 500 tiles with templates and entities, read through the host's
// reader with the host's own builders and then with the program's, side by side
// in one run: the host's code and tables are switched between the host's bytes and
// the program's patched ones before each read, so that both sides are timed in
// alternate reads and meet the same moments of a busy machine. The host's builders know
// no templates: they build only the tiles written out, so the same 496 tiles are
// also read from a file with the template's content written into every row, which
// both sides build alike. A counting run per file and side gives the host-heap
// calls and the tiles of one read, and what a read and the destruction of its
// tiles leave on the heap.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchTimer.h"
#include "TilesInit.h"
#include "fakes/Heap.h"
#include "fakes/Tiles.h"
#include "image/HostImage.h"
#include "host/GameAddresses.h"
#include "model/Tile.h"
#include "patch/HookSite.h"
#include "xml/XMLTokens.h"

namespace {

constexpr const char* kSpliced = "XMLReadBench.xml";
constexpr const char* kWritten = "XMLReadBenchWritten.xml";
// The rows written out without their x: the host's dialect has no reference, so
// there the program applies and evaluates a copy operator that the host drops.
constexpr const char* kPlain = "XMLReadBenchPlain.xml";

const char kRowContent[] =
    "<width>64</width><_glow>0.5</_glow><text name=\"label\"><string>&lt;Row&gt; &amp; more</string></text>";

// 45 panels of 5 rows, each row a tile with its label: 496 tiles. With a
// template, every row takes its content from it; without, the content stands in the row.
std::string MenuText(bool spliced, bool operators = true) {
    std::string xml = spliced ? std::string("<template name=\"Row\"><rect name=\"row\">") + kRowContent +
                                    "</rect></template>\n"
                              : std::string();
    xml += "<menu name=\"Bench\"><class>1030</class>\n";
    for (int panel = 0; panel < 45; ++panel) {
        xml += "<rect name=\"panel\">\n";
        for (int i = 0; i < 5; ++i)
            xml += std::string("  <rect name=\"item\"") + (spliced ? " src=\"Row\">" : std::string(">") + kRowContent) +
                   "<user0>" + std::to_string(i) +
                   "</user0>" + (operators ? "<x><copy src=\"parent()\" trait=\"user0\"/><add>3</add></x>" : "") +
                   "</rect>\n";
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

// A read takes milliseconds, long enough for a busy machine to take the core from
// it or fill the caches with its own work in most reads, and for a rare read to
// meet none of that: each side is the lower quartile of many single reads, which
// neither the slow reads nor the one lucky read move.
constexpr int kReads = 50;
double LowerQuartile(std::vector<double>& reads) {
    auto quartile = reads.begin() + static_cast<std::ptrdiff_t>(reads.size() / 4);
    std::nth_element(reads.begin(), quartile, reads.end());
    return *quartile;
}

// The host's code and tables as the host laid them and as the program patched
// them, where the two differ; what the program changed in the host's data stays
// for both sides.
class ImageSides {
public:
    void TakeHost() { host_ = Bytes(); }
    void TakeProgram() {
        const std::vector<uint8_t> program = Bytes();
        for (uint32_t i = 0; i < program.size();) {
            if (program[i] == host_[i]) {
                ++i;
                continue;
            }
            uint32_t end = i + 1;
            // Nearby differences go into one write.
            for (uint32_t same = 0; end < program.size() && same < 16; ++end)
                same = program[end] == host_[end] ? same + 1 : 0;
            while (program[end - 1] == host_[end - 1]) --end;
            Range range{HostImage::kRangeStart + i, {}};
            range.bytes[0].assign(host_.begin() + i, host_.begin() + end);
            range.bytes[1].assign(program.begin() + i, program.begin() + end);
            ranges_.push_back(std::move(range));
            i = end;
        }
    }
    // 0 the host's bytes, 1 the program's.
    bool Use(int side) const {
        for (const Range& range : ranges_)
            if (!ZEL::Patch::WriteBytes(range.at, range.bytes[side].data(), range.bytes[side].size())) return false;
        return true;
    }
    size_t Ranges() const { return ranges_.size(); }
    size_t Written() const {
        size_t bytes = 0;
        for (const Range& range : ranges_) bytes += range.bytes[0].size();
        return bytes;
    }

private:
    struct Range {
        uint32_t at;
        std::vector<uint8_t> bytes[2];
    };
    static std::vector<uint8_t> Bytes() {
        const auto* start = reinterpret_cast<const uint8_t*>(HostImage::kRangeStart);
        return std::vector<uint8_t>(start, start + (HostImage::ReadOnlyEnd() - HostImage::kRangeStart));
    }
    std::vector<uint8_t> host_;
    std::vector<Range> ranges_;
};

// The lower quartile of each side's single reads, the sides in alternate reads;
// use(side) writes a side's bytes. False when they could not be written.
template <typename Use>
bool Alternate(Tile* root, Use use, const char* path, int reads, double ns[2]) {
    std::vector<double> times[2];
    for (int round = 0; round < reads; ++round)
        for (int side = 0; side < 2; ++side) {
            if (!use(side)) return false;
            const double start = BenchTimer::NowNs();
            ReadAndDestroy(root, path);
            times[side].push_back(BenchTimer::NowNs() - start);
        }
    for (int side = 0; side < 2; ++side) ns[side] = LowerQuartile(times[side]);
    return true;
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
    return side;
}

// One allocation of an item's 24 bytes and its free through the simulator's host
// heap, with its quarantine cycling as in a read: what each host-heap call of a
// read costs on either side, apart from the builders' own work.
double HeapPairNs() {
    constexpr int kBlocks = 16;
    void* blocks[kBlocks];
    return BenchTimer::NsPerCall(2000, [&] {
               for (void*& block : blocks) block = HostSim::Heap::Allocate(24);
               for (void* block : blocks) HostSim::Heap::Free(block);
           }) /
           kBlocks;
}

void Report(const char* file, const char* path, size_t tokens, const Side& host, const Side& program) {
    // The simulator's tokenizer alone, the part of a read that is the same on both sides.
    std::vector<double> reads;
    for (int i = 0; i < kReads; ++i) {
        const double start = BenchTimer::NowNs();
        HostSim::XML::TokenizeFile(path);
        reads.push_back(BenchTimer::NowNs() - start);
    }
    const double tokenizing = LowerQuartile(reads);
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

// Host-heap allocations per element, on the side in use.
std::vector<double> CountElements(Tile* root) {
    std::vector<double> counts;
    for (const Element& element : kElements) {
        auto side = [&](int repeats) {
            WriteFile(kElementFile, ElementText(element.xml, repeats));
            return Run(root, kElementFile);
        };
        const Side none = side(0), some = side(kRepeats);
        counts.push_back(static_cast<double>(some.allocations - none.allocations) / kRepeats);
    }
    DeleteFileA(kElementFile);
    return counts;
}

// ns per element on each side, the sides alternating.
struct ElementNs {
    double ns[2];
};
template <typename Use>
bool TimeElements(Tile* root, Use use, std::vector<ElementNs>& times) {
    constexpr int kElementReads = 20;
    for (const Element& element : kElements) {
        double none[2], some[2];
        WriteFile(kElementFile, ElementText(element.xml, 0));
        if (!Alternate(root, use, kElementFile, kElementReads, none)) return false;
        WriteFile(kElementFile, ElementText(element.xml, kRepeats));
        if (!Alternate(root, use, kElementFile, kElementReads, some)) return false;
        times.push_back({{(some[0] - none[0]) / kRepeats, (some[1] - none[1]) / kRepeats}});
    }
    DeleteFileA(kElementFile);
    return true;
}

// The two builders' entries, as the host wrote them or as the program patched them.
struct BuilderEntries {
    static constexpr uint32_t kSites[] = {Host::TileTemplate::CreateItem.address, Host::Tile::XMLParseTiles.address};
    static constexpr uint32_t kJump = 5;
    uint8_t bytes[2][kJump];

    static BuilderEntries Read() {
        BuilderEntries entries;
        for (int i = 0; i < 2; ++i) std::memcpy(entries.bytes[i], reinterpret_cast<const void*>(kSites[i]), kJump);
        return entries;
    }
    bool Write() const {
        for (int i = 0; i < 2; ++i)
            if (!ZEL::Patch::WriteBytes(kSites[i], bytes[i], kJump)) return false;
        return true;
    }
};

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    if (!WriteFile(kSpliced, MenuText(true)) || !WriteFile(kWritten, MenuText(false)) ||
        !WriteFile(kPlain, MenuText(false, false)))
        return 2;
    const size_t splicedTokens = HostSim::XML::TokenizeFile(kSpliced).tokens.size();
    const size_t writtenTokens = HostSim::XML::TokenizeFile(kWritten).tokens.size();
    const size_t plainTokens = HostSim::XML::TokenizeFile(kPlain).tokens.size();
    Tile* root = HostSim::Tiles::MakeTile<Tile>(nullptr, 901, "root");

    // Before the program's start the host's side knows no user trait ("_glow" is a
    // tag it drops); once the program has registered them it reads them as traits.
    const Side hostBefore = Run(root, kWritten);
    const BuilderEntries hostEntries = BuilderEntries::Read();
    ImageSides image;
    image.TakeHost();
    ZEL::Tiles::Hooks::Initialize();
    HostImage::RunStartRoutines();  // the extra names, as after the plugins' start
    image.TakeProgram();
    const BuilderEntries programEntries = BuilderEntries::Read();
    Side programSpliced = Run(root, kSpliced);
    Side programWritten = Run(root, kWritten);
    Side programPlain = Run(root, kPlain);
    const std::vector<double> programElements = CountElements(root);

    // The host's side as it reads once the program has started, as it is timed.
    if (!image.Use(0)) return 3;
    Side hostSpliced = Run(root, kSpliced);
    Side hostWritten = Run(root, kWritten);
    Side hostPlain = Run(root, kPlain);
    const std::vector<double> hostElements = CountElements(root);
    if (hostBefore.allocations != hostWritten.allocations)
        std::printf("note: before the program's start, the host's side made %llu allocations for the rows written out\n",
                    static_cast<unsigned long long>(hostBefore.allocations));
    auto wholeImage = [&](int side) { return image.Use(side); };
    double spliced[2] = {0, 0}, written[2] = {0, 0}, plain[2] = {0, 0};
    std::vector<ElementNs> elementNs;
    if (!Alternate(root, wholeImage, kSpliced, kReads, spliced) || !Alternate(root, wholeImage, kWritten, kReads, written) ||
        !Alternate(root, wholeImage, kPlain, kReads, plain) ||
        !TimeElements(root, wholeImage, elementNs) || !image.Use(1))
        return 3;
    hostSpliced.ns = spliced[0];
    programSpliced.ns = spliced[1];
    hostWritten.ns = written[0];
    programWritten.ns = written[1];
    hostPlain.ns = plain[0];
    programPlain.ns = plain[1];
    // The builders alone: only their two entries switched, every other patch of the
    // program in place for both, so that both meet the same application of the values.
    auto builders = [&](int side) { return (side ? programEntries : hostEntries).Write(); };
    double splicedAlone[2] = {0, 0}, writtenAlone[2] = {0, 0};
    if (!Alternate(root, builders, kSpliced, kReads, splicedAlone) ||
        !Alternate(root, builders, kWritten, kReads, writtenAlone) || !programEntries.Write())
        return 3;
    const double pairNs = HeapPairNs();
    // The program's host-heap calls beyond the host's, at that cost (each allocation has its free).
    auto extraCalls = [&](const Side& host, const Side& program) {
        return (static_cast<double>(program.allocations) - static_cast<double>(host.allocations)) * pairNs / 1000.0;
    };

    Measure("the host's own builders, per file", hostSpliced.ns / 1000.0, "us/file");
    Measure("the program's builders, per file", programSpliced.ns / 1000.0, "us/file");
    Measure("the host's own builders, per token", hostSpliced.ns / static_cast<double>(splicedTokens), "ns/token");
    Measure("the program's builders, per token", programSpliced.ns / static_cast<double>(splicedTokens), "ns/token");
    Measure("program / host", programSpliced.ns / hostSpliced.ns, "x");
    Measure("program / host, the rows written out (the same tiles on both sides)", programWritten.ns / hostWritten.ns,
            "x");
    Measure("program / host, the rows written out without their operators", programPlain.ns / hostPlain.ns, "x");
    Measure("the simulator's host heap, an allocation and its free", pairNs, "ns/pair");
    Measure("the program's host-heap calls beyond the host's, at that cost, per file", extraCalls(hostSpliced, programSpliced),
            "us/file");
    Measure("the same, the rows written out", extraCalls(hostWritten, programWritten), "us/file");
    Measure("the builders alone, other patches in place, the host's", splicedAlone[0] / 1000.0, "us/file");
    Measure("the builders alone, other patches in place, the program's", splicedAlone[1] / 1000.0, "us/file");
    Measure("the builders alone, program / host", splicedAlone[1] / splicedAlone[0], "x");
    Measure("the builders alone, the rows written out, the host's", writtenAlone[0] / 1000.0, "us/file");
    Measure("the builders alone, the rows written out, the program's", writtenAlone[1] / 1000.0, "us/file");
    Measure("the builders alone, the rows written out, program / host", writtenAlone[1] / writtenAlone[0], "x");
    Report("with the template", kSpliced, splicedTokens, hostSpliced, programSpliced);
    Report("the rows written out", kWritten, writtenTokens, hostWritten, programWritten);
    Report("the rows written out without their operators", kPlain, plainTokens, hostPlain, programPlain);
    std::printf("per element (%d in one tile, less the tile empty): host-heap allocations and ns, the host's "
                "builders then the program's\n",
                kRepeats);
    for (size_t i = 0; i < hostElements.size(); ++i)
        std::printf("  %-32s\t%.1f\t%.1f\tallocations\t%.0f\t%.0f\tns\n", kElements[i].what, hostElements[i],
                    programElements[i], elementNs[i].ns[0], elementNs[i].ns[1]);
    std::printf("note: 496 tiles in the file (45 panels of 5 rows of 2 tiles each); a read includes tokenizing, "
                "building, applying the values and destroying the tiles; each read is timed alone, the host's and the "
                "program's in turn, and the lower quartile of %d is kept\n",
                kReads);
    std::printf("note: the two sides differ in %zu ranges (%zu bytes) of the host's code and tables, written "
                "before each read\n",
                image.Ranges(), image.Written());
    std::printf("note: the heap's pair is timed in a loop of its own, warmer than inside a read: the extra calls' "
                "cost is a floor of what they add to the program's side\n");
    HostSim::Tiles::DestroyTile(root);
    DeleteFileA(kSpliced);
    DeleteFileA(kWritten);
    DeleteFileA(kPlain);
    return 0;
}
