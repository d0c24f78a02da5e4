/*
 * Handles the simulator's console lines that drive the host's menu routines and the menu-fix code
 * and print what followed. Run looks the first word up in the kLines table and calls the matching
 * handler with all the words. Most handlers make one call into MenuFlow, MenuFixes, TextEditBoxes
 * or MenuTables, then print the host events, recorded UI calls or returned values. Each recorded
 * list is cleared once it has been printed, or before the call being watched, so one line's output
 * never repeats under a later line.
 */
#include "console/MenuFixLines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/SimulatorLines.h"
#include "fakes/GameData.h"
#include "fakes/MenuFixes.h"
#include "fakes/MenuFlow.h"
#include "fakes/MenuTables.h"
#include "fakes/TextEditBoxes.h"
#include "fakes/UI.h"
#include "fakes/UILayout.h"

namespace HostSim::MenuFixLines {
namespace {

using Words = std::vector<std::string>;

// A missing word counts as 0, and base 0 lets strtoul read "0x10" as 16 and "010" as 8. A word
// that is not a number also comes back as 0.
uint32_t Number(const Words& words, size_t i) {
    return i < words.size() ? static_cast<uint32_t>(std::strtoul(words[i].c_str(), nullptr, 0)) : 0;
}

// What the host did while the line ran, then the menus shown when asked.
void ShowEvents() {
    // The events are cleared after printing, so the next line shows only what it caused itself.
    for (const std::string& event : MenuFixes::Events()) std::printf("[host] %s\n", event.c_str());
    MenuFixes::ClearEvents();
}
void ShowMenus() { std::printf("[host] menus shown: %s\n", MenuFlow::Describe().c_str()); }

// Gives null after printing an error when no menu of that type is shown, and every caller stops
// there.
void* OpenMenuOf(uint32_t type) {
    void* menu = MenuFlow::MenuOf(type);
    if (!menu) std::printf("[console error] no menu of type %u\n", type);
    return menu;
}

// Only the kLines table routes lines here, so one of the names always matches. The events and the
// shown menus are printed whichever it was.
void Tracking(const Words& w) {
    const std::string& line = w[0];
    if (line == "@request") MenuFlow::Request(Number(w, 1));
    else if (line == "@show") MenuFlow::Show(Number(w, 1));
    else if (line == "@tab") MenuFlow::SwitchTab(Number(w, 1));
    else if (line == "@closetop") MenuFlow::CloseTop();
    else if (line == "@selfopen") MenuFlow::SelfOpen(static_cast<int>(Number(w, 1)), Number(w, 2));
    else if (line == "@selfclose") MenuFlow::SelfClose(static_cast<int>(Number(w, 1)));
    else if (line == "@activate") MenuFlow::Activate(Number(w, 1), Number(w, 2));
    else if (line == "@reload") MenuFlow::Reload(Number(w, 1));
    else if (line == "@destroy") MenuFlow::Destroy(Number(w, 1));
    else if (line == "@hide") MenuFlow::Hide(Number(w, 1));
    else if (line == "@leavemenus") MenuFlow::LeaveMenus();
    ShowEvents();
    ShowMenus();
}

void Message(const Words& w) {
    // A missing SECONDS reads as 0.
    const float asked = static_cast<float>(std::atof(w.size() > 1 ? w[1].c_str() : "0"));
    const float got = MenuFixes::ShowMessage(asked);
    // The events of showing the message are dropped; only the duration asked for and the one it
    // got are printed.
    MenuFixes::ClearEvents();
    std::printf("[host] a message asking %g s stays %g s\n", asked, got);
}

void Ranks(const Words&) {
    for (int which : {1, 2}) {
        std::string shown;
        // Byte 0x7F is written as the text \x7F so that it can be seen in the output, and a null
        // text prints as empty.
        for (const char* p = MenuFixes::RankText(which); p && *p; ++p)
            shown += *p == 0x7F ? std::string("\\x7F") : std::string(1, *p);
        std::printf("[host] %s: \"%s\"\n", which == 1 ? "a rank without a name" : "no next rank", shown.c_str());
    }
}

void Texture(const Words& w) {
    const std::string path = w.size() > 1 ? w[1] : "";
    const std::vector<int> found = MenuFixes::SearchTexturePath(path.c_str());
    const std::vector<std::string> parts = MenuFixes::TextureParts();
    std::string shown;
    // found[i] pairs with parts[i]; a negative entry prints as "-".
    for (size_t i = 0; i < found.size(); ++i)
        shown += " " + parts[i] + (found[i] < 0 ? ": -" : ": " + std::to_string(found[i]));
    std::printf("[host] %s:%s\n", path.c_str(), shown.c_str());
}

void Effects(const Words& w) {
    const uint32_t count = Number(w, 1);
    const uint32_t shown = MenuFixes::ShowActiveEffects(count);
    // The events are dropped and only the count shown against the count asked is printed.
    MenuFixes::ClearEvents();
    std::printf("[host] the HUD shows %u of %u active effects\n", shown, count);
}

void Controls(const Words&) {
    std::string shown;
    const std::vector<bool> answers = MenuFixes::ConfigurableControls();
    // Prints the index of each control answered true, so answers {false, true, true} print " 1 2".
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i]) shown += " " + std::to_string(i);
    std::printf("[host] configurable controls:%s\n", shown.c_str());
}

