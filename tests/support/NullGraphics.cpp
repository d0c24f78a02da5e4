/*
 * Creates the key HKCU\Software\Wine\Drivers if absent and writes Graphics=null there. Returns
 * false if either the key or the value fails.
 */
#include "support/NullGraphics.h"

#include <windows.h>

namespace NullGraphics {

bool Use() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Drivers", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    static const char kNull[] = "null";
    // sizeof counts the terminating NUL, which a REG_SZ value's size includes.
    const bool set = RegSetValueExA(key, "Graphics", 0, REG_SZ, reinterpret_cast<const BYTE*>(kNull), sizeof kNull) ==
                     ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

}  // namespace NullGraphics
