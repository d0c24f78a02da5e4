// A table's install on scratch sites with and without the site check, side by
// side in one run: 64 sites of host code laid in the image's scratch space, each
// round laid afresh, then the same table installed with every row naming the
// bytes it covers and with none naming them; once as jumps to a fixed address
// (the check against the protection bracket), once as rows with a handler (a
// stub made per row). The parts apart: the check and the bytes made (a table
// filled, nothing written), the protection bracket (the writes alone), the stub.
#include <windows.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "BenchTimer.h"
#include "image/HostImage.h"
#include "patch/HookSite.h"
#include "patch/PatchTable.h"

namespace {

using ZEL::Patch::Code;
using ZEL::Patch::HookContext;
using ZEL::Patch::Row;
using ZEL::Patch::Table;

constexpr uint32_t kScratch = 0x404000, kStride = 16, kSites = 64, kTarget = kScratch + 0xF00;
// cmp esi, 4013 ; push edi ; mov edi, ecx: a site's host code.
const Code kHostCode = {0x81, 0xFE, 0xAD, 0x0F, 0x00, 0x00, 0x57, 0x8B, 0xF9};

void PassThrough(HookContext&) {}

void LaySites() {
    std::vector<uint8_t> image(kSites * kStride, 0x90);
    for (uint32_t i = 0; i < kSites; ++i)
        for (uint8_t b = 0; b < kHostCode.size; ++b) image[i * kStride + b] = kHostCode.bytes[b];
    ZEL::Patch::WriteBytes(kScratch, image.data(), static_cast<uint32_t>(image.size()));
}

std::vector<Row> Rows(bool checked, bool stubs) {
    std::vector<Row> rows;
    for (uint32_t i = 0; i < kSites; ++i) {
        Row row{.site = kScratch + i * kStride, .room = kHostCode.size};
        if (stubs) {
            // Replayed bytes are always checked: the rows not checked replay nothing.
            row.handler = PassThrough;
            row.continuation = row.site + kHostCode.size;
            if (checked) row.replay = kHostCode;
        } else {
            row.to = kTarget;
            if (checked) row.covers = kHostCode;
        }
        rows.push_back(row);
    }
    return rows;
}

// ns per row of two steps, timed in alternate rounds so that both meet the same
// conditions; the sites are laid afresh (not timed) before each step that writes.
// The rounds go in groups, and each step takes its best group's average.
template <typename First, typename Second>
std::pair<double, double> NsPerRow(int rounds, bool lay, First first, Second second) {
    const int perGroup = rounds / BenchTimer::kRounds > 0 ? rounds / BenchTimer::kRounds : 1;
    double best[2] = {0, 0};
    for (int group = 0; group < BenchTimer::kRounds; ++group) {
        double total[2] = {0, 0};
        for (int i = 0; i < perGroup; ++i)
            for (int which = 0; which < 2; ++which) {
                if (lay) LaySites();
                const double start = BenchTimer::NowNs();
                which ? second() : first();
                total[which] += BenchTimer::NowNs() - start;
            }
        for (int which = 0; which < 2; ++which) {
            const double ns = total[which] / (perGroup * double(kSites));
            if (group == 0 || ns < best[which]) best[which] = ns;
        }
    }
    return {best[0], best[1]};
}

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    const std::vector<Row> plainChecked = Rows(true, false), plain = Rows(false, false);
    const std::vector<Row> stubsChecked = Rows(true, true), stubs = Rows(false, true);
    const int rounds = 400, stubRounds = 100;  // each round with handler rows makes 64 stubs for good
    size_t refused = 0;
    auto install = [&](const std::vector<Row>& rows) { refused += ZEL::Patch::Install(rows.data(), rows.size()); };
    auto fill = [&](const std::vector<Row>& rows) {
        Table table;
        table.Add(rows.data(), rows.size());
        refused += table.Refused();
    };
    const auto [checkedNs, uncheckedNs] = NsPerRow(rounds, true, [&] { install(plainChecked); }, [&] { install(plain); });
    LaySites();  // filling a table writes nothing: once is enough
    const auto [fillChecked, fillUnchecked] = NsPerRow(rounds * 20, false, [&] { fill(plainChecked); }, [&] { fill(plain); });
    uint8_t jump[9];
    ZEL::Patch::EncodeRelative(jump, 0xE9, kScratch, kTarget);
    for (int i = 5; i < 9; ++i) jump[i] = 0x90;
    MEMORY_BASIC_INFORMATION info;
    const auto [bracketNs, queryNs] = NsPerRow(
        rounds, true, [&] {
            for (uint32_t i = 0; i < kSites; ++i) ZEL::Patch::WriteBytes(kScratch + i * kStride, jump, sizeof jump);
        },
        [&] {
            for (uint32_t i = 0; i < kSites; ++i)
                VirtualQuery(reinterpret_cast<const void*>(static_cast<uintptr_t>(kScratch + i * kStride)), &info, sizeof info);
        });
    const auto [stubsCheckedNs, stubsNs] =
        NsPerRow(stubRounds, true, [&] { install(stubsChecked); }, [&] { install(stubs); });
    LaySites();
    const auto [fillStubs, fillPlain] = NsPerRow(stubRounds * 2, false, [&] { fill(stubs); }, [&] { fill(plain); });
    if (refused) {
        std::printf("note: %zu rows refused: the measurement is void\n", refused);
        return 2;
    }
    const double compare = fillChecked - fillUnchecked, check = compare + queryNs, stub = fillStubs - fillPlain;
    Measure("table of jumps, sites checked", checkedNs, "ns/row");
    Measure("table of jumps, sites not checked", uncheckedNs, "ns/row");
    Measure("checked / not checked (jumps)", checkedNs / uncheckedNs, "x");
    Measure("table of handler rows (a stub each), sites checked", stubsCheckedNs, "ns/row");
    Measure("table of handler rows (a stub each), sites not checked", stubsNs, "ns/row");
    Measure("checked / not checked (handler rows)", stubsCheckedNs / stubsNs, "x");
    Measure("the check: the page query every row makes", queryNs, "ns/row");
    Measure("the check: the bytes compared (rows made ready naming them, less not)", compare, "ns/row");
    Measure("the protection bracket alone (the writes)", bracketNs, "ns/row");
    Measure("the stub alone (a handler row made ready, less a jump)", stub, "ns/row");
    const char* most = check >= bracketNs && check >= stub ? "the check" : bracketNs >= stub ? "the protection bracket"
                                                                                            : "the stub";
    std::printf("note: installing a table, %s costs the most per row; the check is a page query (VirtualQuery,"
                " made for rows that name nothing too, so both tables pay it) and a compare of the bytes, the bracket"
                " two VirtualProtect calls and a cache flush per row, a stub code emitted into an arena and flushed\n",
                most);
    return 0;
}
