// String operators in the host's value update (host code at 0x58BEE0 with the
// host's bytes at every site): the host's own numbers through the same chains
// before and after the install, each site entered as the host enters it, and
// computed texts from menu files read through the host's reader.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "EvaluationState.h"
#include "NumberFormat.h"
#include "TileHooks.h"
#include "fakes/Heap.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "foundation/TileTestSupport.h"
#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "image/HostImage.h"
#include "model/TileValue.h"
#include "model/TileValueOperator.h"
#include "support/Files.h"

namespace {

namespace Sim = HostSim::Tiles;
namespace Hooks = ZEL::Tiles::Hooks;
using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::RunSite;
using Operator = Tile::Value::Operator;
using TileTest::At;

constexpr uint16_t kAppend = 2028, kPrepend = 2029, kCmp = 2030, kIncl = 2031, kToString = 2032, kLength = 2033;

uint32_t Word(const void* p) { return reinterpret_cast<uint32_t>(p); }
uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
}

class StringOperators : public TileTest::HostTreeTest {
protected:
    static void Install() {
        if (installed_) return;
        TileTest::InstallTileEngine();
        HostImage::RunStartRoutines();  // the extra names, after the host's
        installed_ = true;
    }
    Tile::Value* ValueOf(Tile* tile, uint32_t trait) { return tile->GetOrCreateValue(trait); }
    std::string Text(Tile* tile, uint32_t trait) { return Sim::TextOf(tile, trait); }
    float Number(Tile* tile, uint32_t trait) { return Sim::FloatOf(tile, trait); }
    // Reads a menu file under a new root, through the host's reader.
    Tile* Read(const std::string& xml) {
        constexpr const char* kFile = "StringOperatorsTest.xml";
        TestFiles::Write(kFile, xml);
        Tile* root = Make(nullptr, "root");
        Tile* first = root->ReadXML(kFile);
        DeleteFileA(kFile);
        return first;
    }
    static inline bool installed_ = false;
};

// --- the host's numbers, unpatched and patched ------------------------------

struct Step {
    enum Kind { Number, Reference, Open, Close, String } kind;
    uint16_t code;
    float number = 0.0f;
    const char* text = nullptr;
};
struct Chain {
    const char* name;
    float start;
    std::vector<Step> steps;
    float expected;  // the host's own number
};

// The start number is overwritten: a chain computes its value from 0.
const Chain kChains[] = {
    {"add", 2, {{Step::Number, TileOperator::Add, 3}}, 3},
    {"copy from a reference, then sub", 0,
     {{Step::Reference, TileOperator::Copy}, {Step::Number, TileOperator::Subtract, 1.5f}}, 2.5f},
    {"a group subtracted", 10,
     {{Step::Number, TileOperator::Copy, 10}, {Step::Open, 0}, {Step::Number, TileOperator::Copy, 4},
      {Step::Number, TileOperator::Add, 2}, {Step::Close, TileOperator::Subtract}},
     4},
    {"nested groups", 1,
     {{Step::Number, TileOperator::Copy, 1}, {Step::Open, 0}, {Step::Number, TileOperator::Copy, 5},
      {Step::Open, 0}, {Step::Reference, TileOperator::Copy}, {Step::Close, TileOperator::Subtract},
      {Step::Close, TileOperator::Add}},
     2},
    {"a group left open drops its number", 0,
     {{Step::Number, TileOperator::Copy, 7}, {Step::Open, 0}, {Step::Number, TileOperator::Add, 2}}, 7},
    {"codes the host lacks change nothing", 0,
     {{Step::Number, TileOperator::Copy, 3}, {Step::Number, 35, 9}, {Step::Number, 101, 9}}, 3},
};

// A source tile's user1 holds 4 for the references.
float RunChain(Tile* tile, Tile* source, const Chain& chain) {
    auto* value = tile->GetOrCreateValue(TileTrait::User0);
    value->SetFloat(chain.start);
    for (const Step& s : chain.steps) {
        switch (s.kind) {
            case Step::Number: value->AddFloatOperator(s.number, s.code); break;
            case Step::Reference: value->AddRefOperator(source, TileTrait::User0 + 1, s.code); break;
            case Step::Open: Sim::AddGroupMark(value, true, 0); break;
            case Step::Close: Sim::AddGroupMark(value, false, s.code); break;
            case Step::String: value->AddStringOperator(s.text, s.code, true); break;
        }
    }
    value->Update(true);
    return Sim::FloatOf(tile, TileTrait::User0);
}

