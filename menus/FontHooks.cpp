#include "FontHooks.h"

#include "FontManagerWrapper.h"
#include "FontSettings.h"
#include "FontsInit.h"
#include "host/GameAddresses.h"
#include "log/ModuleLog.h"
#include "model/FontManager.h"
#include "patch/RowHelpers.h"

// Called by the stub below with the new manager; no exception goes back into the host.
extern "C" void __cdecl ZEL_Fonts_OnManagerBuilt(FontManager* fm) {
    try {
        *Host::FontManager::Instance = fm;
        ZEL::FontManagerWrapper::LoadExtraFonts(fm);
    } catch (...) {
    }
}

namespace ZEL::Fonts::Hooks {
namespace {

using Patch::Fn;

// The end of the host's build, in place of its store of the manager (ESI) and
// its epilogue. Made by hand beside the table rather than from a row, so the
// whole hand-over reads in one place: every register and the flags kept around
// the loading (run on a stack aligned for our code), then the host's epilogue as
// the host has it, `release` read as the 16-byte frame the function set up
// (add esp, 10h), then a plain return: the function takes no arguments.
__attribute__((naked)) void ManagerBuiltStub() {
    asm("pushal\n\t"
        "pushfl\n\t"
        "cld\n\t"
        "movl %esp, %ebp\n\t"
        "andl $-16, %esp\n\t"
        "subl $12, %esp\n\t"
        "pushl %esi\n\t"
        "call _ZEL_Fonts_OnManagerBuilt\n\t"
        "movl %ebp, %esp\n\t"
        "popfl\n\t"
        "popal\n\t"
        "popl %ecx\n\t"
        "popl %edi\n\t"
        "popl %esi\n\t"
        "addl $16, %esp\n\t"
        "ret");
}

const Patch::Row kRows[] = {
    // The host's call of its allocator for the manager: our size instead.
    {.site = Host::FontManager::AllocateCall, .kind = Patch::Kind::Call,
     .function = Fn(&FontManagerWrapper::AllocateEnlarged),
     .covers = Patch::CallAt(Host::FontManager::AllocateCall, Host::Heap::Allocate.address)},
    // mov [0xB3A6BC], esi and the epilogue: the stub does both.
    {.site = Host::FontManager::Built, .kind = Patch::Kind::Jump,
     .function = Fn(&ManagerBuiltStub),
     .room = 6, .covers = {0x89, 0x35, 0xBC, 0xA6, 0xB3, 0x00}, .assumed = true},
};

}  // namespace

std::span<const Patch::Row> PatchRows() { return kRows; }

void Initialize() {
    if (!Settings::bAllowExtraFonts.GetBool()) {
        LOG(LogLevel::Message, "ZEL::Fonts::Hooks::Initialize", "Extra Fonts are disabled");
        return;
    }
    // The loading writes slots up to id 31: only into a manager of that size, so
    // both rows go in or neither.
    Patch::Install(kRows);
}

}  // namespace ZEL::Fonts::Hooks
