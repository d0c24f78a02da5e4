/*
 * Reads a skill description's text through its virtual getter, asking for one record chunk.
 */
#include "model/TESSkill.h"

namespace {
constexpr uint32_t kDescriptionChunk = 0x43534544;  // "DESC"
}  // namespace

const char* TESDescription::GetText() { return vtable->getText(this, 0, kDescriptionChunk); }
