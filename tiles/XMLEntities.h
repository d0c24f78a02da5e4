#pragma once
// The named characters of menu texts.
namespace XML {
// The character of an entity written with its "&" and ";" ("&lt;" gives '<'),
// compared without regard to case; 0 when the text is none of the table.
char DecodeEntity(const char* entity);
}  // namespace XML
