/*
 * Tokens are found on demand by scanning forward from a saved offset. The constructor and each
 * setter recount by running NextToken over the whole text and rewinding, so count holds until the
 * text or delimiters change. LastToken and SplitLast work backwards from the end and leave the
 * cursor there.
 */
#include "text/Tokenizer.h"

Tokenizer::Tokenizer() = default;

Tokenizer::Tokenizer(const char* text, const char* delims) : delimiters(delims ? delims : ""), data(text ? text : "") {
    Recount();
}

Tokenizer::~Tokenizer() = default;

void Tokenizer::Recount() {
    CountTokens();
    hasTokens = count > 0;
}

void Tokenizer::SetData(const char* text) {
    data = text ? text : "";
    Recount();
}

void Tokenizer::SetDelimiters(const char* text) {
    delimiters = text ? text : "";
    Recount();
}

std::string Tokenizer::GetData() const { return data; }

uint32_t Tokenizer::NextToken(std::string& out) {
    if (offset == data.size()) return kEnd;
    // Leading delimiters are skipped, which is why runs never give empty tokens: in "a,,b" with
    // "," the second call starts at offset 1 and returns "b" at 3.
    size_t start = data.find_first_not_of(delimiters, offset);
    if (start == std::string::npos) return kEnd;
    size_t end = data.find_first_of(delimiters, start);
    if (end == std::string::npos) end = data.size();
    ++index;
    offset = static_cast<uint32_t>(end);
    out.assign(data, start, end - start);
    return static_cast<uint32_t>(start);
}

void Tokenizer::CountTokens() {
    // Counting moves offset and index, so both are reset before and after.
    offset = index = count = 0;
    std::string scratch;
    while (NextToken(scratch) != kEnd) ++count;
    offset = index = 0;
}

uint32_t Tokenizer::LastToken(std::string& out) {
    // Unlike NextToken, a trailing delimiter yields an empty token: "a#" gives "" at position 2.
    size_t last = data.empty() ? std::string::npos : data.find_last_of(delimiters);
    uint32_t p = last == std::string::npos ? 0 : static_cast<uint32_t>(last) + 1;
    offset = static_cast<uint32_t>(data.size());
    index = count;
    out.assign(data, p, std::string::npos);
    return p;
}

uint32_t Tokenizer::SplitLast(std::string& last, std::string& rest) {
    if (count < 2) return kEnd;
    uint32_t p = LastToken(last);
    if (p == 0) return kEnd;
    size_t q = data.find_last_not_of(delimiters, p - 1);
    if (q == std::string::npos) return kEnd;
    rest.assign(data, 0, q + 1);
    return p;
}

bool Tokenizer::EndsWithDelimiter() const {
    size_t last = data.find_last_of(delimiters);
    // Both sides are "none" for an empty text, which therefore counts as ending in one.
    size_t lastIndex = data.empty() ? std::string::npos : data.size() - 1;
    return last == lastIndex;
}

bool Tokenizer::StartsWithDelimiter() const { return !data.empty() && data.find_first_of(delimiters) == 0; }