TEST_F(StringOperators, TheHostsChainsGiveTheSameNumbersBeforeAndAfterTheInstall) {
    ASSERT_FALSE(installed_) << "this test runs first in its process";
    auto runAll = [&] {
        std::vector<float> numbers;
        for (const Chain& chain : kChains) {
            SCOPED_TRACE(chain.name);
            Tile* source = Make(nullptr, "source");
            Sim::SetValue(source, TileTrait::User0 + 1, 4.0f);
            Tile* tile = Make(nullptr, "tile");
            numbers.push_back(RunChain(tile, source, chain));
            EXPECT_EQ(numbers.back(), chain.expected);
        }
        return numbers;
    };
    const std::vector<float> before = runAll();

    // Unpatched, the string codes are inert: the host reads a code with its
    // string flag and takes a text operand's pointer for its number.
    for (uint16_t code : {kAppend, kPrepend, kCmp, kIncl, kToString, kLength, TileOperator::Copy}) {
        Tile* tile = Make(nullptr, "text");
        Sim::SetValue(tile, TileTrait::User0, "abc");
        tile->GetOrCreateValue(TileTrait::User0)->AddStringOperator("%d", code, true);
        EXPECT_EQ(Text(tile, TileTrait::User0), "abc") << code;
        EXPECT_EQ(At<uint8_t>(Sim::FindValue(tile, TileTrait::User0), 0x1A), 0) << code;
    }

    Install();
    EXPECT_EQ(runAll(), before);
}

// --- the sites, entered as the host enters them -----------------------------

// The host's frame of the value update: dwords from ESP.
struct Frame {
    std::vector<uint32_t> words = std::vector<uint32_t>(0x60 / 4, 0);
    uint32_t& at(size_t offset) { return words[offset / 4]; }
};

Exit Enter(uint32_t site, Frame frame, HostSim::Harness::Registers regs, std::vector<double> x87,
           std::vector<uint32_t> stops) {
    Entry entry;
    entry.regs = regs;
    entry.stack = frame.words;
    entry.x87 = std::move(x87);
    return RunSite(site, entry, stops, 24);
}

// Scratch space of the image for the host's original bytes, clear of the
// simulator's fixed jumps into its C++ at 0x9E0000, which host code calls.
constexpr uint32_t kScratch = 0x9E1000;

// Lays the host's original bytes in scratch space and runs them the same way.
Exit EnterOriginal(const std::vector<uint8_t>& bytes, Frame frame, HostSim::Harness::Registers regs,
                   std::vector<double> x87) {
    ScratchCode::Lay(kScratch, bytes);
    return Enter(kScratch, std::move(frame), regs, std::move(x87), {kScratch + static_cast<uint32_t>(bytes.size())});
}

TEST_F(StringOperators, TheOperatorCodeIsReadAs16BitsAndATextOperandAsZero) {
    Install();
    const std::vector<uint8_t> original = {0x8B, 0x6A, 0x0C, 0xD9, 0x42, 0x08, 0x33, 0xFF};
    struct Case {
        const char* name;
        uint8_t isString;
        uint32_t operand;
        double loaded;       // what the program loads
        bool asTheOriginal;  // the host's own bytes give the same
    } cases[] = {
        {"a number", 0, Bits(2.5f), 2.5, true},
        {"a text", 1, 0x00D0C0B0, 0.0, false},  // never the pointer's bits
        {"a text that reads as NaN", 1, 0xFFC00001, 0.0, false},
        {"a text flag of another value", 0x80, Bits(2.5f), 0.0, false},
        {"a negative number", 0, Bits(-7.25f), -7.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Operator node{};
        node.operand = reinterpret_cast<void*>(c.operand);
        node.opcode = kAppend;
        node.isString = c.isString;
        node.pad = 0;
        const HostSim::Harness::Registers regs{.edx = Word(&node), .ebp = 0x5555, .edi = 0x7777};
        Exit out = Enter(0x58BFBC, {}, regs, {1.0}, {0x58BFC4});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.regs.ebp, kAppend) << "the string flag is not in the code";
        EXPECT_EQ(out.regs.edi, 0u);
        EXPECT_EQ(out.x87, (std::vector<double>{c.loaded, 1.0})) << "one value pushed";
        EXPECT_EQ(out.EspDelta(), 0);
        Exit host = EnterOriginal(original, {}, regs, {1.0});
        ASSERT_TRUE(host.caught) << host.Describe();
        EXPECT_EQ(host.x87.size(), out.x87.size());
        EXPECT_EQ(host.regs.ebp == out.regs.ebp && host.x87 == out.x87, c.asTheOriginal);
        // Every other register and the flags as the host's own instructions leave them.
        host.regs.ebp = out.regs.ebp;
        EXPECT_EQ(std::memcmp(&out.regs, &host.regs, sizeof out.regs), 0) << out.Describe() << host.Describe();
        EXPECT_EQ(out.eflags & HostSim::Harness::kArithmeticFlags, host.eflags & HostSim::Harness::kArithmeticFlags);
        EXPECT_EQ(out.stack, host.stack);
    }
}

