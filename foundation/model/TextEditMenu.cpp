/*
 * Opens and closes the host's text-edit menu, and can route its result into a caller's string
 * until ForgetResultString runs; without one, the host's own result string serves.
 */
#include "model/TextEditMenu.h"

#include "host/GameAddresses.h"

namespace TextEditMenu {
namespace {
BSStringT* g_result = nullptr;
}  // namespace

void Show(const char* title, const char* text) { Host::TextEditMenu::Show(title, text); }

void Close() { Host::TextEditMenu::Close(); }

void ShowWithResult(const char* title, const char* text, BSStringT* result) {
    if (result) result->Clear();
    g_result = result;
    Show(title, text);
}

BSStringT* GetResultString() { return g_result ? g_result : Host::TextEditMenu::ResultString.get(); }

void ForgetResultString() { g_result = nullptr; }

}  // namespace TextEditMenu
