#pragma once
// A template item as the dialect reads it: the host's record and the codes of the
// XML name table that the dialect gives a meaning.
#include <cstdint>

#include "model/TemplateItem.h"

// Codes of the XML name table that the dialect gives a meaning.
namespace XMLCode {
constexpr uint32_t TemplateDefinition = 999;
constexpr uint32_t AttributeID = 3001;
constexpr uint32_t AttributeName = 3002;
constexpr uint32_t AttributeSrc = 3003;    // a template, a tile name or a reference such as "me()"
constexpr uint32_t AttributeTrait = 3004;  // the trait a reference reads
constexpr uint32_t AttributeDest = 3005;

// Ranges are tested on the item's float value, as the host does.
inline bool IsTrait(float v) { return (v > 4000.0f && v < 4111.0f) || v >= 10000.0f; }
inline bool IsAction(float v) { return v > 2000.0f && v < 2034.0f; }
inline bool StartsTile(float v) { return v > 900.0f && v < 908.0f; }
inline bool EndsTile(float v) { return v >= 900.0f && v <= 908.0f; }
inline bool IsAttribute(float v) { return v > 3000.0f && v < 3006.0f; }
}  // namespace XMLCode
