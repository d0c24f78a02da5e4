// Entity decoding of menu texts. On any text: the decoded text is never longer
// than the text, a text without a decoded entity comes back as it was, and no
// decoding adds an "&". A round trip: any text with its special characters written as entities of the
// table (in any case) decodes to itself. DecodeEntity alone: exactly the seven
// names, in any case.
#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "XMLEntities.h"

namespace {

struct Entity {
    const char* name;
    char character;
};
const Entity kTable[] = {{"&newline;", '\n'}, {"&nbsp;", ' '},   {"&lt;", '<'},  {"&gt;", '>'},
                         {"&quot;", '"'},     {"&amp;", '&'},    {"&apos;", '\''}};

char ByTable(const std::string& text) {
    for (const Entity& e : kTable) {
        if (text.size() != std::strlen(e.name)) continue;
        bool same = true;
        for (size_t i = 0; i < text.size(); ++i)
            same = same && std::tolower(static_cast<unsigned char>(text[i])) == e.name[i];
        if (same) return e.character;
    }
    return 0;
}

// The text with "&" and, where `flags` picks them, the other table characters
// written as entities, each name's letters in the case `flags` picks.
std::string Escape(const std::string& text, FuzzedDataProvider& flags) {
    std::string out;
    for (char c : text) {
        const Entity* entity = nullptr;
        for (const Entity& e : kTable)
            if (e.character == c) entity = &e;
        if (!entity || (c != '&' && !flags.ConsumeBool())) {
            out += c;
            continue;
        }
        const bool upper = flags.ConsumeBool();
        for (const char* p = entity->name; *p; ++p)
            out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string raw(reinterpret_cast<const char*>(bytes), size);
    const std::string text = raw.c_str();

    FUZZ_CHECK(XML::DecodeEntity(text.c_str()) == ByTable(text), "DecodeEntity('%s')", text.c_str());

    std::string decoded = "stale";
    const bool any = XML::DecodeEntities(raw.data(), raw.size(), decoded);
    FUZZ_CHECK(decoded.size() <= raw.size(), "decoded %zu characters from %zu", decoded.size(), raw.size());
    if (!any) FUZZ_CHECK(decoded == raw, "nothing decoded, yet the text changed");
    size_t in = 0, out = 0;
    for (char c : raw) in += c == '&';
    for (char c : decoded) out += c == '&';
    FUZZ_CHECK(out <= in, "%zu ampersands from %zu", out, in);

    FuzzedDataProvider flags(bytes, size);
    const std::string escaped = Escape(text, flags);
    const bool anyEscaped = XML::DecodeEntities(escaped.data(), escaped.size(), decoded);
    FUZZ_CHECK(decoded == text, "'%s' escaped as '%s' decodes to '%s'", text.c_str(), escaped.c_str(),
               decoded.c_str());
    FUZZ_CHECK(anyEscaped == (escaped != text), "decoded %d", anyEscaped);
    return 0;
}
