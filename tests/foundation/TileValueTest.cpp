/*
 * Tests Tile::Value against the simulated host: storing and reading text and numbers, clearing,
 * and the chain of operator nodes hanging from each value's head node. Each test gets a root tile
 * with a User0 value and an empty call log, so counts of Update and ClearOperators cover only what
 * the test itself calls. Node fields are read at raw offsets, the way the host walks the chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "TileTestSupport.h"
#include "host/HostConstants.h"
#include "model/TileValue.h"
#include "model/TileValueOperator.h"

namespace {
using TileTest::At;
namespace Sim = HostSim::Tiles;
using Operator = Tile::Value::Operator;

class TileValueTest : public TileTest::HostTreeTest {
protected:
    void SetUp() override {
        HostTreeTest::SetUp();
        tile = Make(nullptr, "tile");
        value = tile->GetOrCreateValue(TileTrait::User0);
        ASSERT_NE(value, nullptr);
        ASSERT_NE(value->operators, nullptr) << "the host gives every value its head node";
        Sim::ClearCalls();
    }
    std::string HostText() { return Sim::TextOf(tile, TileTrait::User0); }
    Tile* tile = nullptr;
    Tile::Value* value = nullptr;
};

TEST_F(TileValueTest, StoreStringCases) {
    struct Case {
        const char* text;
        const char* stored;
        uint8_t placeholder;
    } cases[] = {{"abc", "abc", 0}, {"", " ", 1}, {nullptr, " ", 1}, {"x y", "x y", 0}};
    for (const Case& c : cases) {
        value->SetFloat(3.0f);
        value->StoreString(c.text);
        EXPECT_EQ(HostText(), c.stored);
        EXPECT_EQ(At<uint8_t>(value, 0x1B), c.placeholder);
        EXPECT_EQ(At<uint8_t>(value, 0x1A), 0) << "a string now";
        EXPECT_EQ(At<float>(value, 0x04), 0.0f);
    }
    EXPECT_EQ(Sim::CountCalls("Update"), 0u) << "storing does not re-evaluate";
}

TEST_F(TileValueTest, NumberAndTextReads) {
    value->SetFloat(2.5f);
    EXPECT_EQ(value->GetFloat(), 2.5f);
    // A number value reads as "" text, and a text value reads as 0.
    EXPECT_STREQ(value->GetString(), "");
    value->SetString("words");
    EXPECT_EQ(value->GetFloat(), 0.0f);
    EXPECT_STREQ(value->GetString(), "words");
    EXPECT_STREQ(tile->GetString(TileTrait::User0), "words");
    value->StoreString("");
    EXPECT_STREQ(value->GetString(), " ");
}

TEST_F(TileValueTest, ClearWithAndWithoutNotify) {
    for (bool notify : {false, true}) {
        value->SetString("old text");
        value->AddFloatOperator(1.0f, TileOperator::Add);
        Sim::ClearCalls();
        // Both ways leave the placeholder " ". With notify, the operators are cleared and Update
        // gets true; without it, the operators stay and Update gets false.
        value->Clear(notify);
        EXPECT_EQ(HostText(), " ");
        EXPECT_EQ(At<uint8_t>(value, 0x1B), 1);
        EXPECT_EQ(At<uint8_t>(value, 0x1A), 0);
        EXPECT_EQ(Sim::CountCalls("ClearOperators", value), notify ? 1u : 0u);
        ASSERT_EQ(Sim::CountCalls("Update", value), 1u);
        EXPECT_EQ(Sim::Calls().back().args[0], notify ? 1.0f : 0.0f);
        EXPECT_EQ(value->operators->next != nullptr, !notify) << "operators kept only without notify";
        // Empties the chain so the next loop pass starts with only the head node.
        value->ClearOperators();
    }
}

TEST_F(TileValueTest, AddStringOperatorAppendsBehindTheLastNode) {
    Operator* head = value->operators;
    Operator* first = value->AddStringOperator("Hello", TileOperator::Copy, true);
    ASSERT_NE(first, nullptr);
    Operator* second = value->AddStringOperator(nullptr, 7, false);
    ASSERT_NE(second, nullptr);

    // As the host walks the chain.
    EXPECT_EQ(At<Operator*>(head, 0x04), first);
    EXPECT_EQ(At<Operator*>(first, 0x00), head);
    EXPECT_EQ(At<Operator*>(first, 0x04), second);
    EXPECT_EQ(At<Operator*>(second, 0x00), first);
    EXPECT_EQ(At<Operator*>(second, 0x04), nullptr);
    const char* operand = At<const char*>(first, 0x08);
    EXPECT_STREQ(operand, "Hello");
    EXPECT_TRUE(HostSim::Heap::IsLive(operand)) << "the host frees operands: a host-heap copy";
    EXPECT_EQ(At<uint16_t>(first, 0x0C), TileOperator::Copy);
    EXPECT_EQ(At<uint8_t>(first, 0x0E), 1);
    EXPECT_EQ(At(first, 0x10) | At(first, 0x14), 0u);
    EXPECT_EQ(At<const void*>(second, 0x08), nullptr);
    EXPECT_EQ(At<uint8_t>(second, 0x0E), 0);

    // Each add calls Update(false) once, so two adds give two calls.
    EXPECT_EQ(Sim::CountCalls("Update", value), 2u);
    EXPECT_EQ(Sim::Calls().back().args[0], 0.0f) << "Update(false)";
    // The host reads a code together with its string flag: 2001 with the flag is
    // no operator of its own, and text operands are the string operators' (not
    // installed in this process).
    EXPECT_EQ(HostText(), "<none>") << "the host has no text copy of its own";
    EXPECT_EQ(second->GetOwnerValue(), value);
    EXPECT_EQ(head->GetOwnerValue(), value);
    // Nor does the host free text operands with their nodes: the program's hook does.
    HostSim::Heap::Free(const_cast<char*>(operand));
}

TEST_F(TileValueTest, AddStringOperatorWithoutAHeadNodeAddsNothing) {
    // With no head node there is nothing to append to: no node is made and no memory is allocated.
    Tile::Value bare{};
    bare.owner = tile;
    size_t live = HostSim::Heap::LiveBlocks();
    EXPECT_EQ(bare.AddStringOperator("text", TileOperator::Copy, true), nullptr);
    EXPECT_EQ(bare.operators, nullptr);
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), live);
}

TEST_F(TileValueTest, AFailedNodeAllocationStillReevaluates) {
    // When the node allocation fails the chain is unchanged, but the value is still re-evaluated
    // once.
    HostSim::Heap::FailNextAllocations(1);
    EXPECT_EQ(value->AddStringOperator("text", TileOperator::Copy, true), nullptr);
    EXPECT_EQ(value->operators->next, nullptr);
    EXPECT_EQ(Sim::CountCalls("Update", value), 1u);
}

TEST_F(TileValueTest, HostOperatorsTakeTheirArgumentsInOrder) {
    Tile* source = Make(nullptr, "source");
    Sim::SetValue(source, TileTrait::X, 40.0f);
    value->AddRefOperator(source, TileTrait::X, TileOperator::Copy);
    value->AddFloatOperator(2.0f, TileOperator::Add);
    value->AddFloatOperator(0.5f, TileOperator::Subtract);
    value->Update(true);
    // The operators run in the order they were added: copy 40, add 2 to get 42, subtract 0.5 to
    // get 41.5.
    EXPECT_EQ(Sim::FloatOf(tile, TileTrait::User0), 41.5f);
    value->ClearOperators();
    EXPECT_EQ(value->operators->next, nullptr);
}

}  // namespace