// One evaluation walked site by site: start, a group's start and end, an
// operator skipped or left to the host, a number stored or kept, the end.
TEST_F(StringOperators, AnEvaluationSiteBySiteKeepsTheHostsRegistersAndX87Depth) {
    Install();
    Tile* tile = Make(nullptr, "t", TileType::Text);
    Tile::Value* value = ValueOf(tile, TileTrait::String);
    value->SetString("old");
    Operator* op = value->AddStringOperator("x", kAppend, true);  // evaluated once here: "oldx"
    ASSERT_NE(op, nullptr);
    tile->changeFlags = 0;
    Frame frame;
    frame.at(0x50) = Word(value);
    frame.at(0x44) = Word(value);
    frame.at(0x28) = Word(op);
    frame.at(0x1C) = Bits(0.0f);
    const uint32_t result = Word(&value->number);

    // The evaluation's start: the state is made and the displaced loads give the first operator.
    Exit start = Enter(0x58BF92, frame, {.ebx = result, .esi = Word(value)}, {}, {0x58BF98});
    ASSERT_TRUE(start.caught) << start.Describe();
    EXPECT_EQ(start.regs.eax, Word(op));
    ASSERT_NE(Hooks::Evaluation().stack, nullptr);
    EXPECT_EQ(Hooks::Evaluation().resultSlot, &value->number);

    // A group's start: the text is saved and emptied; the displaced code pushes EBX and pops two.
    Exit push = Enter(0x58C04C, frame, {.ebx = result}, {1.0, 2.0}, {0x58C055});
    ASSERT_TRUE(push.caught) << push.Describe();
    EXPECT_TRUE(push.x87.empty());
    EXPECT_EQ(push.EspDelta(), -4);
    EXPECT_EQ(push.stack[0], result);
    EXPECT_EQ(push.regs.ecx, push.esp + 0x38);
    EXPECT_EQ(Text(tile, TileTrait::String), "<none>");
    value->text.Set("inner", 0);

    // A group's end: the group's text becomes the pending operand, the saved one comes back.
    Exit pop = Enter(0x58C01A, frame, {.edx = Word(op)}, {1.0, 2.0}, {0x58C025});
    ASSERT_TRUE(pop.caught) << pop.Describe();
    EXPECT_TRUE(pop.x87.empty());
    EXPECT_EQ(pop.regs.ebp, Word(op->operand)) << "the word at EDX+8";
    EXPECT_EQ(pop.regs.edx, frame.at(0x38));
    EXPECT_EQ(Text(tile, TileTrait::String), "oldx") << "the text as saved";
    ASSERT_NE(Hooks::Evaluation().pendingOperand, nullptr);

    // An operator applied: append takes the pending operand once and skips the host, dropping two values.
    frame.at(0x14) = kAppend;
    Exit skipped = Enter(0x58C33E, frame, {}, {1.0, 2.0, 3.0}, {0x58C82B, 0x58C411});
    ASSERT_TRUE(skipped.caught) << skipped.Describe();
    EXPECT_EQ(skipped.where, 0x58C82Bu);
    EXPECT_EQ(skipped.x87, (std::vector<double>{3.0}));
    EXPECT_EQ(Text(tile, TileTrait::String), "oldxinner");
    EXPECT_EQ(Hooks::Evaluation().pendingOperand, nullptr);
    // add is the host's: both values stay for it.
    frame.at(0x14) = TileOperator::Add;
    Exit host = Enter(0x58C33E, frame, {}, {1.0, 2.0}, {0x58C82B, 0x58C411});
    EXPECT_EQ(host.where, 0x58C411u);
    EXPECT_EQ(host.x87, (std::vector<double>{1.0, 2.0}));

    // An operator's number stored (the arithmetic ones' and the others'): a number that differs from the one at ESP+1Ch is stored and
    // clears the text; an equal one is dropped. Both values are taken.
    for (uint32_t site : {0x58C798u, 0x58C7BAu}) {
        SCOPED_TRACE(::testing::Message() << std::hex << site);
        value->number = 1.0f;
        value->text.Set("kept", 0);
        frame.at(0x1C) = Bits(6.0f);
        Exit kept = Enter(site, frame, {.ebx = result}, {6.0, 9.0}, {0x58C82B});
        ASSERT_TRUE(kept.caught) << kept.Describe();
        EXPECT_TRUE(kept.x87.empty());
        EXPECT_EQ(value->number, 1.0f);
        EXPECT_EQ(Text(tile, TileTrait::String), "kept");
        Exit stored = Enter(site, frame, {.ebx = result}, {5.0, 9.0}, {0x58C82B});
        EXPECT_TRUE(stored.x87.empty());
        EXPECT_EQ(value->number, 9.0f);
        EXPECT_EQ(Text(tile, TileTrait::String), "<none>");
    }

    // The evaluation's end: a text differing from the start sets the text tile's bit 0x02; the state goes.
    value->text.Set("new", 0);
    Exit end = Enter(0x58C85F, frame, {}, {}, {0x58C898});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(tile->changeFlags, 0x02u);
    EXPECT_EQ(Hooks::Evaluation().stack, nullptr);
    EXPECT_EQ(Hooks::Evaluation().resultSlot, nullptr);
    EXPECT_EQ(At<uint8_t>(value, 0x1A), 0);
}

