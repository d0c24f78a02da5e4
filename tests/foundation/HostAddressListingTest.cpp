// The address tables against the hand-written listing. A row the listing names must
// sit at the listing's address and be of its kind; an address the listing gives
// must carry the listing's row. Rows the listing does not give, and entries the
// program does not name yet, are printed, not failed: the program may call the host
// where the listing is silent, and features still to come name theirs later.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "support/HostAddressListing.h"

namespace {

using HostAddressListing::Entry;
using HostAddressListing::Kind;
using HostAddressListing::kChoice;

// A table row holds only what the comparison needs; the name is the text matched against the
// listing's Row().
struct Row {
    Kind kind;
    std::string name;
    uint32_t address;
};

// Each game .def line becomes a Row named "cls::name". HOST_SITE expands to nothing, so patch
// sites are not compared.
#define HOST_FUNCTION(cls, name, address, ...) {Kind::Function, #cls "::" #name, address},
#define HOST_GLOBAL(cls, name, address, ...) {Kind::Global, #cls "::" #name, address},
#define HOST_SITE(cls, name, address)
const std::vector<Row> kGameTable = {
#include "host/GameAddresses.def"
};
#undef HOST_FUNCTION
#undef HOST_GLOBAL
#undef HOST_SITE

// Editor rows keep the bare name, with no class prefix.
#define EDITOR_FUNCTION(name, address, ...) {Kind::Function, #name, address},
#define EDITOR_GLOBAL(name, address, ...) {Kind::Global, #name, address},
#define EDITOR_SITE(name, address)
const std::vector<Row> kEditorTable = {
#include "host/EditorAddresses.def"
};
#undef EDITOR_FUNCTION
#undef EDITOR_GLOBAL
#undef EDITOR_SITE

// Faults fail the test; notes are only printed.
struct Findings {
    std::vector<std::string> faults;
    std::vector<std::string> notes;
};

std::string Hex(uint32_t address) {
    char text[16];
    // %06X pads to six hex digits, so 0x1000 prints as 0x001000; 16 bytes hold the widest
    // eight-digit form with its terminator.
    std::snprintf(text, sizeof text, "0x%06X", address);
    return text;
}

const char* KindName(Kind kind) { return kind == Kind::Function ? "a function" : "a global"; }

// The listing is indexed first by row text and, for fixed addresses only, by address; a later
// listing entry with the same key replaces the earlier one. Each table row is then checked by name
// and by address, and finally each listing entry is looked for in the table. Findings come in
// table order, then listing order.
Findings Compare(std::span<const Row> table, std::span<const Entry> listing) {
    Findings found;
    std::map<std::string, const Entry*> byRow;
    std::map<uint32_t, const Entry*> byAddress;
    for (const Entry& entry : listing) {
        byRow[entry.Row()] = &entry;
        // Entries at kChoice have no fixed address, so they cannot own one.
        if (entry.address != kChoice) byAddress[entry.address] = &entry;
    }
    std::map<uint32_t, std::string> named;
    for (const Row& row : table) {
        // The first name given an address is kept, so every later name for it is reported against
        // that first one.
        auto [it, fresh] = named.emplace(row.address, row.name);
        if (!fresh) found.faults.push_back(Hex(row.address) + " is named twice: " + it->second + " and " + row.name);
    }

    std::map<std::string, bool> inTable;
    for (const Row& row : table) {
        inTable[row.name] = true;
        auto listed = byRow.find(row.name);
        if (listed != byRow.end()) {
            const Entry& entry = *listed->second;
            if (entry.kind != row.kind)
                found.faults.push_back(row.name + " is " + KindName(row.kind) + ", the listing has " +
                                       KindName(entry.kind));
            // If the row's address is a listed one, no note is written here; the owner check below
            // reports it as a fault instead.
            if (entry.address == kChoice) {
                // A choice must still keep clear of every address the listing gives.
                if (!byAddress.count(row.address))
                    found.notes.push_back(row.name + " at " + Hex(row.address) + ": the program's choice");
            } else if (entry.address != row.address) {
                found.faults.push_back(row.name + " is at " + Hex(row.address) + ", the listing has " +
                                       Hex(entry.address));
                // The owner check is skipped here. With two swapped addresses, each row would
                // otherwise also be reported against the other's listed name, doubling the faults.
                continue;
            }
        }
        auto owner = byAddress.find(row.address);
        // A row that matches by both name and address finds itself here and passes. A kind fault
        // above does not stop this check.
        if (owner != byAddress.end() && owner->second->Row() != row.name)
            found.faults.push_back(Hex(row.address) + " is " + owner->second->Row() +
                                   " in the listing, the table has " + row.name);
        else if (listed == byRow.end() && owner == byAddress.end())
            found.notes.push_back(row.name + " at " + Hex(row.address) + ": not in the listing");
    }
    // An entry counts as present if the table has its name, or, for a fixed address, any row at
    // that address. The second clause keeps a misnamed row from being reported twice, once here
    // and once as an address fault.
    for (const Entry& entry : listing)
        if (!inTable.count(entry.Row()) && !(entry.address != kChoice && named.count(entry.address)))
            found.notes.push_back(std::string(entry.Row()) + " at " +
                                  (entry.address == kChoice ? std::string("a chosen address") : Hex(entry.address)) +
                                  ": not in the table");
    return found;
}

// Notes go to stdout under the table's name. Faults are non-fatal failures, so every one of them
// is reported.
void Expect(const Findings& found, const char* table) {
    for (const std::string& note : found.notes) std::printf("[ %s ] %s\n", table, note.c_str());
    for (const std::string& fault : found.faults) ADD_FAILURE() << table << ": " << fault;
}

// The comparison itself, on small tables with one fault planted in each.
TEST(HostAddressListing, FindsWhatDiffersFromTheListing) {
    const Entry listing[] = {
        {Kind::Function, "Tile::GetFloat", 0x588BD0},
        {Kind::Function, "Tile::SetFloat", 0x58CEB0},
        {Kind::Global, nullptr, 0xB361AC, "Console::ModeByte"},
        {Kind::Global, nullptr, kChoice, "TypeDescriptor::Script"},
    };
    struct Case {
        const char* what;
        std::vector<Row> table;
        std::vector<std::string> faults;
        std::vector<std::string> notes;
    };
    const Row getFloat{Kind::Function, "Tile::GetFloat", 0x588BD0};
    const Row setFloat{Kind::Function, "Tile::SetFloat", 0x58CEB0};
    const Row modeByte{Kind::Global, "Console::ModeByte", 0xB361AC};
    const Row script{Kind::Global, "TypeDescriptor::Script", 0xB0A000};
    const std::string chosen = "TypeDescriptor::Script at 0xB0A000: the program's choice";
    // Take "a choice on a listed address": the script row sits on 0x588BD0, so that address is
    // named twice. The choice gets no note because the address is listed, and the owner check
    // blames Tile::GetFloat's address. ModeByte, absent from the table, is noted last.
    const Case cases[] = {
        {"as listed", {getFloat, setFloat, modeByte, script}, {}, {chosen}},
        {"a wrong address",
         {{Kind::Function, "Tile::GetFloat", 0x588BD4}, setFloat, modeByte, script},
         {"Tile::GetFloat is at 0x588BD4, the listing has 0x588BD0"},
         {chosen}},
        {"two addresses swapped",
         {{Kind::Function, "Tile::GetFloat", 0x58CEB0}, {Kind::Function, "Tile::SetFloat", 0x588BD0}, modeByte, script},
         {"Tile::GetFloat is at 0x58CEB0, the listing has 0x588BD0",
          "Tile::SetFloat is at 0x588BD0, the listing has 0x58CEB0"},
         {chosen}},
        {"a listed address under another name",
         {getFloat, setFloat, {Kind::Global, "Console::Open", 0xB361AC}, script},
         {"0xB361AC is Console::ModeByte in the listing, the table has Console::Open"},
         {chosen}},
        {"a global laid as a function",
         {getFloat, setFloat, {Kind::Function, "Console::ModeByte", 0xB361AC}, script},
         {"Console::ModeByte is a function, the listing has a global"},
         {chosen}},
        {"one address named twice",
         {getFloat, setFloat, modeByte, script, {Kind::Function, "Tile::GetNumber", 0x588BD0}},
         {"0x588BD0 is named twice: Tile::GetFloat and Tile::GetNumber",
          "0x588BD0 is Tile::GetFloat in the listing, the table has Tile::GetNumber"},
         {chosen}},
        {"a choice on a listed address",
         {getFloat, setFloat, {Kind::Global, "TypeDescriptor::Script", 0x588BD0}},
         {"0x588BD0 is named twice: Tile::GetFloat and TypeDescriptor::Script",
          "0x588BD0 is Tile::GetFloat in the listing, the table has TypeDescriptor::Script"},
         {"Console::ModeByte at 0xB361AC: not in the table"}},
        {"rows and entries only one side has",
         {getFloat, {Kind::Function, "Tile::GetString", 0x588C10}},
         {},
         {"Tile::GetString at 0x588C10: not in the listing", "Tile::SetFloat at 0x58CEB0: not in the table",
          "Console::ModeByte at 0xB361AC: not in the table",
          "TypeDescriptor::Script at a chosen address: not in the table"}},
    };
    // SCOPED_TRACE tags each failure with the case's description; faults and notes are compared in
    // order.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Findings found = Compare(c.table, listing);
        EXPECT_EQ(found.faults, c.faults);
        EXPECT_EQ(found.notes, c.notes);
    }
}

