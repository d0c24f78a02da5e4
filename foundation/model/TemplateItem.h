#pragma once
// One item of a template read from menu XML: the host's 24-byte record, on the
// host heap because the host frees the lists it keeps. The reader's tokens become
// items (Tile::Template::CreateItemEx), the items become tiles (Tile::XMLParseTilesEx)
// and values, which the host applies to the tiles it built.
#include <cstddef>
#include <cstdint>

#include "model/BSStringT.h"

struct TemplateItem {
    enum Kind : uint32_t {
        kOpenTag = 10,   // not (yet) classified: tile tags until their name arrives, definitions
        kText = 13,
        kCloseTag = 15,  // not classified
        kActionOpen = 20,
        kActionClose = 25,
        kTraitOpen = 30,
        kTraitClose = 35,
        kTileStart = 40,       // its code holds the Tile* once built
        kAttribute = 42,       // value: the attribute's code, text: its value
        kTileEnd = 45,
        kTraitValue = 50,      // code: the trait; value and text: the value
        kActionValue = 55,     // code: the action; value and text: the operand
        kActionReference = 60, // code: the action; value: the referenced trait; text: the source
        kBadValue = 0xFFFFFFFF,
        // Attribute tokens that follow no tile start keep their code (3001..3005) as kind.
    };

    // The code a src attribute holds once its template was spliced (or refused as
    // including itself): a later build of the same list takes the copies already
    // there. No float truncates to it (none lies between 2147483520 and 2^31).
    static constexpr uint32_t kSrcResolved = 0x7FFFFFFE;

    // A new item on the host heap, text empty, filled by the host's initializer;
    // null when the heap fails.
    static TemplateItem* Create(uint32_t kind, float value, const char* text, uint32_t code, uint32_t hostWord);
    // A field-for-field copy with its own text; null when the heap fails.
    static TemplateItem* Copy(const TemplateItem& source);
    // Frees the text and the item; nothing for null.
    static void Destroy(TemplateItem* item);

    void Init(uint32_t kind, float value, const char* text, uint32_t code, uint32_t hostWord);
    // Decodes the entities of a text item, or reads it as a number into value and
    // code (emptying the text). True when either happened. The dialect's: defined
    // by the tile component.
    bool ParseText();

    // The host's truncation toward zero (a value out of range gives 0x80000000).
    static uint32_t Truncate(float value);

    uint32_t kind;      // +0x00 Kind, or an attribute code 3001..3005
    float value;        // +0x04 the tag's or attribute's code, or the number of a text
    BSStringT text;     // +0x08
    uint32_t code;      // +0x10 the truncated value; merged items: the tag's code; tile start: Tile*
    uint32_t hostWord;  // +0x14 the builder's third argument, only carried along
};
static_assert(sizeof(TemplateItem) == 24);
static_assert(offsetof(TemplateItem, value) == 0x04);
static_assert(offsetof(TemplateItem, text) == 0x08);
static_assert(offsetof(TemplateItem, code) == 0x10);
static_assert(offsetof(TemplateItem, hostWord) == 0x14);
