/*
 * Keeps open tag names on a stack and matches closes case-folded; the first close that ends no
 * innermost element builds per-name counts from the stack, which every later Open and Pop keeps in
 * step.
 */
#include "xml/OpenElements.h"

namespace HostSim::XML {
namespace {
// Only ASCII A to Z fold; bytes above ASCII must match exactly.
unsigned char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c; }
}  // namespace

size_t OpenElements::FoldedHash::operator()(std::string_view name) const {
    size_t hash = 2166136261u;  // FNV-1a over the folded bytes
    for (char c : name) hash = (hash ^ Fold(c)) * 16777619u;
    return hash;
}

bool OpenElements::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

void OpenElements::Open(std::string_view name) {
    stack_.push_back(name);
    if (counting_) ++openByName_[name];
}

void OpenElements::Pop() {
    if (counting_) --openByName_[stack_.back()];
    stack_.pop_back();
}

bool OpenElements::Close(std::string_view name, std::vector<std::string_view>& inside) {
    if (!stack_.empty() && FoldedEqual{}(stack_.back(), name)) {
        Pop();
        return true;
    }
    if (!counting_) {
        for (std::string_view open : stack_) ++openByName_[open];
        counting_ = true;
    }
    const auto found = openByName_.find(name);
    // Counts are never erased, so a name whose elements have all closed stays in the map with
    // zero.
    if (found == openByName_.end() || found->second == 0) return false;
    // A positive count means the loop meets the name before the stack empties; with html, body, p,
    // b open, closing body gives b then p.
    for (; !FoldedEqual{}(stack_.back(), name); Pop()) inside.push_back(stack_.back());
    Pop();
    return true;
}

std::vector<std::string_view> OpenElements::Remaining() const { return {stack_.rbegin(), stack_.rend()}; }

}  // namespace HostSim::XML
