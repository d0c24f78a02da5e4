#pragma once
// The named characters of menu texts.
#include <cstddef>
#include <string>

namespace XML {
// The character of an entity written with its "&" and ";" ("&lt;" gives '<'),
// compared without regard to case; 0 when the text is none of the table.
char DecodeEntity(const char* entity);

// The text of `length` characters with every entity of the table replaced by its
// character, into `decoded`, which never grows longer than the text. True when at
// least one entity was decoded. An entity is "&", letters or "_", then ";": any
// other character cancels it, and a later "&" starts a new one.
bool DecodeEntities(const char* text, size_t length, std::string& decoded);
}  // namespace XML
