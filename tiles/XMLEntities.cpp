#include "XMLEntities.h"

#include <cstring>
#include <string>

namespace XML {
namespace {
struct Entity {
    const char* name;
    char character;
};
const Entity kEntities[] = {
    {"&newline;", '\n'}, {"&nbsp;", ' '},  {"&lt;", '<'},   {"&gt;", '>'},
    {"&quot;", '"'},     {"&amp;", '&'},   {"&apos;", '\''},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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
        return DecodeEntity(buffer_);
    }

private:
    char buffer_[80];
    static constexpr size_t kMaxLength = sizeof buffer_ - 2;  // "&" and up to 77 more
    size_t length_ = 0;
};
}  // namespace

char DecodeEntity(const char* entity) {
    if (!entity) return 0;
    for (const Entity& row : kEntities)
        if (_stricmp(entity, row.name) == 0) return row.character;
    return 0;
}
bool DecodeEntities(const char* text, size_t length, std::string& decoded) {
    decoded.clear();
    decoded.reserve(length);  // entities only ever shrink the text
    bool anyDecoded = false;
    EntityCandidate candidate;
    size_t ampersandAt = 0;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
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
    return anyDecoded;
}
}  // namespace XML
