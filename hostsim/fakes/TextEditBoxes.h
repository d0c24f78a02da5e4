#pragma once
// The host's text-edit boxes as the simulator plays them: the host's own box
// functions (before the program replaces them: typing goes at the end, only
// backspace edits, the display is the text and a bar), the fit test with an
// answer a test sets, host boxes made through the host's constructor and
// destructor bodies, and the six menus that own a box, with the box and its text
// tile where the host keeps them; their key input runs the box's key handling
// (0x57FF50), then its display rebuild (0x580120), and shows the display.
#include <cstdint>
#include <string>
#include <vector>

#include "fakes/TextEditLayout.h"

namespace HostSim::TextEditBoxes {

// A host box on the host heap: filled with 0xCD first, as a fresh host block, then
// the host's constructor body; destroyed through its destructor body.
Layout::Box* MakeBox();
void DestroyBox(Layout::Box* box);

// True for the menu types that own a box (1040, 1041, 1048, 1042, 1036, 1051).
bool OwnsBox(uint32_t menuType);
// A menu of that type with its box (a limit of 32) and text tile, not yet open;
// its box is activated through the host's entry 0x57DD90.
void* MakeBoxMenu(uint32_t menuType);
// Its box goes through the destructor body, then the menu through slot 0.
void DestroyBoxMenu(void* menu);
// The host's destruction of any menu: a menu that owns a text-edit box destroys the
// box first (its host destructor, with what a plugin hooked in it), then itself.
void DestroyMenu(void* menu);
Layout::Box* BoxOf(void* menu);
void* TextTileOf(void* menu);

// The fit test's answer (true by default) and the candidates it was offered.
void SetFitsAnswer(bool fits);
const std::vector<std::string>& FitsCandidates();

// text "...", cursor N, display "..." (0x7F shown as \x7F).
std::string Describe(const Layout::Box* box);

void Reset();

}  // namespace HostSim::TextEditBoxes
