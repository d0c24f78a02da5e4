#include "TemplateItem.h"

#include <cstdio>
#include <string>

#include "XMLEntities.h"

// The dialect's reading of a text item: entities and numbers.

namespace {
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An entity being read: "&", what follows it, then room for ";" and the
// terminator. A longer candidate is no entity of the table: it is dropped and its
// characters stay as they are.
class EntityCandidate {
public:
    bool IsOpen() const { return length_ != 0; }
    void Cancel() { length_ = 0; }
    // "&" opens a candidate, or extends the open one while there is room.
    void Ampersand() {
        if (length_ >= kMaxLength) length_ = 0;
        buffer_[length_++] = '&';
    }
    void Extend(char c) {
        if (length_ >= kMaxLength)
            length_ = 0;
        else
            buffer_[length_++] = c;
    }
    // Closes the candidate with its ";": the character it stands for, or 0.
    char Close() {
        buffer_[length_] = ';';
        buffer_[length_ + 1] = 0;
        length_ = 0;
        return XML::DecodeEntity(buffer_);
    }

private:
    char buffer_[80];
    static constexpr size_t kMaxLength = sizeof buffer_ - 2;  // "&" and up to 77 more
    size_t length_ = 0;
};
}  // namespace

bool TemplateItem::ParseText() {
    // The stored length stops at 0xFFFF; GetLength measures longer texts.
    const uint32_t length = text.GetLength();
    const char* source = text.c_str();
    std::string decoded;  // entities only ever shrink the text
    decoded.reserve(length);
    bool number = true, digitSeen = false, pointSeen = false, anyDecoded = false;
    EntityCandidate candidate;
    size_t ampersandAt = 0;

    for (uint32_t i = 0; i < length; ++i) {
        const char c = source[i];
        const char next = i + 1 < length ? source[i + 1] : 0;
        if (number) {
            if (IsDigit(c))
                digitSeen = true;
            else if (c == '.' && !pointSeen && digitSeen && IsDigit(next))
                pointSeen = true;
            else if (!(c == '-' && i == 0 && IsDigit(next)))
                number = false;
        }
        if (c == '&') {
            ampersandAt = decoded.size();
            candidate.Ampersand();
            decoded += c;
            continue;
        }
        if (c == ';' && candidate.IsOpen()) {
            if (char character = candidate.Close()) {
                decoded.resize(ampersandAt);
                decoded += character;
                anyDecoded = true;
            } else {
                decoded += c;
            }
            continue;
        }
        if (candidate.IsOpen()) {
            if (IsLetter(c) || c == '_')
                candidate.Extend(c);
            else
                candidate.Cancel();
        }
        decoded += c;
    }

    if (anyDecoded) {
        text.Set(decoded.c_str());
        return true;
    }
    if (!number) return false;
    float parsed = 0.0f;
    if (source) std::sscanf(source, "%f", &parsed);
    value = parsed;
    code = Truncate(parsed);
    text.Clear();
    return true;
}
