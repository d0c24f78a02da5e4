#pragma once
// Dialogs and controls need a display; under Wine without one, its null graphics
// driver serves. Chosen in the build's Wine prefix (HKCU\Software\Wine\Drivers,
// Graphics=null) before the session's first window, which is when Wine reads it.
namespace NullGraphics {
// True when the value is set (it stays set in the prefix).
bool Use();
}  // namespace NullGraphics
