// Elements, arrays and string maps against the simulator's array interface, with
// the host heap checked: every text the program copies or is handed back is
// freed exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arrays/Arrays.h"
#include "commands/CommandArgs.h"
#include "console/ScriptConsole.h"
#include "extender/ArrayVar.h"
#include "fakes/Console.h"
#include "fakes/Heap.h"
#include "model/TESForm.h"
#include "support/ConsoleCommands.h"
#include "support/ExtenderMap.h"
#include "support/HeapCheckedTest.h"

namespace {

namespace Sim = HostSim::ArrayVar;
using PluginCore::Arrays::CreateArray;
using PluginCore::Arrays::CreateStringMap;
using PluginCore::Arrays::GetNumber;
using PluginCore::Arrays::GetString;

// Sim::Reset runs after the base's SetUp and before the base's TearDown, so each test starts with
// no recorded calls or arrays.
class Arrays : public HeapCheckedTest {
protected:
    void SetUp() override {
        HeapCheckedTest::SetUp();
        Sim::Reset();
    }
    void TearDown() override {
        Sim::Reset();
        HeapCheckedTest::TearDown();
    }
    // Gets the id as a script would see it: AssignCommandResult writes it into a double, which is
    // then truncated.
    static uint32_t IdOf(OBSEArray* array) {
        double id = 0;
        Interface()->AssignCommandResult(array, &id);
        return static_cast<uint32_t>(id);
    }
    static OBSE::ArrayVarInterface* Interface() {
        return static_cast<OBSE::ArrayVarInterface*>(g_interfaceMap->arrayVar);
    }
    // Its map supplies the array interface; a test removes the interface by clearing map.arrayVar.
    ExtenderMap extender_;
    // The form id 0x00000A01 is what arrays print as #00000A01.
    TESForm form_{nullptr, 0x13, {}, 0, 0x00000A01};
};

TEST_F(Arrays, AStringElementOwnsItsTextAndCopiesCopyIt) {
    // The live count is relative, so blocks the fixture already holds do not count; each string
    // element holds one block.
    const size_t live = HostSim::Heap::LiveBlocks();
    {
        ArrayElement text("sword");
        ASSERT_EQ(text.type, ArrayElementType::String);
        ArrayElement copy(text);
        EXPECT_NE(copy.value.text, text.value.text);
        EXPECT_STREQ(copy.value.text, "sword");
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), live + 2);

        char* kept = text.value.text;
        ArrayElement& self = text;
        // Done through a reference so it is a real self-assignment; the element must not free its
        // text before copying it.
        text = self;  // self-assignment keeps the text
        EXPECT_EQ(text.value.text, kept);
        EXPECT_TRUE(HostSim::Heap::IsLive(kept));

        copy = ArrayElement(2.5);  // a number over a string frees the old text
        EXPECT_EQ(copy.type, ArrayElementType::Number);
        // The copy's text is freed and the original's text remains, leaving one extra block.
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), live + 1);

        // The move hands over the pointer without allocating, and leaves the source Invalid with
        // nothing to free.
        ArrayElement moved(std::move(text));
        EXPECT_EQ(text.type, ArrayElementType::Invalid);
        EXPECT_EQ(moved.value.text, kept);
        moved.Reset();
        EXPECT_FALSE(HostSim::Heap::IsLive(kept));
        EXPECT_EQ(moved.type, ArrayElementType::Invalid);
        EXPECT_EQ(moved.value.number, 0.0);
    }
    // With every element destroyed the count returns to its start, so each text was freed exactly
    // once.
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), live);
}

TEST_F(Arrays, ArraysAreCopiedByTheExtender) {
    OBSEArray* empty = CreateArray({}, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Sim::Calls().back(), "CreateArray(null, 0)");  // no elements: a null pointer
    EXPECT_EQ(Sim::Describe(IdOf(empty)), "[]");

    ArrayElementVector elements{ArrayElement(5.0), ArrayElement("text"), ArrayElement(&form_), ArrayElement::Array(1)};
    OBSEArray* array = CreateArray(elements, nullptr);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(Sim::Calls()[Sim::Calls().size() - 1], "CreateArray(elements, 4)");
    // ArrayElement::Array(1) names id 1, the empty array made first after Reset, printed inline as
    // "array 1 []".
    EXPECT_EQ(Sim::Describe(IdOf(array)), "[0: 5, 1: \"text\", 2: #00000A01, 3: array 1 []]");  // the inner array printed whole
    EXPECT_STREQ(elements[1].value.text, "text");  // still the caller's
    // A script hands an array back by its id: looked up, it is the same array.
    EXPECT_EQ(Interface()->LookupArrayByID(IdOf(array)), array);
    EXPECT_EQ(Interface()->GetArraySize(array), 4u);
    EXPECT_EQ(Interface()->LookupArrayByID(99), nullptr);

    // The next creation returns null, and CreateArray passes that null back.
    Sim::FailNextCreations(1);
    EXPECT_EQ(CreateArray(elements, nullptr), nullptr);
}