void BindKey(const Words& w) {
    const bool bound = MenuFixes::BindKey(Number(w, 1), Number(w, 2));
    // The events are printed before the refusal note, so a refused key still shows what the host
    // did.
    ShowEvents();
    if (!bound) std::printf("[host] key %u refused\n", Number(w, 1));
}

void Items(const Words& w) {
    void* menu = OpenMenuOf(Number(w, 1));
    if (!menu) return;
    // Clearing first leaves only the builder's own UI calls to print below.
    UI::ClearCalls();
    // The menu pointer is read as a UI::Layout::Menu to pass its tile along with the menu.
    if (!MenuFixes::BuildItem(menu, static_cast<UI::Layout::Menu*>(menu)->tile))
        std::printf("[console error] @items: menu %u builds no items\n", Number(w, 1));
    for (const std::string& call : UI::Calls()) std::printf("[host] %s\n", call.c_str());
    UI::ClearCalls();
}

void Fits(const Words& w) {
    TextEditBoxes::SetFitsAnswer(Number(w, 1) != 0);
    std::printf("[host] the fit test answers %s\n", Number(w, 1) ? "yes" : "no");
}

void ShowBox(uint32_t type) {
    void* menu = OpenMenuOf(type);
    if (!menu) return;
    if (const TextEditBoxes::Layout::Box* box = TextEditBoxes::BoxOf(menu))
        std::printf("[host] box of %u: %s\n", type, TextEditBoxes::Describe(box).c_str());
    else
        std::printf("[console error] menu %u has no box\n", type);
}

void Type(const Words& w) {
    const uint32_t type = Number(w, 1);
    void* menu = OpenMenuOf(type);
    if (!menu) return;
    // Each character goes through slot 12 of the menu's table one at a time. A missing TEXT sends
    // nothing and only shows the box.
    for (char c : w.size() > 2 ? w[2] : std::string()) MenuTables::CallSlot(menu, 12, static_cast<uint8_t>(c));
    // The slot calls are cleared so a later @forwardclick counts only its own calls.
    MenuTables::ClearCalls();
    ShowBox(type);
}

void Box(const Words& w) { ShowBox(Number(w, 1)); }

void TextEditDone(const Words&) {
    MenuFlow::TextEditDone();
    ShowEvents();
    ShowMenus();
}

void Guard(const Words& w) {
    // "-" passes null instead of the two-word object.
    const bool none = w.size() > 1 && w[1] == "-";
    const uint32_t object[2] = {0x11111111, 0x22222222};
    constexpr uint8_t kHostBytes[] = {0x8B, 0x4D, 0x04};
    // With "-" the guarded site is run only if the host's bytes there differ from these three;
    // when they match, the line reports that the host would read through null and does nothing.
    if (none && std::memcmp(reinterpret_cast<const void*>(0x58DC7C), kHostBytes, 3) == 0) {
        std::printf("[host] the host would read through null at 58DC7C: not run\n");
        return;
    }
    const MenuFixes::Guarded out = MenuFixes::ReadThroughGuard(none ? nullptr : object);
    std::printf("[host] ecx %08X, edx %08X, edi %08X, byte at B3B0A0 %u\n", out.ecx, out.edx, out.edi,
                *reinterpret_cast<const uint8_t*>(0xB3B0A0));
}