// The real tables are checked here: a mismatch fails, while a row or entry that only one side has
// is printed.
TEST(HostAddressListing, GameTableAgreesWithTheListing) {
    Expect(Compare(kGameTable, HostAddressListing::kGame), "game");
}

TEST(HostAddressListing, EditorTableAgreesWithTheListing) {
    Expect(Compare(kEditorTable, HostAddressListing::kEditor), "editor");
}

// Their order is the menu table's: its index is the row's.
TEST(HostAddressListing, MenuClassesAreTheListingsInItsOrder) {
    struct MenuRow {
        std::string name;
        uint32_t type;
        uint32_t vtable;
    };
// Each MenuClasses.def line becomes a row in file order, which the listing must match index by
// index.
#define HOST_MENU_CLASS(name, type, vtable) {#name, type, vtable},
    const std::vector<MenuRow> table = {
#include "host/MenuClasses.def"
    };
#undef HOST_MENU_CLASS
    const std::span<const HostAddressListing::MenuClass> listing = HostAddressListing::kMenuClasses;
    // ASSERT stops the test on unequal sizes before the loop can index past the shorter side.
    ASSERT_EQ(table.size(), listing.size());
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ", " + listing[i].name);
        EXPECT_EQ(table[i].name, listing[i].name);
        EXPECT_EQ(table[i].type, listing[i].type);
        // The vtables are compared as hex text, so a failure shows both as addresses.
        EXPECT_EQ(Hex(table[i].vtable), Hex(listing[i].vtable));
    }
}

}  // namespace
