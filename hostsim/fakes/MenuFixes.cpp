/*
 * Drives host routines at fixed addresses and hands back what they left behind. Each wrapper casts
 * an address to its signature through At, calls it, then reads the answer from a return value or a
 * buffer it passed in. The HostFake_ functions below are what those routines call back into; they
 * turn each callback into a line in g_events, which Events shows in order until ClearEvents.
 */
#include "fakes/MenuFixes.h"

#include <cstdio>
#include <cstring>

#include "fakes/TextEditLayout.h"
#include "fakes/TileInternals.h"
#include "fakes/UILayout.h"

using HostSim::TextEditBoxes::Layout::Message;

namespace HostSim::MenuFixes {
namespace {

// Grows only through Record; nothing else here trims it.
std::vector<std::string> g_events;

// Where the host's routines start (hostsim/game/*Routines.S, by address band).
constexpr uint32_t kShowMessage = 0x5A9620, kDefaultDuration = 0x51379E, kRankNoName = 0x51F217,
                   kRankNoNext = 0x5DCA09, kTexturePaths = 0x591090, kInterfacePath = 0x5AD840,
                   kActiveEffects = 0x5A7E00, kControls = 0x59BBD0, kBindKey = 0x403F50, kGuard = 0x58DC70,
                   kBranch = 0x5A40B0, kForwardClick = 0x583900;
// The item builders by menu type.
struct Builder {
    // A menu type and the address of its item builder, which is called with the menu as this and
    // the parent tile.
    uint32_t type, entry;
};
constexpr Builder kBuilders[] = {{1002, 0x5AABC5}, {1008, 0x5990D5}, {1023, 0x5B8D20}, {1022, 0x5B2A55}};
// Listed in the order of SearchTexturePath's eight answers: the first seven from kTexturePaths,
// the last from kInterfacePath.
const char* const kTextureParts[] = {"textures\\menus", "\\icons\\", "\\shared\\", "\\hud\\", "\\dungeons\\",
                                     "\\magic\\", ".dds", "interface\\"};

// Only reinterprets the address; the calling convention in Signature has to match the routine's,
// or the stack is left unbalanced.
template <typename Signature>
Signature* At(uint32_t address) {
    return reinterpret_cast<Signature*>(address);
}

}  // namespace

float ShowMessage(float seconds) {
    // Allocated on the host's heap and zeroed, so any field the routine leaves unset reads as
    // zero; it is freed through the same heap before returning.
    auto* message = static_cast<Message*>(HostFake_Heap_Allocate(sizeof(Message)));
    std::memset(message, 0, sizeof(Message));
    At<void __cdecl(Message*, float, uint32_t)>(kShowMessage)(message, seconds, 0);
    const float duration = message->duration;
    HostFake_Heap_Free(message);
    return duration;
}

uint32_t DefaultMessageDuration() { return At<uint32_t __cdecl()>(kDefaultDuration)(); }

// 1 picks the no-name text; any other value, not only 2, picks the no-next-rank text.
const char* RankText(int which) { return At<const char* __cdecl()>(which == 1 ? kRankNoName : kRankNoNext)(); }

std::vector<int> SearchTexturePath(const char* path) {
    // Zeroed so that any answer the routine leaves unset reads as not found; slot 7 is always
    // overwritten afterwards.
    const char* answers[8] = {};
    At<void __cdecl(const char*, const char**)>(kTexturePaths)(path, answers);
    answers[7] = At<const char* __cdecl(const char*)>(kInterfacePath)(path);
    std::vector<int> offsets;
    // An answer 14 characters into the path gives 14; a null answer gives -1.
    for (const char* answer : answers) offsets.push_back(answer ? static_cast<int>(answer - path) : -1);
    return offsets;
}

std::vector<std::string> TextureParts() { return {std::begin(kTextureParts), std::end(kTextureParts)}; }

uint32_t ShowActiveEffects(uint32_t count) { return At<uint32_t __cdecl(uint32_t)>(kActiveEffects)(count); }

std::vector<bool> ConfigurableControls() {
    // Each of the 32 bytes starts at zero, and any nonzero byte the routine writes becomes true.
    uint8_t answers[32] = {};
    At<void __cdecl(uint8_t*)>(kControls)(answers);
    return std::vector<bool>(std::begin(answers), std::end(answers));
}

bool BindKey(uint32_t scanCode, uint32_t control) {
    // Any nonzero return counts as bound.
    return At<uint32_t __stdcall(uint32_t, uint32_t, uint32_t)>(kBindKey)(scanCode, control, 0) != 0;
}

bool BuildItem(void* menu, void* parent) {
    const uint32_t type = static_cast<UI::Layout::Menu*>(menu)->type;
    for (const Builder& builder : kBuilders) {
        // The first row with the menu's type wins; types without a row report false and nothing is
        // built.
        if (builder.type != type) continue;
        At<void __thiscall(void*, void*)>(builder.entry)(menu, parent);
        return true;
    }
    return false;
}

Guarded ReadThroughGuard(const void* object) {
    Guarded out{};
    At<void __cdecl(const void*, Guarded*)>(kGuard)(object, &out);
    return out;
}

uint32_t GenericMenuBranch(uint32_t target, void* tile, uint32_t kind) {
    return At<uint32_t __cdecl(uint32_t, void*, uint32_t)>(kBranch)(target, tile, kind);
}

void ForwardClick(void* menu, void* tile) {
    // The tile pointer goes in as four bytes at +0x28 before the routine runs, because that is
    // where the routine takes it from.
    std::memcpy(static_cast<uint8_t*>(menu) + 0x28, &tile, 4);
    At<void __thiscall(void*)>(kForwardClick)(menu);
}

void Record(const std::string& event) { g_events.push_back(event); }
const std::vector<std::string>& Events() { return g_events; }
void ClearEvents() { g_events.clear(); }

}  // namespace HostSim::MenuFixes

using HostSim::MenuFixes::Record;

extern "C" {

// Answers with std::strstr: the first match of part in text, or null.
const char* __cdecl HostFake_CRT_StrStr(const char* text, const char* part) { return std::strstr(text, part); }

void __cdecl HostFake_KeyBinding_Bound(uint32_t scanCode, uint32_t control) {
    Record("key " + std::to_string(scanCode) + " bound to control " + std::to_string(control));
}

void __cdecl HostFake_UI_ActiveTileNoticed(void*, void*) { Record("the focus noticed the active tile"); }

void __thiscall HostFake_Menu_DefaultClick(HostSim::UI::Layout::Menu* menu, uint32_t id, void* tile) {
    char text[96];
    std::snprintf(text, sizeof text, "the base menu's click of %u got (%u, %p)", menu->type, id, tile);
    Record(text);
}

// Reported one-based: index 0 is logged as active effect 1.
void __cdecl HostFake_HUD_ShowEffect(uint32_t index) { Record("active effect " + std::to_string(index + 1) + " shown"); }

void __cdecl HostFake_UIMessage_Shown(Message* message, uint32_t) {
    char text[64];
    // A null message is logged as 0 seconds.
    std::snprintf(text, sizeof text, "message shown for %g s", message ? message->duration : 0.0f);
    Record(text);
}

}  // extern "C"
