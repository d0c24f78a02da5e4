#pragma once
// What the XML dialect's tests share: a host template owner, tokens sent to a
// template as the host's reader sends them, and views of the items and tiles
// that come out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "TemplateDefinitions.h"
#include "TemplateItem.h"
#include "fakes/Tiles.h"
#include "foundation/TileTestSupport.h"
#include "host/GameAddresses.h"
#include "model/TemplateOwner.h"
#include "model/TileTemplate.h"
#include "support/LogCapture.h"

namespace XMLTest {

constexpr uint32_t kHostWord = 0x5EED;  // what the reader passes as the builder's third argument

struct Token {
    uint32_t type;  // 10 open, 13 text, 15 close, 3001..3005 attribute
    std::string text;
};

// The tokens of a small piece of XML as the host's reader sends them: open tag,
// its attributes (the attribute's code as token type), text that is not only
// blanks, close tag; "<a/>" sends the close right after the attributes.
inline std::vector<Token> Tokens(std::string_view xml) {
    std::vector<Token> tokens;
    size_t i = 0;
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto skipBlanks = [&] {
        while (i < xml.size() && isBlank(xml[i])) ++i;
    };
    auto word = [&] {
        size_t start = i;
        while (i < xml.size() && !isBlank(xml[i]) && xml[i] != '>' && xml[i] != '/' && xml[i] != '=') ++i;
        return std::string(xml.substr(start, i - start));
    };
    while (i < xml.size()) {
        if (xml[i] != '<') {
            size_t end = xml.find('<', i);
            std::string text(xml.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            if (text.find_first_not_of(" \t\r\n") != std::string::npos) tokens.push_back({13, text});
            i = end == std::string_view::npos ? xml.size() : end;
            continue;
        }
        ++i;
        if (i < xml.size() && xml[i] == '/') {
            ++i;
            tokens.push_back({15, word()});
            i = xml.find('>', i) + 1;
            continue;
        }
        const std::string tag = word();
        tokens.push_back({10, tag});
        for (skipBlanks(); i < xml.size() && xml[i] != '>' && xml[i] != '/'; skipBlanks()) {
            const std::string attribute = word();
            i = xml.find('"', i) + 1;
            const size_t end = xml.find('"', i);
            tokens.push_back({Host::Tile::TraitNameToID(attribute.c_str()), std::string(xml.substr(i, end - i))});
            i = end + 1;
        }
        if (i < xml.size() && xml[i] == '/') tokens.push_back({15, tag});
        i = xml.find('>', i) + 1;
    }
    return tokens;
}

inline void Send(Tile::Template* templ, const std::vector<Token>& tokens) {
    for (const Token& token : tokens) templ->CreateItemEx(token.type, token.text.c_str(), kHostWord, false);
}
inline void Read(Tile::Template* templ, std::string_view xml) { Send(templ, Tokens(xml)); }

// An item as a test compares it.
struct ItemView {
    int32_t kind;
    float value;
    std::string text;
    int32_t code;
    bool operator==(const ItemView&) const = default;
};
inline void PrintTo(const ItemView& item, std::ostream* out) {
    *out << "{" << item.kind << ", " << item.value << ", \"" << item.text << "\", " << item.code << "}";
}
inline ItemView View(const TemplateItem& item) {
    return {static_cast<int32_t>(item.kind), item.value, item.text.c_str() ? item.text.c_str() : "",
            static_cast<int32_t>(item.code)};
}
inline std::vector<ItemView> Items(const Tile::Template* templ) {
    std::vector<ItemView> items;
    for (auto* node = templ->items.Head(); node; node = node->next) items.push_back(View(*node->data));
    return items;
}
// An item put straight into a list, for shapes the reader does not make.
inline TemplateItem* Add(Tile::Template* templ, uint32_t kind, float value, const char* text = "") {
    TemplateItem* item = TemplateItem::Create(kind, value, text, TemplateItem::Truncate(value), kHostWord);
    templ->items.AddTail(item);
    return item;
}

// Swaps a template's list table for one whose node allocation (slot 1) succeeds
// `allowed` times and then fails, until the guard ends.
class FailingNodes {
public:
    using List = NiTList<TemplateItem*>;
    FailingNodes(Tile::Template* templ, int allowed) : list_(templ->items) {
        allowed_ = allowed;
        list_.vtable = &kTable;
    }
    ~FailingNodes() { list_.vtable = &List::kVtable; }
    FailingNodes(const FailingNodes&) = delete;
    FailingNodes& operator=(const FailingNodes&) = delete;

private:
    static List::Node* __thiscall Allocate(NiTListBase<TemplateItem*>* list) {
        return allowed_-- > 0 ? List::kVtable.allocateNode(list) : nullptr;
    }
    static inline int allowed_ = 0;
    static inline const List::Vtable kTable = {List::kVtable.deletingDestructor, &Allocate, List::kVtable.freeNode};
    List& list_;
};

// A tile as the log writes it.
inline std::string AddressText(const void* p) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)));
    return text;
}

// A tile's children as "name(children)", head to tail.
inline std::string Tree(const Tile* tile) {
    std::string out;
    for (auto* node = tile->children.Head(); node; node = node->next) {
        if (!out.empty()) out += ",";
        const char* name = node->data->name.c_str();
        out += name ? name : "";
        std::string below = Tree(node->data);
        if (!below.empty()) out += "(" + below + ")";
    }
    return out;
}

// The host image ready, the heap checked, the log captured (every warning site's
// first call is seen, so its flag stays on), one template owner.
class XMLFixture : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        owner_ = static_cast<TemplateOwner*>(HostSim::Tiles::MakeTemplateOwner());
    }
    void TearDown() override {
        *Host::XMLReader::Current = nullptr;
        ZEL::Tiles::TemplateDefinitions::End(owner_);
        HostSim::Tiles::DestroyTemplateOwner(owner_);
        HostTreeTest::TearDown();
    }
    Tile::Template* Define(const char* name) { return owner_->CreateTemplate(name); }
    std::vector<std::string> Warnings() const { return log_.Lines(); }

    LogCapture log_;
    TemplateOwner* owner_ = nullptr;
};

}  // namespace XMLTest