void ForwardClick(const Words& w) {
    void* menu = OpenMenuOf(Number(w, 1));
    if (!menu) return;
    void* tile = w.size() > 2 ? SimulatorLines::ResolveTile(static_cast<UI::Layout::Menu*>(menu)->tile, w[2]) : nullptr;
    // The earlier count lets the loop below print only the calls this click added.
    const size_t before = MenuTables::Calls().size();
    MenuFixes::ForwardClick(menu, tile);
    ShowEvents();
    for (size_t i = before; i < MenuTables::Calls().size(); ++i)
        std::printf("[host] the menu's own click got (%d, %s)\n", static_cast<int32_t>(MenuTables::Calls()[i].args[0]),
                    MenuTables::Calls()[i].args[1] == reinterpret_cast<uint32_t>(tile) ? w[2].c_str() : "?");
    MenuTables::ClearCalls();
}

void Bytes(const Words& w) {
    const uint32_t address = Number(w, 1), count = Number(w, 2);
    // The range test keeps the read inside the host's range and no longer than 64 bytes. Because
    // address is below 0xB41000 and count is at most 64, address + count cannot wrap.
    if (address < 0x401000 || address >= 0xB41000 || count == 0 || count > 64 || address + count > 0xB41000) {
        std::printf("[console error] @bytes ADDRESS COUNT: inside the host's range, at most 64\n");
        return;
    }
    std::string shown;
    // Four bytes hold one entry: a space, two hex digits and the terminating null.
    char hex[4];
    for (uint32_t i = 0; i < count; ++i) {
        std::snprintf(hex, sizeof hex, " %02X", reinterpret_cast<const uint8_t*>(address)[i]);
        shown += hex;
    }
    std::printf("[host] %08X:%s\n", address, shown.c_str());
}

void PlayerBusy(const Words& w) {
    GameData::Answer().playerSlot198 = Number(w, 1) != 0;
    std::printf("[host] the player %s menus now\n", Number(w, 1) ? "refuses" : "allows");
}

struct Line {
    const char* name;
    void (*run)(const Words&);
};
// Several names share Tracking, which tells them apart again by words[0]; the lambdas cover lines
// that need no handler of their own.
const Line kLines[] = {
    {"@request", Tracking}, {"@show", Tracking}, {"@tab", Tracking}, {"@closetop", Tracking},
    {"@selfopen", Tracking}, {"@selfclose", Tracking}, {"@activate", Tracking}, {"@reload", Tracking},
    {"@destroy", Tracking}, {"@hide", Tracking}, {"@leavemenus", Tracking},
    {"@menus", [](const Words&) { ShowMenus(); }},
    {"@playerbusy", PlayerBusy}, {"@message", Message}, {"@defaultduration",
     [](const Words&) { std::printf("[host] default message duration %u s\n", MenuFixes::DefaultMessageDuration()); }},
    {"@ranks", Ranks}, {"@texture", Texture}, {"@effects", Effects}, {"@controls", Controls},
    {"@bindkey", BindKey}, {"@items", Items}, {"@fits", Fits}, {"@type", Type}, {"@box", Box},
    {"@textedit-done", TextEditDone}, {"@guard", Guard}, {"@forwardclick", ForwardClick}, {"@bytes", Bytes},
};

}  // namespace

// Searches the table in order and runs the first name that matches; words must hold at least the
// command word.
bool Run(const Words& words) {
    for (const Line& line : kLines) {
        if (words[0] != line.name) continue;
        line.run(words);
        // Flushed once per handled line, so a handler that returns early on an error still reaches
        // the output.
        std::fflush(stdout);
        return true;
    }
    return false;
}

}  // namespace HostSim::MenuFixLines