// Site 16 skips its handler for the operators it would leave untouched (the
// host's own, with no group text pending and a number already the result) and
// for 0, 35 and 101 always; every other case still reaches it. Both ways, the
// host goes on with its flags, registers and x87 values as it entered.
TEST_F(StringOperators, SiteSixteenHandsTheHostItsOwnOperatorsWithNothingToDo) {
    Install();
    Tile* tile = Make(nullptr, "t", TileType::Text);
    Tile::Value* value = ValueOf(tile, TileTrait::String);
    value->SetString("old");
    Operator* op = value->AddStringOperator("x", kAppend, true);
    ASSERT_NE(op, nullptr);
    Frame frame;
    frame.at(0x50) = Word(value);
    frame.at(0x44) = Word(value);
    frame.at(0x28) = Word(op);
    frame.at(0x1C) = Bits(0.0f);
    Exit start = Enter(0x58BF92, frame, {.ebx = Word(&value->number), .esi = Word(value)}, {}, {0x58BF98});
    ASSERT_TRUE(start.caught) << start.Describe();
    using Kind = Hooks::ResultKind;
    struct Case {
        uint32_t opcode;
        Kind kind;
        bool pending;
        Kind kindAfter;
        bool pendingAfter;
        uint32_t goesOn;
    } cases[] = {
        {TileOperator::Add, Kind::Number, false, Kind::Number, false, 0x58C411},  // skipped
        {TileOperator::Subtract, Kind::Number, false, Kind::Number, false, 0x58C411},
        {2027, Kind::Number, false, Kind::Number, false, 0x58C411},
        {TileOperator::Add, Kind::None, false, Kind::Number, false, 0x58C411},
        {TileOperator::Add, Kind::String, false, Kind::Number, false, 0x58C411},
        {TileOperator::Add, Kind::Number, true, Kind::Number, false, 0x58C411},  // the text dropped
        {0, Kind::String, true, Kind::String, true, 0x58C411},                  // the host's alone
        {35, Kind::None, true, Kind::None, true, 0x58C411},
        {101, Kind::String, false, Kind::String, false, 0x58C411},
        {TileOperator::Copy, Kind::Number, false, Kind::String, false, 0x58C82B},  // a text source
        {kLength, Kind::Number, false, Kind::Number, false, 0x58C82B},
        {0x10000 | TileOperator::Add, Kind::Number, false, Kind::Number, false, 0x58C82B},  // above 2027
    };
    const uint32_t flags = 0x202 | HostSim::Harness::kCF | HostSim::Harness::kZF | HostSim::Harness::kSF |
                           HostSim::Harness::kOF | HostSim::Harness::kPF;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.opcode << " kind " << int(c.kind) << " pending " << c.pending);
        Hooks::EvaluationState& state = Hooks::Evaluation();
        state.resultKind = c.kind;
        if (c.pending && !state.pendingOperand) state.pendingOperand = Hooks::NewString("p");
        if (!c.pending && state.pendingOperand) {
            Hooks::FreeString(state.pendingOperand);
            state.pendingOperand = nullptr;
        }
        frame.at(0x14) = c.opcode;
        Entry entry;
        entry.regs = {.eax = 0xA0A0, .ecx = 0xC0C0, .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xE0E0, .esi = 0x5151,
                      .edi = 0xD1D1};
        entry.eflags = flags;
        entry.stack = frame.words;
        entry.x87 = {1.0, 2.0, 3.0};
        Exit out = RunSite(0x58C33E, entry, {0x58C82B, 0x58C411}, 24);
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_EQ(out.where, c.goesOn);
        EXPECT_EQ(state.resultKind, c.kindAfter);
        EXPECT_EQ(state.pendingOperand != nullptr, c.pendingAfter);
        EXPECT_EQ(std::memcmp(&out.regs, &entry.regs, sizeof out.regs), 0) << out.Describe();
        EXPECT_EQ(out.eflags & HostSim::Harness::kArithmeticFlags, flags & HostSim::Harness::kArithmeticFlags);
        EXPECT_EQ(out.EspDelta(), 0);
        EXPECT_EQ(out.x87, c.goesOn == 0x58C411 ? entry.x87 : std::vector<double>{3.0});
    }
    Exit end = Enter(0x58C85F, frame, {}, {}, {0x58C898});
    ASSERT_TRUE(end.caught) << end.Describe();
    if (Hooks::Evaluation().pendingOperand) {
        Hooks::FreeString(Hooks::Evaluation().pendingOperand);
        Hooks::Evaluation().pendingOperand = nullptr;
    }
}

