/*
 * Runs a stretch of host code on a private stack with chosen registers, flags, stack and x87
 * values, and ends the run at a stop address or a fault. RunSite lays the entry stack at the top
 * of g_stack, fills g_harnessEntry and g_harnessX87 for the assembly entry, writes int3 at each
 * stop and installs a vectored handler before calling HarnessEnter. The handler records the
 * machine state into the Exit that g_exit points at and sends execution to HarnessLand. g_exit,
 * g_catches and g_recordDwords mean something only during one RunSite call.
 */
#include "harness/SiteHarness.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

extern "C" {
// Laid out for SiteHarnessEntry.S: the offsets there follow this record.
struct HarnessState {
    uint32_t eax, ecx, edx, ebx, ebp, esi, edi;  // +0 .. +24
    uint32_t esp;                                // +28
    uint32_t eflags;                             // +32
    uint32_t start;                              // +36
    uint32_t x87Count;                           // +40
};
// Eleven dwords: a new field shifts every offset the assembly reads.
static_assert(sizeof(HarnessState) == 44);
HarnessState g_harnessEntry;
double g_harnessX87[8];
uint32_t g_harnessSavedEsp;
void HarnessEnter();
void HarnessLand();
}

namespace HostSim::Harness {
namespace {

// The stack the host code runs on: its own, so that what it pushes or pops never
// touches the caller's frames.
alignas(16) uint32_t g_stack[64 * 1024];

// A stop address and the code byte its int3 covers, written back once the run ends.
struct Catch {
    uint32_t address;
    uint8_t original;
};
std::vector<Catch> g_catches;
Exit* g_exit = nullptr;
size_t g_recordDwords = 0;

long double FromExtended(const BYTE* ten) {
    long double value = 0;
    std::memcpy(&value, ten, 10);
    return value;
}

void Record(const CONTEXT& context) {
    Exit& out = *g_exit;
    out.regs = Registers{context.Eax, context.Ecx, context.Edx, context.Ebx, context.Ebp, context.Esi, context.Edi};
    out.esp = context.Esp;
    out.eflags = context.EFlags;
    out.stack.clear();
    const auto* top = reinterpret_cast<const uint32_t*>(context.Esp);
    const auto* end = g_stack + sizeof(g_stack) / sizeof(g_stack[0]);
    // Reading stops at the end of g_stack: with 8 dwords asked for and esp 3 dwords below the end,
    // only 3 are recorded.
    for (size_t i = 0; i < g_recordDwords && top + i < end; ++i) out.stack.push_back(top[i]);
    // The x87 stack: FSAVE layout, registers in stack order, tags by physical number.
    const FLOATING_SAVE_AREA& fpu = context.FloatSave;
    // TOP is bits 11..13 of the status word. RegisterArea holds st0 first, but the tag word is
    // indexed by physical register, so st(i) is tagged at (TOP + i) & 7. With TOP 6, st2 reads tag
    // 0. Tag 3 means empty, and the first empty register ends the list.
    uint32_t topIndex = (fpu.StatusWord >> 11) & 7;
    out.x87.clear();
    for (uint32_t i = 0; i < 8; ++i) {
        uint32_t physical = (topIndex + i) & 7;
        if (((fpu.TagWord >> (2 * physical)) & 3) == 3) break;
        out.x87.push_back(static_cast<double>(FromExtended(fpu.RegisterArea + 10 * i)));
    }
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* info) {
    // No run in progress: the exception goes on to the other handlers.
    if (!g_exit) return EXCEPTION_CONTINUE_SEARCH;
    CONTEXT& context = *info->ContextRecord;
    const uint32_t code = info->ExceptionRecord->ExceptionCode;
    const auto at = reinterpret_cast<uint32_t>(info->ExceptionRecord->ExceptionAddress);
    bool isStop = false;
    // Only a breakpoint at a stop address counts as caught. Any other exception, an int3 elsewhere
    // included, is kept as a fault with its code.
    for (const Catch& c : g_catches) isStop = isStop || (code == EXCEPTION_BREAKPOINT && c.address == at);
    Record(context);
    g_exit->where = at;
    if (isStop) {
        g_exit->caught = true;
    } else {
        g_exit->fault = code;
    }
    // Execution resumes at HarnessLand, not at the faulting instruction, so a fault ends the run
    // instead of being raised again.
    context.Eip = reinterpret_cast<DWORD>(&HarnessLand);
    return EXCEPTION_CONTINUE_EXECUTION;
}

// The page is made writable for the one byte, its old protection is put back, and the instruction
// cache is flushed so the new byte is what runs.
void WriteCodeByte(uint32_t address, uint8_t value) {
    auto* p = reinterpret_cast<uint8_t*>(address);
    DWORD old = 0;
    VirtualProtect(p, 1, PAGE_EXECUTE_READWRITE, &old);
    *p = value;
    VirtualProtect(p, 1, old, &old);
    FlushInstructionCache(GetCurrentProcess(), p, 1);
}

}  // namespace

int32_t Exit::EspDelta() const { return static_cast<int32_t>(esp - entryEsp); }

std::string Exit::Describe() const {
    char text[512];
    std::snprintf(text, sizeof text,
                  "%s at %08X (code %08X): eax=%08X ecx=%08X edx=%08X ebx=%08X ebp=%08X esi=%08X edi=%08X "
                  "esp=entry%+d eflags=%08X x87=%u",
                  caught ? "caught" : "faulted", where, fault, regs.eax, regs.ecx, regs.edx, regs.ebx, regs.ebp,
                  regs.esi, regs.edi, EspDelta(), eflags, static_cast<unsigned>(x87.size()));
    return text;
}

Exit RunSite(uint32_t start, const Entry& entry, const std::vector<uint32_t>& stops, size_t stackDwordsToRecord) {
    Exit out;
    // The entry stack sits at the top of the harness stack with room above it for
    // what the code reads past its arguments.
    const size_t slack = 256;
    // 256 zeroed dwords lie above the last entry dword. With 3 entry dwords, esp starts 259 dwords
    // below the end of g_stack.
    uint32_t* top = g_stack + sizeof(g_stack) / sizeof(g_stack[0]) - slack - entry.stack.size();
    std::memset(top, 0, (entry.stack.size() + slack) * 4);
    std::memcpy(top, entry.stack.data(), entry.stack.size() * 4);
    out.entryEsp = reinterpret_cast<uint32_t>(top);

    g_harnessEntry = HarnessState{entry.regs.eax, entry.regs.ecx, entry.regs.edx, entry.regs.ebx, entry.regs.ebp,
                                  entry.regs.esi, entry.regs.edi, out.entryEsp,
                                  (entry.eflags & ~0x100u) | 0x2u,  // never single-step
                                  start, static_cast<uint32_t>(entry.x87.size() > 8 ? 8 : entry.x87.size())};
    for (uint32_t i = 0; i < g_harnessEntry.x87Count; ++i) g_harnessX87[i] = entry.x87[i];

    g_catches.clear();
    for (uint32_t stop : stops) {
        g_catches.push_back({stop, *reinterpret_cast<uint8_t*>(stop)});
        WriteCodeByte(stop, 0xCC);  // int3
    }
    g_exit = &out;
    g_recordDwords = stackDwordsToRecord;
    // The handler is registered first in the chain, so it sees the int3 before any other vectored
    // handler.
    PVOID handler = AddVectoredExceptionHandler(1, OnException);
    HarnessEnter();
    RemoveVectoredExceptionHandler(handler);
    g_exit = nullptr;
    for (const Catch& c : g_catches) WriteCodeByte(c.address, c.original);
    g_catches.clear();
    return out;
}

}  // namespace HostSim::Harness
