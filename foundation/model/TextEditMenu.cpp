// The text-edit menu: opened by the host's function, its text delivered into a
// string the program chooses, or the host's own when none was chosen.
#include "host/GameAddresses.h"
#include "model/Menu.h"

namespace TextEditMenu {
namespace {
BSStringT* g_result = nullptr;
}  // namespace

void Show(const char* title, const char* text) {
    Host::At<void __cdecl(const char*, const char*)>(Host::TextEditMenu::Show)(title, text);
}

void Close() { Host::At<void __cdecl()>(Host::TextEditMenu::Close)(); }

void ShowWithResult(const char* title, const char* text, BSStringT* result) {
    if (result) result->Clear();
    g_result = result;
    Show(title, text);
}

BSStringT* GetResultString() { return g_result ? g_result : &Host::GlobalAt<BSStringT>(Host::TextEditMenu::ResultString); }

void ForgetResultString() { g_result = nullptr; }

}  // namespace TextEditMenu
