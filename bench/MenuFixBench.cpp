// Cost of two menu fixes, side by side in one run: the case-insensitive search
// of a texture path against the host's case-sensitive one (the C library's, which
// the simulated host calls) over the host's eight parts; and the host's routine
// that hides a menu, whose tracking row raises OnClose with no handler set,
// against the same routine unpatched. The routine's bytes at the site are written
// back and forth between rounds, so both are timed under the same conditions.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "BenchExtender.h"
#include "BenchTimer.h"
#include "MenuHooks.h"
#include "fakes/MenuFlow.h"
#include "host/GameAddresses.h"
#include "image/HostImage.h"
#include "patch/HookSite.h"
#include "patch/PatchTable.h"

namespace {

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.2f\t%s\n", what, value, unit); }

const char kPath[] = "Textures\\Menus\\Icons\\Armor\\Legion1\\Cuirass_Of_The_Guards.DDS";  // 60 characters
static_assert(sizeof kPath - 1 == 60);
const char* const kParts[] = {"textures\\menus", "\\icons\\", "\\shared\\", "\\hud\\",
                              "\\dungeons\\", "\\magic\\", ".dds", "interface\\"};
constexpr int kPartCount = sizeof kParts / sizeof kParts[0];

template <typename Search>
double SearchNs(Search search) {
    volatile uintptr_t sink = 0;
    const int rounds = 100000;
    return BenchTimer::NsPerCall(rounds, [&] {
               for (const char* part : kParts) sink = sink + reinterpret_cast<uintptr_t>(search(kPath, part));
           }) /
           kPartCount;
}

const ZEL::Patch::Row* HideRow() {
    for (const ZEL::Menus::Hooks::PatchStep& step : ZEL::Menus::Hooks::PatchSteps())
        for (const ZEL::Patch::Row& row : step.rows)
            if (row.site == Host::MenuTracking::Hide) return &row;
    return nullptr;
}

double HideNs() { return BenchTimer::NsPerCall(200000, [] { HostSim::MenuFlow::Hide(1002); }); }

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    BenchExtender::Use();

    const double hosts = SearchNs([](const char* text, const char* part) -> const char* { return std::strstr(text, part); });
    const double noCase = SearchNs(ZEL::Menus::Hooks::StrStrNoCase);

    const ZEL::Patch::Row* row = HideRow();
    if (!row) return 2;
    constexpr uint32_t kJump = 5;
    uint8_t original[kJump], patched[kJump];
    std::memcpy(original, reinterpret_cast<const void*>(row->site), kJump);
    if (ZEL::Patch::Install(*row) != 0) return 3;
    std::memcpy(patched, reinterpret_cast<const void*>(row->site), kJump);
    // Alternating, each side's best.
    double unpatched = 0, tracked = 0;
    const int rounds = 4;
    for (int i = 0; i < rounds; ++i) {
        ZEL::Patch::WriteBytes(row->site, original, kJump);
        const double before = HideNs();
        ZEL::Patch::WriteBytes(row->site, patched, kJump);
        const double after = HideNs();
        unpatched = i == 0 ? before : std::min(unpatched, before);
        tracked = i == 0 ? after : std::min(tracked, after);
    }

    Measure("texture search, the host's (case-sensitive), 60-character path", hosts, "ns/call");
    Measure("texture search, StrStrNoCase, same path", noCase, "ns/call");
    Measure("StrStrNoCase / the host's", noCase / hosts, "x");
    Measure("hiding a menu, the routine unpatched", unpatched, "ns/call");
    Measure("hiding a menu through its tracking row, no handler", tracked, "ns/call");
    Measure("tracked / unpatched", tracked / unpatched, "x");
    Measure("the tracking row's own cost", tracked - unpatched, "ns/call");
    std::printf("note: a search is averaged over the host's eight parts, one per search site; the tracking row "
                "with no OnClose script reads one word of the program's (how many OnClose scripts there are), "
                "replays the host's four instructions and jumps on, the flags kept in AH and AL\n");
    return 0;
}