// A value without operators never makes the state, so its end drains nothing;
// a group's end with nothing saved restores nothing.
TEST_F(StringOperators, AValueWithoutOperatorsPassesStartAndEndUntouched) {
    Install();
    Tile* tile = Make(nullptr, "t", TileType::Text);
    Tile::Value* value = ValueOf(tile, TileTrait::String);
    value->SetString("same");
    Frame frame;
    frame.at(0x50) = Word(value);
    frame.at(0x34) = 0xBAD0BAD0;  // a list the start never captured: never read
    frame.at(0x38) = 0xBAD0BAD4;
    Exit start = Enter(0x58BF92, frame, {.ebx = Word(&value->number), .esi = Word(value)}, {}, {0x58BF98});
    ASSERT_TRUE(start.caught) << start.Describe();
    EXPECT_EQ(Hooks::Evaluation().stack, nullptr);
    Exit pop = Enter(0x58C01A, frame, {.edx = Word(value->operators)}, {1.0, 2.0}, {0x58C025});
    ASSERT_TRUE(pop.caught) << pop.Describe();
    Exit end = Enter(0x58C85F, frame, {}, {}, {0x58C898});
    ASSERT_TRUE(end.caught) << end.Describe();
    EXPECT_EQ(Text(tile, TileTrait::String), "same");
    EXPECT_EQ(tile->changeFlags, 0u);
}

// The host's release (five stores, push eax, the cdecl call of Heap::Free) laid
// in scratch space beside the row: at the continuation the freed word stays
// pushed, as the host's own call leaves it, and the registers the host keeps agree.
TEST_F(StringOperators, AFreedNodeTakesItsTextOperandWithItAndLeavesTheStackAsTheHost) {
    Install();
    // The call's rel32 as it reads from where EnterOriginal lays the bytes.
    const uint32_t free = Host::Heap::Free.address - (kScratch + 20);
    auto b = [free](int i) { return static_cast<uint8_t>(free >> (8 * i)); };
    const std::vector<uint8_t> original = {0x89, 0x38, 0x89, 0x78, 0x04, 0x89, 0x78, 0x08, 0x89, 0x78, 0x10,
                                           0x89, 0x78, 0x14, 0x50, 0xE8, b(0), b(1), b(2), b(3)};
    auto node = [](bool isString) {
        auto* made = static_cast<Operator*>(HostSim::Heap::Allocate(sizeof(Operator)));
        std::memset(made, 0x11, sizeof(Operator));
        made->operand = isString ? HostSim::Heap::Allocate(4) : reinterpret_cast<void*>(Bits(3.0f));
        made->isString = isString;
        return made;
    };
    for (bool isString : {true, false}) {
        SCOPED_TRACE(isString);
        const HostSim::Harness::Registers regs{.ebx = 0xB0B0, .ebp = 0xE0E0, .esi = 0x5151, .edi = 0};
        Frame frame;
        frame.at(0) = 0xCAFE;
        Operator* hostNode = node(false);
        Exit host = EnterOriginal(original, frame, {.eax = Word(hostNode), .ebx = regs.ebx, .ebp = regs.ebp,
                                                    .esi = regs.esi, .edi = regs.edi}, {});
        ASSERT_TRUE(host.caught) << host.Describe();

        Operator* ours = node(isString);
        void* operand = ours->operand;
        const size_t live = HostSim::Heap::LiveBlocks();
        Exit out = Enter(0x589C27, frame, {.eax = Word(ours), .ebx = regs.ebx, .ebp = regs.ebp, .esi = regs.esi,
                                           .edi = regs.edi}, {}, {0x589C3B});
        ASSERT_TRUE(out.caught) << out.Describe();
        EXPECT_FALSE(HostSim::Heap::IsLive(ours));
        if (isString) {
            EXPECT_FALSE(HostSim::Heap::IsLive(operand));
        }
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), live - (isString ? 2 : 1));
        EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());

        EXPECT_EQ(out.EspDelta(), host.EspDelta());
        EXPECT_EQ(out.EspDelta(), -4) << "the argument stays pushed";
        EXPECT_EQ(out.stack[0], Word(ours)) << "the freed node's word";
        EXPECT_EQ(host.stack[0], Word(hostNode));
        EXPECT_EQ(out.stack[1], host.stack[1]);
        EXPECT_EQ(out.regs.ebx, host.regs.ebx);
        EXPECT_EQ(out.regs.ebp, host.regs.ebp);
        EXPECT_EQ(out.regs.esi, host.regs.esi);
        EXPECT_EQ(out.regs.edi, host.regs.edi);
    }
}

