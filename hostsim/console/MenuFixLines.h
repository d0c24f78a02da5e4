#pragma once
// The simulator's own lines that drive the host's routines around the menu fixes
// and the menus' tracking, each printing what the host did:
//
//   @request TYPE          a menu asked for (switched while menus are shown)
//   @show TYPE             a menu shown (0: the top one again)
//   @tab N                 a tab chosen on the top menu (9 stats .. 12 map)
//   @closetop              the top menu closed
//   @selfopen N TYPE       one of the four menus that open themselves (N 1..4)
//   @selfclose N           one of the four menus that close themselves
//   @activate TYPE STATE   Menu::Activate with the menu's state word (4: opening)
//   @reload TYPE  @destroy TYPE  @hide TYPE  @leavemenus  @menus
//   @playerbusy 0|1        the player's answer at +0x198 (1: no menus now)
//   @message SECONDS       a message shown asking that long
//   @defaultduration       the host's default message duration
//   @ranks                 the texts of a rank without a name and of no next rank
//   @texture PATH          the eight searches of a texture path
//   @effects N             the HUD shows N active effects of the player
//   @controls              the controls the controls menu lets the player set
//   @bindkey CODE CONTROL  a key bound to a control
//   @items TYPE            an item tile built by the menu's item builder
//   @fits 0|1              the text-edit box's fit test answers so
//   @type TYPE "TEXT"      each character through the menu's key input, then its box
//   @box TYPE              the menu's box: text, cursor, display
//   @textedit-done         the text-edit menu done: its text delivered
//   @guard [-]             an object (or, with -, none) read through the guarded site
//   @forwardclick TYPE PATH  a click handed on to the menu, on that tile
//   @bytes ADDRESS COUNT   the host's bytes there
#include <string>
#include <vector>

namespace HostSim::MenuFixLines {
// True when the line was one of them; it has then run.
bool Run(const std::vector<std::string>& words);
}  // namespace HostSim::MenuFixLines