TEST_F(Arrays, StringMapsAreSetKeyByKeyInKeyOrder) {
    ArrayElementMap map;
    map["b"] = ArrayElement("second");
    map["a"] = ArrayElement(1.0);
    map["c"];  // a new key holds an invalid element
    EXPECT_EQ(map["c"].type, ArrayElementType::Invalid);
    OBSEArray* made = CreateStringMap(map, nullptr);
    ASSERT_NE(made, nullptr);
    // The map orders by key, so the sets go a, b, c although keys were added b, a, c; the map is
    // created empty and given id #1.
    EXPECT_EQ(Sim::Calls(), (std::vector<std::string>{"CreateStringMap(0)", "SetElement(#1, \"a\", 1)",
                                                       "SetElement(#1, \"b\", \"second\")",
                                                       "SetElement(#1, \"c\", (invalid))"}));
    EXPECT_EQ(Sim::Describe(IdOf(made)), "{\"a\": 1, \"b\": \"second\", \"c\": (invalid)}");
}

TEST_F(Arrays, AMapThatCouldNotBeMadeStillGetsItsSetsAndLeaksNoKey) {
    ArrayElementMap map;
    map["a"] = ArrayElement("x");
    map["b"] = ArrayElement(2.0);
    Sim::FailNextCreations(1);
    EXPECT_EQ(CreateStringMap(map, nullptr), nullptr);
    // Even after a failed creation each key is still set against null, so every key text copied
    // for a set must still be freed.
    EXPECT_EQ(Sim::Calls(), (std::vector<std::string>{"CreateStringMap(0)", "SetElement(null, \"a\", \"x\")",
                                                       "SetElement(null, \"b\", 2)"}));
    // The fixture's heap check: the key texts were freed after each set.
}

TEST_F(Arrays, ElementsReadBackByKey) {
    ArrayElementMap map;
    map["number"] = ArrayElement(7.5);
    map["text"] = ArrayElement("hello");
    map["form"] = ArrayElement(&form_);
    map["array"] = ArrayElement::Array(3);
    OBSEArray* made = CreateStringMap(map, nullptr);
    ASSERT_NE(made, nullptr);
    // Taken after the map is made; in each round the key element holds one block, so live + 1
    // shows the returned text was freed.
    const size_t live = HostSim::Heap::LiveBlocks();
    struct Case {
        const char* key;
        double number;
        const char* text;
    } cases[] = {{"number", 7.5, ""}, {"text", 0.0, "hello"}, {"form", 0.0, ""}, {"array", 0.0, ""}, {"missing", 0.0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ArrayElement key(c.key);
        EXPECT_EQ(GetNumber(made, key), c.number);
        EXPECT_EQ(GetString(made, key), c.text);
        // A text handed back is freed either way.
        EXPECT_EQ(HostSim::Heap::LiveBlocks(), live + 1);
    }
    // An array takes number keys.
    OBSEArray* array = CreateArray({ArrayElement(1.0), ArrayElement("two")}, nullptr);
    EXPECT_EQ(GetString(array, ArrayElement(1.0)), "two");
    EXPECT_EQ(GetNumber(array, ArrayElement(0.0)), 1.0);
    // A string key on an array finds nothing, even "1".
    EXPECT_EQ(GetString(array, ArrayElement("1")), "");
}

TEST_F(Arrays, WithoutTheArrayInterfaceNothingIsMadeOrRead) {
    extender_.map.arrayVar = nullptr;
    ArrayElementMap map;
    map["a"] = ArrayElement("x");
    EXPECT_EQ(CreateArray({ArrayElement(1.0)}, nullptr), nullptr);
    EXPECT_EQ(CreateStringMap(map, nullptr), nullptr);
    EXPECT_EQ(GetNumber(nullptr, ArrayElement("a")), 0.0);
    EXPECT_EQ(GetString(nullptr, ArrayElement("a")), "");
    // Nothing reaches the simulator when arrayVar is null.
    EXPECT_TRUE(Sim::Calls().empty());
}

// A command that returns an array, as the array commands do.
bool __cdecl ReturnArray(COMMAND_ARGS) {
    ArrayElementVector elements{ArrayElement(5.0), ArrayElement("five")};
    // The calling script is passed as the new array's owner, and AssignCommandResult writes the id
    // into result.
    OBSEArray* array = CreateArray(elements, static_cast<Script*>(scriptObj));
    static_cast<OBSE::ArrayVarInterface*>(g_interfaceMap->arrayVar)->AssignCommandResult(array, result);
    return true;
}

TEST_F(Arrays, TheConsolePrintsAnArrayResultsElements) {
    HostSim::Console::SetEcho(false);
    CommandInfo record{"ReturnArray", "", 0, "", 0, 0, nullptr, nullptr, nullptr, nullptr, 0};
    ConsoleCommands::Register({{&record, ReturnArray, 3}});
    const auto outcome = HostSim::ScriptConsole::RunLine("ReturnArray");
    FakeExtender::GetJournal() = {};  // the registration of this test's own command goes with it
    // After Reset the returned array is id 1, and the console prints its id followed by its
    // elements.
    EXPECT_EQ(outcome.text, "array 1 [0: 5, 1: \"five\"]");
}

}  // namespace