// --- tostring's formats ------------------------------------------------------

TEST(NumberFormat, OnlyOneNumericConversionIsAccepted) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* format;
        bool integer;
        double number;
        std::string expected;
    } cases[] = {
        {"%d", true, -2.7, "-2"},
        {"%05x", true, 255, "000ff"},
        {"%.2f", false, 3.14159, "3.14"},
        {"%D", true, 42, "42"},
        {"%X", true, 3054, "BEE"},
        {"%#x", true, 255, "0xff"},
        {"%+d", true, 5, "+5"},
        {"% d", true, 5, " 5"},
        {"%-4d|", true, 5, ""},  // text after the conversion
        {"%-4d", true, 5, "5   "},
        {"%.3d", true, 7, "007"},
        {"%lld", true, 1e12, "1000000000000"},  // the whole 64-bit value
        {"%hd", true, 70000, "70000"},           // the modifier is the program's own
        {"%I64x", true, -1, "ffffffffffffffff"},
        {"%10.1F", false, -2.25, "      -2.2"},
        {"%s", true, 1, ""},
        {"%n%d", true, 1, ""},
        {"%*d", true, 1, ""},
        {"%d%d", true, 1, ""},
        {"%%d", true, 1, ""},
        {"d", true, 1, ""},
        {"%", true, 1, ""},
        {"%.0f", false, 2.5, "2"},
        {"%d", true, kNaN, "0"},
        {"%d", true, 1e30, "9223372036854775807"},
        {"%d", true, -kInf, "-9223372036854775808"},
        {"%f", false, kNaN, "nan"},
        {"%F", false, -kInf, "-INF"},
        {"%5f", false, kInf, "  inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        char buffer[Hooks::kFormatBufferSize];
        std::memset(buffer, 'Q', sizeof buffer);
        const int n = c.integer ? Hooks::FormatNumber(buffer, c.format, Hooks::TruncateToInt64(c.number))
                                : Hooks::FormatNumber(buffer, c.format, c.number);
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(n, static_cast<int>(c.expected.size()));
    }
    // Cut to 1023 characters and terminated.
    char buffer[Hooks::kFormatBufferSize];
    std::memset(buffer, 'Q', sizeof buffer);
    EXPECT_EQ(Hooks::FormatNumber(buffer, "%-5000d", 1LL), 1023);
    EXPECT_EQ(buffer[0], '1');
    EXPECT_EQ(buffer[1022], ' ');
    EXPECT_EQ(buffer[1023], 0);
    EXPECT_EQ(Hooks::FormatNumber(buffer, "%.2000f", 1.0), 1023);
    EXPECT_EQ(std::strlen(buffer), 1023u);
    // Fields wider than the buffer: the cut keeps the text's first 1023 characters,
    // however the width and the precision share them.
    const struct {
        const char* format;
        long long number;
        std::string expected;
    } wide[] = {
        {"%2020D", INT64_MIN, std::string(1023, ' ')},
        {"%1025d", 12345, std::string(1020, ' ') + "123"},
        {"%-1025d", -12345, "-12345" + std::string(1017, ' ')},
        {"%2000.1500x", 255, std::string(500, ' ') + std::string(523, '0')},
        {"%01030d", -7, "-" + std::string(1022, '0')},
    };
    for (const auto& c : wide) {
        EXPECT_EQ(Hooks::FormatNumber(buffer, c.format, c.number), 1023) << c.format;
        EXPECT_EQ(std::string(buffer), c.expected) << c.format;
    }
    EXPECT_EQ(Hooks::FormatNumber(buffer, "%1030.1f", 2.5), 1023);
    EXPECT_EQ(std::string(buffer), std::string(1023, ' '));  // "2.5" would begin at 1027
    EXPECT_EQ(Hooks::FormatNumber(buffer, "%.1100f", 0.5), 1023);
    EXPECT_EQ(std::string(buffer), "0.5" + std::string(1020, '0'));
}

