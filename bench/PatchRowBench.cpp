// A pass-through mid-function row against the unpatched host routine, side by
// side in one run: the same host routine (a trait-change check) laid three times
// in scratch code, once as it is and twice behind a row whose handler does
// nothing, without and with the x87 save.
#include <cstdio>
#include <cstring>

#include "BenchTimer.h"
#include "image/HostImage.h"
#include "patch/HookSite.h"
#include "patch/PatchTable.h"

namespace {

using ZEL::Patch::HookContext;
using ZEL::Patch::Row;

constexpr uint32_t kRoutine = 0x58B2F0;  // the host's routine around site 0x58B2FC
constexpr uint32_t kSiteOffset = 0x0C, kContinuationOffset = 0x15, kLength = 0x30;
constexpr uint32_t kCopies[] = {0x404000, 0x404100, 0x404200};

void PassThrough(HookContext&) {}

using Routine = uint32_t(__thiscall*)(void*, uint32_t);

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.1f\t%s\n", what, value, unit); }

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    for (uint32_t copy : kCopies)
        ZEL::Patch::WriteBytes(copy, reinterpret_cast<const void*>(kRoutine), kLength);  // no relative operands in it
    for (int i = 1; i <= 2; ++i) {
        const Row row{.site = kCopies[i] + kSiteOffset, .handler = PassThrough,
                      .continuation = kCopies[i] + kContinuationOffset,
                      .replay = {0x81, 0xFE, 0xAD, 0x0F, 0x00, 0x00, 0x57, 0x8B, 0xF9}, .x87 = i == 2, .room = 9};
        if (ZEL::Patch::Install(row) != 0) return 2;
    }
    uint32_t object[16] = {};
    const int calls = 2000000;
    volatile uint32_t sink = 0;
    double ns[3];
    for (int i = 0; i < 3; ++i) {
        auto routine = reinterpret_cast<Routine>(kCopies[i]);
        ns[i] = BenchTimer::NsPerCall(calls, [&] { sink = sink + routine(object, 4013); });
    }
    Measure("the host routine, unpatched", ns[0], "ns/call");
    Measure("through a pass-through row", ns[1], "ns/call");
    Measure("through a pass-through row saving the x87 state", ns[2], "ns/call");
    Measure("row / unpatched", ns[1] / ns[0], "x");
    Measure("row saving x87 / unpatched", ns[2] / ns[0], "x");
    Measure("the x87 save and restore alone", ns[2] - ns[1], "ns/call");
    std::printf("note: the stub's own cost is its pushfd/popfd pair, the register save, the call of the handler "
                "and two indirect jumps; with the x87 state saved, fnsave and frstor come on top\n");
    return 0;
}
