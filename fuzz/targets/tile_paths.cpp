// The splitting of tile paths, the part of the walk that reads only text: a
// path's components as the walk takes them, and what an indexed component asks
// for, against the rule "the text after the last # is N, the text before it less
// the run of # directly before N is the name". A round trip: components joined
// by any runs of separators split back into themselves, and a name and a number
// joined by "#" come back apart.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "text/TilePathText.h"
#include "text/Tokenizer.h"

namespace {

std::vector<std::string> Components(const std::string& path) {
    Tokenizer tokens(path.c_str(), Utilities::kPathSeparators);
    std::vector<std::string> out;
    for (std::string token; tokens.NextToken(token) != Tokenizer::kEnd;) out.push_back(token);
    return out;
}

int Number(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

void CheckIndexed(const std::string& component) {
    Utilities::IndexedComponent index{false, "stale", 12345};
    const bool selects = Utilities::SplitIndexedComponent(component.c_str(), index);
    const size_t hash = component.rfind('#');
    if (hash == std::string::npos) {
        FUZZ_CHECK(!selects, "'%s' holds no #", component.c_str());
        return;
    }
    const std::string after = component.substr(hash + 1);
    std::string before = component.substr(0, hash);
    while (!before.empty() && before.back() == '#') before.pop_back();
    // The runs of text between the "#"s: with one at most, "name#" selects
    // nothing and "#N" a child of any name.
    size_t runs = 0;
    for (size_t i = 0; i < component.size(); ++i) runs += component[i] != '#' && (i == 0 || component[i - 1] == '#');
    const bool oneToken = runs < 2;
    if (oneToken && component[0] != '#') {
        FUZZ_CHECK(!selects, "'%s' selects nothing", component.c_str());
        return;
    }
    FUZZ_CHECK(selects, "'%s' selects by position", component.c_str());
    if (oneToken) {
        FUZZ_CHECK(index.anyName && index.name.empty() && index.n == Number(after), "'%s': any name, N %d",
                   component.c_str(), index.n);
        return;
    }
    FUZZ_CHECK(!index.anyName && index.name == before && index.n == Number(after), "'%s': name '%s', N %d",
               component.c_str(), index.name.c_str(), index.n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    const int n = input.ConsumeIntegral<int>();
    const std::string name = input.ConsumeRandomLengthString(16).c_str();
    const std::string path = input.ConsumeRemainingBytesAsString().c_str();

    for (const std::string& component : Components(path)) {
        FUZZ_CHECK(component.find_first_of(Utilities::kPathSeparators) == std::string::npos && !component.empty(),
                   "component '%s' of '%s'", component.c_str(), path.c_str());
        if (component.find('#') != std::string::npos) CheckIndexed(component);
    }

    // The path's components joined again, by one separator each, split the same.
    const std::vector<std::string> components = Components(path);
    std::string joined;
    for (const std::string& component : components) joined += (n & 1 ? "/" : "\\\\") + component;
    FUZZ_CHECK(Components(joined) == components, "'%s' joined again as '%s'", path.c_str(), joined.c_str());

    // A name and a number joined by "#" come apart again, unless the name's own
    // end is a "#" (which joins the run before N) or it holds only "#"s.
    Utilities::IndexedComponent index{};
    const std::string plainName = name.substr(0, name.find_first_of(Utilities::kPathSeparators));
    const std::string component = plainName + "#" + std::to_string(n);
    FUZZ_CHECK(Utilities::SplitIndexedComponent(component.c_str(), index), "'%s' selects", component.c_str());
    FUZZ_CHECK(index.n == n, "'%s' gives N %d", component.c_str(), index.n);
    const bool namesSomething = plainName.find_first_not_of('#') != std::string::npos && plainName.back() != '#';
    if (namesSomething)
        FUZZ_CHECK(!index.anyName && index.name == plainName, "'%s' gives the name '%s'", component.c_str(),
                   index.name.c_str());
    else if (plainName.empty() || plainName.find_first_not_of('#') == std::string::npos)
        FUZZ_CHECK(index.anyName, "'%s' asks for any name", component.c_str());
    return 0;
}