TEST(NumberFormat, TheConversionIsTheLastCharacterOfAPercentFormat) {
    const std::pair<const char*, char> cases[] = {{"%d", 'd'}, {"%5.2F", 'F'}, {"%s", 0}, {"d", 0},
                                                  {"", 0},     {nullptr, 0},  {"%x%s%X", 'X'}};
    for (const auto& [format, conversion] : cases)
        EXPECT_EQ(Hooks::GetFormatConversion(format), conversion) << (format ? format : "null");
}

// --- computed texts from menu files ------------------------------------------

struct FileCase {
    const char* name;
    const char* traits;  // inside <rect name="r">..</rect>; user0 = "Iron Sword", user1 = 3.14159
    uint32_t trait;
    std::string text;  // "<none>" for a number
    float number;
    uint8_t placeholder;
};

const FileCase kFileCases[] = {
    {"copy a text, append a constant", "<user2><copy src=\"me()\" trait=\"user0\"/><append>!</append></user2>",
     TileTrait::User0 + 2, "Iron Sword!", 0, 0},
    {"prepend", "<user2><copy src=\"me()\" trait=\"user0\"/><prepend>An</prepend></user2>", TileTrait::User0 + 2,
     "AnIron Sword", 0, 0},
    {"cmp ignores case", "<user5>abc</user5><user2><copy src=\"me()\" trait=\"user5\"/><cmp>ABC</cmp></user2>",
     TileTrait::User0 + 2, "<none>", 2, 0},
    {"cmp of two empty texts", "<user2><copy src=\"me()\" trait=\"user7\"/><cmp></cmp></user2>",
     TileTrait::User0 + 2, "<none>", 2, 0},
    {"cmp of an empty and a text", "<user2><copy src=\"me()\" trait=\"user7\"/><cmp>a</cmp></user2>",
     TileTrait::User0 + 2, "<none>", 1, 0},
    {"incl", "<user2><copy src=\"me()\" trait=\"user0\"/><incl>sword</incl></user2>", TileTrait::User0 + 2,
     "<none>", 2, 0},
    {"incl of an empty operand", "<user2><copy src=\"me()\" trait=\"user0\"/><incl></incl></user2>",
     TileTrait::User0 + 2, "<none>", 1, 0},
    {"length of an empty operand", "<user2><length></length></user2>", TileTrait::User0 + 2, "<none>", -1, 0},
    {"length", "<user2><length>abc</length></user2>", TileTrait::User0 + 2, "<none>", 3, 0},
    {"tostring %.2f", "<user2><copy src=\"me()\" trait=\"user1\"/><tostring>%.2f</tostring></user2>",
     TileTrait::User0 + 2, "3.14", 0, 0},
    {"tostring %d", "<user2><copy>-2.7</copy><tostring>%d</tostring></user2>", TileTrait::User0 + 2, "-2", 0, 0},
    {"tostring %05x", "<user2><copy>255</copy><tostring>%05x</tostring></user2>", TileTrait::User0 + 2, "000ff", 0, 0},
    {"tostring %s gives the empty text", "<user2><copy>1</copy><tostring>%s</tostring></user2>", TileTrait::User0 + 2, " ", 0,
     1},
    {"tostring with a number leaves the value", "<user2><copy>7</copy><tostring>5</tostring></user2>", TileTrait::User0 + 2,
     "<none>", 7, 0},
    {"a group's text feeds the next operator once",
     "<user5>B</user5><user2><copy src=\"me()\" trait=\"user0\"/><append><copy src=\"me()\" trait=\"user5\"/>"
     "<append>zz</append></append><append>!!</append></user2>",
     TileTrait::User0 + 2, "Iron SwordBzz!!", 0, 0},
    {"append a number appends nothing", "<user2><copy src=\"me()\" trait=\"user0\"/><append>5</append></user2>",
     TileTrait::User0 + 2, "Iron Sword", 0, 0},
    {"an empty text result is the placeholder", "<user2><prepend></prepend></user2>", TileTrait::User0 + 2, " ", 0,
     1},
    {"a text operand is 0 for a number", "<user2><copy>4</copy><add>abc</add></user2>", TileTrait::User0 + 2, "<none>", 4, 0},
    {"numbers as before", "<user2><copy>4</copy><add>3</add><sub><copy src=\"me()\" trait=\"user1\"/><add>1</add></sub></user2>",
     TileTrait::User0 + 2, "<none>", 4 + 3 - (3.14159f + 1), 0},
};

