#pragma once
// The extra fonts on the host's font manager: loading the font folder into ids
// 7..31 while the host builds its manager, the XML names of every font, and the
// lookups of the font commands.
#include <cstdint>

#include "arrays/ArrayElement.h"

class FontManager;

namespace ZEL::FontManagerWrapper {

// The host's allocation of its manager, replaced: a manager with every slot up
// to id 31 on the host heap (the host's size is ignored). Only a manager made
// here is read beyond id 5.
void* __cdecl AllocateEnlarged(uint32_t hostSize);
bool IsEnlarged(const FontManager* fm);

// Fills ids 7..31 from the font folder and registers "&name;" for every font.
void LoadExtraFonts(FontManager* fm);
// The id of the first font (1..5, then 7..31 on an enlarged manager) whose name
// is `name` in any letter case; 0 when none.
uint32_t GetFontID(FontManager* fm, const char* name);
// name -> id for the fonts of the mode's range (1: the host's, 2: the extra
// ones, else both), up to the highest id that loaded; how many were added.
uint32_t GetLoadedFonts(FontManager* fm, int mode, ArrayElementMap& out);

}  // namespace ZEL::FontManagerWrapper
