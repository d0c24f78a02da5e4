#pragma once
// The host's text-edit menu: opened and closed by the host's functions, its text
// delivered into a string the program chooses, or the host's own.
#include "model/BSStringT.h"

namespace TextEditMenu {
void Show(const char* title, const char* text);
void Close();
// Opens the menu with its text delivered into `result` (cleared first).
void ShowWithResult(const char* title, const char* text, BSStringT* result);
// Where the menu delivers its text: the last result given, else the host's own.
BSStringT* GetResultString();
// Forgets the result given, so the host's own string serves again.
void ForgetResultString();
}  // namespace TextEditMenu