TEST_F(StringOperators, MenuFilesComputeTexts) {
    Install();
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.name);
        Tile* r = Read(std::string("<rect name=\"r\"><user0>Iron Sword</user0><user1>3.14159</user1>") + c.traits +
                       "</rect>");
        ASSERT_NE(r, nullptr);
        const void* value = Sim::FindValue(r, c.trait);
        ASSERT_NE(value, nullptr);
        if (std::string(c.text) == "<none>") {
            EXPECT_EQ(At<uint8_t>(value, 0x1A), 1) << "a number";
            EXPECT_FLOAT_EQ(Number(r, c.trait), c.number);
        } else {
            EXPECT_EQ(Text(r, c.trait), c.text);
            EXPECT_EQ(At<uint8_t>(value, 0x1A), 0) << "a text";
        }
        EXPECT_EQ(At<uint8_t>(value, 0x1B), c.placeholder);
        EXPECT_EQ(Hooks::Evaluation().stack, nullptr);
        EXPECT_EQ(Hooks::Evaluation().pendingOperand, nullptr);
    }
}

// A text tile's string set to the text it had does not mark the tile; another does.
TEST_F(StringOperators, ATextTileIsMarkedOnlyWhenItsStringChanges) {
    Install();
    Tile* t = Read("<text name=\"t\"><user0>Hi</user0><string><copy src=\"me()\" trait=\"user0\"/></string></text>");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Text(t, TileTrait::String), "Hi");
    struct Case {
        const char* text;
        uint32_t flags;
    } cases[] = {{"Hi", 0}, {"Ho", 0x02}};
    for (const Case& c : cases) {
        t->changeFlags = 0;
        Sim::SetValue(t, TileTrait::User0, c.text);  // the reader of user0 is evaluated again
        EXPECT_EQ(Text(t, TileTrait::String), c.text);
        EXPECT_EQ(t->changeFlags, c.flags) << c.text;
    }
    Tile* image = Read("<image name=\"i\"><user0>a.dds</user0><filename><copy src=\"me()\" trait=\"user0\"/>"
                       "<append>.bak</append></filename></image>");
    ASSERT_NE(image, nullptr);
    image->changeFlags = 0;
    Sim::SetValue(image, TileTrait::User0, "b.dds");
    EXPECT_EQ(Text(image, TileTrait::FileName), "b.dds.bak");
    EXPECT_EQ(image->changeFlags, 0x20u);
}

// The host heap refusing a block the string operators need, one at a time, in an
// evaluation with a group: the string operators leave that value to the host, so
// its text stays as it was, nothing of theirs stays behind, and the next evaluation
// computes the text again.
TEST_F(StringOperators, ARefusingHeapLeavesTheTextAsItWasAndNothingBehind) {
    Install();
    Tile* r = Read("<rect name=\"r\"><user0>Iron Sword</user0><user5>B</user5><user2><copy src=\"me()\" "
                   "trait=\"user0\"/><append><copy src=\"me()\" trait=\"user5\"/><append>zz</append></append></user2>"
                   "</rect>");
    ASSERT_NE(r, nullptr);
    const uint32_t user2 = TileTrait::User0 + 2;
    ASSERT_EQ(Text(r, user2), "Iron SwordBzz");
    // Sizes: the stack 16 bytes, a string record 8, a list node 12; the texts here are never so long.
    struct Case {
        const char* name;
        uint32_t size;
        int nth;
    } cases[] = {
        {"the stack", 16, 1},         {"the saved copy", 8, 1}, {"the working text", 8, 2},
        {"a group's saved text", 8, 3}, {"a group's node", 12, 1}, {"a group's result", 8, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t live = HostSim::Heap::LiveBlocks();
        HostSim::Heap::FailAllocationOfSize(c.size, c.nth);
        Sim::SetValue(r, TileTrait::User0, "Steel");  // user2 reads it: evaluated again
        HostSim::Heap::FailAllocationOfSize(c.size, 0);
        EXPECT_EQ(Text(r, user2), "Iron SwordBzz") << "the text as before";
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), live);
        EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
        EXPECT_EQ(Hooks::Evaluation().stack, nullptr);
        EXPECT_EQ(Hooks::Evaluation().savedCopy, nullptr);
        EXPECT_EQ(Hooks::Evaluation().workingText, nullptr);
        EXPECT_EQ(Hooks::Evaluation().pendingOperand, nullptr);
        EXPECT_EQ(Hooks::Evaluation().groupList, nullptr);
        Sim::SetValue(r, TileTrait::User0, "Iron Sword");
        EXPECT_EQ(Text(r, user2), "Iron SwordBzz") << "computed again";
    }
}

}  // namespace
