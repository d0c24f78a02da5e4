#pragma once
// The elements a reader has open, innermost last. Names match without regard to
// ASCII case, as the host's name table resolves tag names.
#include <string_view>
#include <unordered_map>
#include <vector>

namespace HostSim::XML {

class OpenElements {
public:
    // The names are views: the text they point into outlives the reader.
    void Open(std::string_view name);
    // Closes the innermost element named `name` and every element inside it, whose
    // names `inside` receives, innermost first. False when none of that name is open.
    bool Close(std::string_view name, std::vector<std::string_view>& inside);
    // Innermost first.
    std::vector<std::string_view> Remaining() const;

private:
    struct FoldedHash {
        size_t operator()(std::string_view name) const;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };
    void Pop();

    std::vector<std::string_view> stack_;
    // How many of each name are open, so that a close that ends no innermost
    // element is placed without walking the stack: a file full of stray close
    // tags still reads in linear time. Kept from the first such close on; a
    // well-formed file never pays for it.
    std::unordered_map<std::string_view, int, FoldedHash, FoldedEqual> openByName_;
    bool counting_ = false;
};

}  // namespace HostSim::XML
