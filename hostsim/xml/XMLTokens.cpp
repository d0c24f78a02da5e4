#include "xml/XMLTokens.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string_view>

#include "xml/Lines.h"
#include "xml/OpenElements.h"

namespace HostSim::XML {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Menu files write entity-like tag names (&Scroll;), so "&", ";" and "#" count;
// bytes above ASCII are taken as the letters of the file's code page.
constexpr auto kNameChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c)
        chars[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
    for (unsigned char c : std::string_view("_-.:&;#")) chars[c] = true;
    return chars;
}();

bool IsNameChar(char c) { return kNameChars[static_cast<unsigned char>(c)]; }

std::string Joined(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::string_view name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

class Reader {
public:
    Reader(const std::string& text, const std::string& fileName, Result& out)
        : text_(text), file_(fileName), out_(out), lines_(text) {}

    void Run() {
        // Each "<" gives an Open or a Close (both when the tag closes itself) or ends
        // a text, each "=" an attribute. Reserving for that once spares regrowing the
        // whole list, which would cost more than the reading.
        out_.tokens.reserve(2 * Count(text_, '<') + Count(text_, '=') + 1);
        while (pos_ < text_.size()) {
            const size_t lt = text_.find('<', pos_);
            if (lt == std::string::npos) {
                AddText(pos_, text_.size());
                break;
            }
            AddText(pos_, lt);
            pos_ = lt;
            const char next = At(lt + 1);
            if (next == '/') {
                FlushText();
                ReadCloseTag();
            } else if (IsNameChar(next)) {
                FlushText();
                ReadOpenTag();
            } else if (next == '!' && text_.compare(lt, 4, "<!--") == 0) {
                SkipPast(lt + 4, "-->", "unclosed comment");
            } else if (next == '!') {
                SkipDeclaration();
            } else if (next == '?') {
                SkipPast(lt + 2, "?>", "unclosed processing instruction");
            } else {
                Problem(lines_.At(lt), "'<' starts no tag, kept as text");
                AddText(lt, lt + 1);
                pos_ = lt + 1;
            }
        }
        FlushText();
        CloseRemaining();
    }

private:
    char At(size_t pos) const { return pos < text_.size() ? text_[pos] : '\0'; }
    bool AtEnd(size_t pos) const { return pos >= text_.size(); }

    void Problem(int line, const std::string& what) {
        out_.problems.push_back(file_ + "(" + std::to_string(line) + "): " + what);
    }

    void Add(Token::Kind kind, std::string_view name, int line) { out_.tokens.push_back({kind, std::string(name), {}, line}); }
    void AddAttribute(std::string_view name, std::string_view value, int line) {
        out_.tokens.push_back({Token::Attribute, std::string(name), std::string(value), line});
    }

    size_t SkipSpaces(size_t pos) const {
        while (pos < text_.size() && IsSpace(text_[pos])) ++pos;
        return pos;
    }

    size_t NameEnd(size_t pos) const {
        while (pos < text_.size() && IsNameChar(text_[pos])) ++pos;
        return pos;
    }

    std::string_view View(size_t begin, size_t end) const {
        return std::string_view(text_).substr(begin, end - begin);
    }

    // Text runs on across comments and other skipped markup until the next tag;
    // leading white space is never stored, trailing white space is cut at the end.
    void AddText(size_t begin, size_t end) {
        if (pendingText_.empty()) {
            begin = SkipSpaces(begin);
            if (begin >= end) return;
            pendingLine_ = lines_.At(begin);
        }
        pendingText_.append(text_, begin, end - begin);
    }

    void FlushText() {
        if (pendingText_.empty()) return;
        size_t end = pendingText_.size();
        while (IsSpace(pendingText_[end - 1])) --end;
        pendingText_.resize(end);
        out_.tokens.push_back({Token::Text, {}, std::move(pendingText_), pendingLine_});
        pendingText_.clear();
    }

    // Comments and processing instructions; one left open swallows the rest of the file.
    void SkipPast(size_t from, const char* terminator, const char* unclosed) {
        const size_t end = text_.find(terminator, from);
        if (end == std::string::npos) {
            Problem(lines_.At(pos_), unclosed);
            pos_ = text_.size();
            return;
        }
        pos_ = end + std::char_traits<char>::length(terminator);
    }

    // <!DOCTYPE ...> and the like: up to the ">" outside brackets, so that an
    // internal subset (or a CDATA section) is passed over whole.
    void SkipDeclaration() {
        int depth = 0;
        for (size_t p = pos_ + 2; p < text_.size(); ++p) {
            const char c = text_[p];
            if (c == '[') ++depth;
            else if (c == ']' && depth > 0) --depth;
            else if (c == '>' && depth == 0) {
                pos_ = p + 1;
                return;
            }
        }
        Problem(lines_.At(pos_), "unclosed declaration");
        pos_ = text_.size();
    }

    // A tag runs to its ">"; the end of the file or a "<" first (outside quotes)
    // means it was never closed: it is dropped and reading goes on at that "<".
    void ReadOpenTag() {
        const size_t start = pos_;
        const int line = lines_.At(start);
        const size_t nameEnd = NameEnd(start + 1);
        const std::string_view name = View(start + 1, nameEnd);
        const size_t first = out_.tokens.size();
        Add(Token::Open, name, line);
        size_t p = nameEnd;
        for (;;) {
            p = SkipSpaces(p);
            const char c = At(p);
            if (AtEnd(p) || c == '<') {
                Drop(first, p);
                Problem(line, "unclosed tag " + std::string(name));
                return;
            }
            if (c == '>') {
                open_.Open(name);
                pos_ = p + 1;
                return;
            }
            if (c == '/' && At(p + 1) == '>') {
                Add(Token::Close, name, lines_.At(p));
                pos_ = p + 2;
                return;
            }
            if (!IsNameChar(c)) {
                Problem(lines_.At(p), std::string("unexpected '") + c + "' in tag " + std::string(name));
                ++p;
                continue;
            }
            if (!ReadAttribute(name, p)) {
                Drop(first, p);
                return;
            }
        }
    }

    // From the attribute's name at `p` to after its value; false (with the problem
    // given) when its quote is never closed, `p` then at where reading goes on.
    bool ReadAttribute(std::string_view tag, size_t& p) {
        const int line = lines_.At(p);
        const size_t nameEnd = NameEnd(p);
        const std::string_view name = View(p, nameEnd);
        const auto where = [&] { return "attribute " + std::string(name) + " of tag " + std::string(tag); };
        size_t q = SkipSpaces(nameEnd);
        if (At(q) != '=') {
            Problem(line, where() + " has no value");
            AddAttribute(name, {}, line);
            p = nameEnd;
            return true;
        }
        q = SkipSpaces(q + 1);
        const char c = At(q);
        if (c == '"' || c == '\'') {
            const size_t close = text_.find_first_of(c == '"' ? "\"<" : "'<", q + 1);
            if (close == std::string::npos || text_[close] == '<') {
                Problem(lines_.At(q), "unclosed quote in " + where());
                p = close == std::string::npos ? text_.size() : close;
                return false;
            }
            AddAttribute(name, View(q + 1, close), line);
            p = close + 1;
            return true;
        }
        size_t end = q;
        while (!AtEnd(end) && !IsSpace(text_[end]) && text_[end] != '>' && text_[end] != '<' &&
               !(text_[end] == '/' && At(end + 1) == '>'))
            ++end;
        Problem(line, where() + (end == q ? " has no value" : " has an unquoted value"));
        AddAttribute(name, View(q, end), line);
        p = end;
        return true;
    }

    void Drop(size_t firstToken, size_t resumeAt) {
        out_.tokens.resize(firstToken);
        pos_ = resumeAt;
    }

    void ReadCloseTag() {
        const size_t start = pos_;
        const int line = lines_.At(start);
        const size_t nameEnd = NameEnd(start + 2);
        const std::string_view name = View(start + 2, nameEnd);
        size_t p = SkipSpaces(nameEnd);
        if (!name.empty() && !AtEnd(p) && At(p) != '>' && At(p) != '<')
            Problem(lines_.At(p), std::string("unexpected '") + At(p) + "' in close tag " + std::string(name));
        p = std::min(text_.find_first_of("<>", p), text_.size());
        if (AtEnd(p) || At(p) == '<') {
            Problem(line, name.empty() ? std::string("unclosed close tag") : "unclosed close tag " + std::string(name));
            pos_ = p;
            return;
        }
        pos_ = p + 1;
        if (name.empty()) {
            Problem(line, "close tag without a name");
            return;
        }
        // Given as written whether or not it matches: the host passes unmatched
        // close tags on to its builder too.
        Add(Token::Close, name, line);
        std::vector<std::string_view> inside;
        if (!open_.Close(name, inside))
            Problem(line, "stray close tag " + std::string(name));
        else if (!inside.empty())
            Problem(line, "mismatched close tag " + std::string(name) + "; " + Joined(inside) + " left unclosed");
    }

    void CloseRemaining() {
        const std::vector<std::string_view> remaining = open_.Remaining();
        if (remaining.empty()) return;
        const int line = lines_.At(text_.size());
        for (std::string_view name : remaining) Add(Token::Close, name, line);
        Problem(line, "still open at the end of the file: " + Joined(remaining));
    }

    const std::string& text_;
    const std::string& file_;
    Result& out_;
    Lines lines_;
    size_t pos_ = 0;
    std::string pendingText_;
    int pendingLine_ = 0;
    OpenElements open_;
};

}  // namespace

Result Tokenize(const std::string& text, const std::string& fileName) {
    Result result;
    Reader(text, fileName, result).Run();
    return result;
}

Result TokenizeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, {"cannot open"}};
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The host reads a file as one C string: nothing after its first NUL byte counts.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return Tokenize(text, path);
}

}  // namespace HostSim::XML
