// Script handlers of menu events: registration and removal (also from inside a
// handler, also nested), the dispatch of hooked events to the handlers with their
// arguments, the three commands, and what is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "MenuEventCommands.h"
#include "MenuEventHooks.h"
#include "commands/Registration.h"
#include "extender/ScriptData.h"
#include "extender/StringVar.h"
#include "fakes/Heap.h"
#include "host/GameAddresses.h"
#include "image/HostImage.h"
#include "menus/MenuEventFixture.h"
#include "support/LogCapture.h"
#include "support/BoundExecute.h"

namespace {

using namespace MenuEvents;
using HostSim::ScriptData::Argument;
using ZEL::Menus::MenuEventHandler;
namespace Menus = ZEL::Menus;
namespace Handlers = ZEL::Menus::EventHandlers;

// Sums the handler entries across every event slot of the table, skipping slots whose list pointer
// is still null; the tests use it to check that adds and removes left exactly the expected number
// of handlers behind.
size_t HandlerCount() {
    size_t n = 0;
    for (uint32_t i = 0; i < Menus::kMenuEventCount; ++i)
        if (Menus::MenuEventHandlerList* list = Menus::MenuEventTable()[i].handlers) n += list->handlers.size();
    return n;
}

// Each test starts with menu type 1002 open, holding a tile "list" with two "item" children, sword
// and bread; clicks and mouse-overs in the tests name one of these tiles.
class EventHandlers : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        inventory = OpenMenu(1002);
        list = Make(inventory->tile, "list");
        sword = Item(list, "item");
        bread = Item(list, "item", false);
    }
    // One call of the script since the last look, as "#id (arguments)".
    std::vector<std::string> TakeScriptCalls() {
        std::vector<std::string> calls = ScriptCalls();
        Scripts::ClearCalls();
        return calls;
    }
    // Int, text, int is the parameter shape that OnClick and OnMouseover accept (see
    // AScriptMustTakeTheEventsParameters), so every click handler is built here; the body is
    // optional and is passed on to DefineScript.
    Script* ClickScript(uint32_t formId, Scripts::Body body = nullptr) {
        return DefineScript(formId, {kInt, kText, kInt}, std::move(body));
    }
    Menu* inventory = nullptr;
    Tile *list = nullptr, *sword = nullptr, *bread = nullptr;
};

// Numbers 0 to 11 map to the names in this order; any number from 12 up, including the largest
// 32-bit value, gives "INVALID".
TEST_F(EventHandlers, EventNamesByNumber) {
    const char* names[] = {"OnClick", "OnMouseover", "OnTextEdit", "OnTextEditDone", "OnTextEditInput", "OnOpen",
                           "OnClose", "OnReload",    "OnScroll",   "OnDrag",         "OnInput",         "Update"};
    for (uint32_t i = 0; i < 12; ++i) EXPECT_STREQ(Handlers::GetEventName(i), names[i]);
    EXPECT_STREQ(Handlers::GetEventName(12), "INVALID");
    EXPECT_STREQ(Handlers::GetEventName(0xFFFFFFFF), "INVALID");
}

// Names match without regard to case, and only OnClick, OnMouseover, OnOpen, OnClose, OnReload,
// OnTextEdit and OnTextEditInput take a handler here; OnScroll, OnDrag, OnInput and Update are
// refused even with plausible parameters, as are "" and a near miss such as "OnClicks". Remove
// answers as Add did, so every accepted handler is taken out again and the count ends at zero.
TEST_F(EventHandlers, EventsAreFoundWithoutRegardToCaseAndOnlyThoseScriptsHandle) {
    const std::vector<uint8_t> click = {kInt, kText, kInt}, menu = {kInt}, two = {kInt, kInt};
    struct Case {
        const char* name;
        std::vector<uint8_t> types;
        bool added;
    } cases[] = {{"OnClick", click, true},           {"onclick", click, true},          {"ONMOUSEOVER", click, true},
                 {"OnOpen", menu, true},             {"onclose", menu, true},           {"OnReload", menu, true},
                 {"OnTextEdit", {kInt, kText, kText}, true}, {"OnTextEditInput", {kInt, kInt, kText}, true},
                 {"OnScroll", two, false},           {"OnDrag", click, false},          {"OnInput", two, false},
                 {"Update", menu, false},            {"", click, false},                {"OnClicks", click, false}};
    // Each case gets a fresh form id, so no case can collide with a handler left by an earlier
    // one.
    uint32_t formId = 0x01000100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script* script = DefineScript(++formId, c.types);
        EXPECT_EQ(Handlers::AddHandler(c.name, Handler(script, 1002)), c.added);
        EXPECT_EQ(Handlers::RemoveHandler(c.name, Handler(script, 1002)), c.added);
    }
    EXPECT_EQ(HandlerCount(), 0u);
}

// The parameter list must match exactly in count, order and type: OnClick needs int, text, int and
// OnOpen a single int; one parameter too few or too many, a reordered list or none at all is
// refused.
TEST_F(EventHandlers, AScriptMustTakeTheEventsParameters) {
    struct Case {
        const char* event;
        std::vector<uint8_t> types;
        bool added;
    } cases[] = {{"OnClick", {kInt, kText, kInt}, true}, {"OnClick", {kInt, kText}, false},
                 {"OnClick", {kInt, kText, kInt, kInt}, false}, {"OnClick", {kText, kInt, kInt}, false},
                 {"OnClick", {}, false}, {"OnOpen", {kInt}, true}, {"OnOpen", {kInt, kInt}, false},
                 {"OnOpen", {kText}, false}};
    uint32_t formId = 0x01000200;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.event << " with " << c.types.size() << " parameters");
        EXPECT_EQ(Handlers::AddHandler(c.event, Handler(DefineScript(++formId, c.types), 1002)), c.added);
    }
}

// A handler is identified by script, menu type and id filter: repeating the same three is refused,
// while a different id filter (4) or menu type (1032) adds a new entry, giving three in all.
TEST_F(EventHandlers, OneHandlerPerScriptMenuTypeAndIdFilter) {
    Script* script = ClickScript(0x01000300);
    EXPECT_TRUE(Handlers::AddHandler("OnClick", Handler(script, 1002)));
    EXPECT_FALSE(Handlers::AddHandler("OnClick", Handler(script, 1002)));
    EXPECT_FALSE(Handlers::AddHandler("OnClick", Handler(script, 1002, 0, 0)));  // the name mode makes no other
    EXPECT_TRUE(Handlers::AddHandler("OnClick", Handler(script, 1002, 4)));
    EXPECT_TRUE(Handlers::AddHandler("OnClick", Handler(script, 1032)));
    EXPECT_EQ(HandlerCount(), 3u);
    // Id 4 matches the default handler and the one filtered to 4; the handler on type 1032 never
    // sees a click from type 1002, so there are exactly two calls.
    Click(inventory, 4, sword);
    // The first kept its name mode: the path.
    EXPECT_EQ(TakeScriptCalls(), (std::vector<std::string>{"#01000300 (1002, \"list\\item\", 4)",
                                                           "#01000300 (1002, \"list\\item\", 4)"}));
}

// Each case lists exactly which handlers run: 0401 (filter 0) answers every id, 0402 (filter -1)
// answers 5 and 7 but not 0, and 0403 answers only id 5. Modes 0 and 7 pass the tile's own name,
// the default passes the path from "list", and a click without a tile passes an empty text.
TEST_F(EventHandlers, IdFiltersAndNameModes) {
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(ClickScript(0x01000401), 1002, 0, 0)));
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(ClickScript(0x01000402), 1002, -1)));
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(ClickScript(0x01000403), 1002, 5, 7)));
    struct Case {
        uint32_t id;
        Tile* tile;
        std::vector<std::string> calls;
    } cases[] = {
        {0, sword, {"#01000401 (1002, \"item\", 0)"}},
        {5, sword, {"#01000401 (1002, \"item\", 5)", "#01000402 (1002, \"list\\item\", 5)",
                    "#01000403 (1002, \"item\", 5)"}},
        {7, bread, {"#01000401 (1002, \"item\", 7)", "#01000402 (1002, \"list\\item\", 7)"}},
        {7, nullptr, {"#01000401 (1002, \"\", 7)", "#01000402 (1002, \"\", 7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Click(inventory, c.id, c.tile);
        EXPECT_EQ(TakeScriptCalls(), c.calls);
    }
    // Another menu type's clicks reach none of them.
    Menu* stats = OpenMenu(1032);
    Click(stats, 5, Item(stats->tile, "item"));
    EXPECT_TRUE(TakeScriptCalls().empty());
}

// Slot 4 is called directly with id 3 and the bread tile; the handler gets only the tile's name
// because its mode is 0, and HostCalls(4) stays at one.
TEST_F(EventHandlers, MouseOversAreHandledAsClicksAre) {
    ASSERT_TRUE(Handlers::AddHandler("OnMouseover", Handler(ClickScript(0x01000500), 1002, 0, 0)));
    Slots::CallSlot(inventory, 4, 3, reinterpret_cast<uint32_t>(bread));
    EXPECT_EQ(TakeScriptCalls(), (std::vector<std::string>{"#01000500 (1002, \"item\", 3)"}));
    EXPECT_EQ(HostCalls(4), 1u);  // no trait test for a mouse-over
}

// Open and reload on type 1023 each run the handler once, with the menu type as its only argument.
// Close with a null record and close on type 1002 reach no handler, so exactly two calls are
// recorded.
TEST_F(EventHandlers, OpenCloseAndReloadComeThroughTheEventEntry) {
    Menus::MenuInfo* map = Menus::FindMenuInfoByType(1023);
    Script* script = DefineScript(0x01000600, {kInt});
    for (const char* event : {"OnOpen", "OnClose", "OnReload"})
        ASSERT_TRUE(Handlers::AddHandler(event, Handler(script, 1023)));
    Menus::Hooks::OnMenuEvent(Menus::OnOpen, map, nullptr);
    Menus::Hooks::OnMenuEvent(Menus::OnReload, map, nullptr);
    Menus::Hooks::OnMenuEvent(Menus::OnClose, nullptr, nullptr);  // no record: nothing happens
    Menus::Hooks::OnMenuEvent(Menus::OnClose, Menus::FindMenuInfoByType(1002), nullptr);  // another type
    EXPECT_EQ(TakeScriptCalls(), (std::vector<std::string>{"#01000600 (1023)", "#01000600 (1023)"}));
}

// The hook and a direct CallHandler both receive event data {1, sword}, yet no script runs for any
// of the three text-edit events, although each handler is accepted.
TEST_F(EventHandlers, TextEditHandlersAreRegisteredButNeverCalled) {
    Menus::MenuInfo* info = Menus::FindMenuInfoByType(1002);
    uint32_t words[2] = {1, reinterpret_cast<uint32_t>(sword)};
    struct Case {
        const char* name;
        Menus::MenuEventType event;
        std::vector<uint8_t> types;
    } cases[] = {{"OnTextEdit", Menus::OnTextEdit, {kInt, kText, kText}},
                 {"OnTextEditDone", Menus::OnTextEditDone, {kInt, kText, kText}},
                 {"OnTextEditInput", Menus::OnTextEditInput, {kInt, kInt, kText}}};
    uint32_t formId = 0x01000700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuEventHandler handler = Handler(DefineScript(++formId, c.types), 1002);
        EXPECT_TRUE(Handlers::AddHandler(c.name, handler));
        Menus::Hooks::OnMenuEvent(c.event, info, words);
        Handlers::CallHandler(c.event, info, words, handler);
    }
    EXPECT_TRUE(Scripts::Calls().empty());
}

// Outside any dispatch the name is "". Inside the OnOpen handler a click dispatches OnClick, whose
// handler sees "OnClick"; once that nested click returns, the outer handler sees "OnOpen" again,
// so the name is restored after each dispatch rather than simply overwritten.
TEST_F(EventHandlers, TheCurrentEventNameNests) {
    Menus::MenuInfo* map = Menus::FindMenuInfoByType(1023);
    Menu* mapMenu = OpenMenu(1023);
    Tile* marker = Item(mapMenu->tile, "marker");
    std::vector<std::string> seen;
    Script* onOpen = DefineScript(0x01000801, {kInt}, [&](void*, const auto&) {
        seen.push_back(Handlers::GetCurrentEventName());
        Click(mapMenu, 1, marker);
        seen.push_back(Handlers::GetCurrentEventName());
        return std::optional<std::string>{};
    });
    Script* onClick = ClickScript(0x01000802, [&](void*, const auto&) {
        seen.push_back(Handlers::GetCurrentEventName());
        return std::optional<std::string>{};
    });
    ASSERT_TRUE(Handlers::AddHandler("OnOpen", Handler(onOpen, 1023)));
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(onClick, 1023)));
    EXPECT_STREQ(Handlers::GetCurrentEventName(), "");
    Menus::Hooks::OnMenuEvent(Menus::OnOpen, map, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"OnOpen", "OnClick", "OnOpen"}));
    EXPECT_STREQ(Handlers::GetCurrentEventName(), "");
}

TEST_F(EventHandlers, AHandlerThatRemovesItselfRunsToTheEndAndGoesAfter) {
    bool reAdd = false;
    int calls = 0;
    // Declared before it is assigned, so the lambda can capture it by reference and name its own
    // script.
    Script* self = nullptr;
    self = ClickScript(0x01000900, [&](void*, const auto&) {
        ++calls;
        EXPECT_TRUE(Handlers::RemoveHandler("OnClick", Handler(self, 1002)));
        if (reAdd) {
            EXPECT_FALSE(Handlers::AddHandler("OnClick", Handler(self, 1002)));  // it is still there: it stays
        }
        return std::optional<std::string>{};
    });
    // Trace: on the first two clicks the handler removes itself, and its re-add inside the same
    // call is refused, yet it stays registered. Once reAdd is false, the third click removes it
    // for good and the fourth calls nothing, so three calls in all and an empty table.
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(self, 1002)));
    reAdd = true;
    Click(inventory, 1, sword);
    Click(inventory, 1, sword);
    EXPECT_EQ(calls, 2);
    reAdd = false;
    Click(inventory, 1, sword);  // removes itself for good
    Click(inventory, 1, sword);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(HandlerCount(), 0u);
}

// A removed successor is not called; a handler that removes itself in a nested
// call of its own completes its outer call, and then it is gone.
TEST_F(EventHandlers, RemovalWhileTheListIsWalked) {
    // Click 1: A1 removes B before B's turn, so B is not called and one handler is left. Click 2:
    // A2 starts a nested click 3, in which A3 removes A and B3 still runs; the outer A2 then
    // completes and B2 runs. Afterwards only B remains, and adding A again succeeds.
    Script *a = nullptr, *b = nullptr;
    std::vector<std::string> order;
    int depth = 0;
    a = ClickScript(0x01000A01, [&](void*, const auto& args) {
        order.push_back("A" + std::to_string(args[2].number));
        if (args[2].number == 1) {
            EXPECT_TRUE(Handlers::RemoveHandler("OnClick", Handler(b, 1002)));
        }
        // The depth counter lets only the outermost A2 start a nested click, so the nesting
        // happens exactly once.
        if (args[2].number == 2 && depth++ == 0) {
            Click(inventory, 3, sword);  // a nested click: A runs again inside its own call
            order.push_back("A2 goes on");
        }
        if (args[2].number == 3) {
            EXPECT_TRUE(Handlers::RemoveHandler("OnClick", Handler(a, 1002)));
        }
        return std::optional<std::string>{};
    });
    b = ClickScript(0x01000A02, [&](void*, const auto& args) {
        order.push_back("B" + std::to_string(args[2].number));
        return std::optional<std::string>{};
    });
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(a, 1002)));
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(b, 1002)));
    Click(inventory, 1, sword);
    EXPECT_EQ(order, (std::vector<std::string>{"A1"}));
    EXPECT_EQ(HandlerCount(), 1u);

    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(b, 1002)));
    order.clear();
    Click(inventory, 2, sword);
    EXPECT_EQ(order, (std::vector<std::string>{"A2", "A3", "B3", "A2 goes on", "B2"}));
    EXPECT_EQ(HandlerCount(), 1u);  // A is gone, B stays
    EXPECT_TRUE(Handlers::AddHandler("OnClick", Handler(a, 1002)));  // new, not a pending one brought back
}

// The script returns a text; the same live heap block count after the click, together with no heap
// errors, shows the text is freed exactly once and not leaked.
TEST_F(EventHandlers, AResultTextIsFreedOnce) {
    ASSERT_TRUE(Handlers::AddHandler("OnClick", Handler(ClickScript(0x01000B00, [](void*, const auto&) {
                                                            return std::optional<std::string>("a text back");
                                                        }),
                                                        1002)));
    const size_t live = HostSim::Heap::LiveBlocks();
    Click(inventory, 1, sword);
    EXPECT_EQ(HostSim::Heap::LiveBlocks(), live);
    EXPECT_TRUE(HostSim::Heap::Errors().empty()) << ::testing::PrintToString(HostSim::Heap::Errors());
}

// The commands, called as the script engine calls them, on a compiled line.
class EventCommands : public EventHandlers {
protected:
    // Registers a form that exists but has class Form rather than Script, so the refusal tests can
    // pass a real non-script form.
    void SetUp() override {
        EventHandlers::SetUp();
        HostSim::ScriptData::RegisterForm(kPlainForm, &plainForm_);
        HostSim::Forms::SetClass(&plainForm_, HostSim::Forms::Class::Form);
    }
    // Command data is four leading bytes followed by the encoded arguments, and offset 4 makes
    // parsing start at the arguments. The result is preset to 7 so a test can tell a command that
    // left the result unwritten (7) from one that wrote 0 or 1. Execute must return true even when
    // it refuses.
    double Run(CommandExecuteFn execute, const CommandInfo& info, const std::vector<Argument>& args,
               double preset = 7) {
        std::vector<uint8_t> data(4);
        std::vector<uint8_t> encoded = HostSim::ScriptData::Encode(args);
        data.insert(data.end(), encoded.begin(), encoded.end());
        uint32_t offset = 4;
        double result = preset;
        EXPECT_TRUE(execute(info.params, data.data(), nullptr, nullptr, nullptr, nullptr, &result, &offset));
        return result;
    }
    // Binds the SetMenuEventHandler command info to its execute function through the menu command
    // bindings, then runs it on the encoded arguments.
    double Set(const std::vector<Argument>& args) {
        return Run(BoundExecute::Of(Menus::Commands::Bindings(), PluginCore::Commands::kCommandInfo_SetMenuEventHandler), PluginCore::Commands::kCommandInfo_SetMenuEventHandler,
                   args);
    }
    double Remove(const std::vector<Argument>& args) {
        return Run(BoundExecute::Of(Menus::Commands::Bindings(), PluginCore::Commands::kCommandInfo_RemoveMenuEventHandler),
                   PluginCore::Commands::kCommandInfo_RemoveMenuEventHandler, args);
    }
    // Argument fields in aggregate order are kind, number, text and form id; each builder fills
    // only the field its kind uses.
    static Argument Text(const std::string& text) { return {Argument::Text, 0, text}; }
    static Argument Number(double number) { return {Argument::Number, number}; }
    static Argument Form(uint32_t id) { return {Argument::Form, 0, "", id}; }
    static constexpr uint32_t kPlainForm = 0x00000A10;
    TESForm plainForm_{nullptr, 0x15, {}, 0, kPlainForm};
};

// Trace: a plain Set writes 1. An explicit filter 0 with mode 0 is the same handler and writes 0.
// Filter -1 is new and writes 1, so id 2 runs both, each with the path. Removing -1 writes 1,
// removing it again leaves the preset 7, and "onclick" without a filter removes the first handler
// without regard to case.
TEST_F(EventCommands, SetAndRemoveAHandler) {
    ClickScript(0x01000C00);
    EXPECT_EQ(Set({Text("OnClick"), Form(0x01000C00), Number(1002)}), 1.0);
    EXPECT_EQ(Set({Text("OnClick"), Form(0x01000C00), Number(1002), Number(0), Number(0)}), 0.0);  // the same one
    EXPECT_EQ(Set({Text("OnClick"), Form(0x01000C00), Number(1002), Number(-1)}), 1.0);
    Click(inventory, 2, sword);
    EXPECT_EQ(TakeScriptCalls(), (std::vector<std::string>{"#01000C00 (1002, \"list\\item\", 2)",
                                                           "#01000C00 (1002, \"list\\item\", 2)"}));
    EXPECT_EQ(Remove({Text("OnClick"), Form(0x01000C00), Number(1002), Number(-1)}), 1.0);
    EXPECT_EQ(Remove({Text("OnClick"), Form(0x01000C00), Number(1002), Number(-1)}), 7.0);  // none left: unwritten
    EXPECT_EQ(Remove({Text("onclick"), Form(0x01000C00), Number(1002)}), 1.0);
    EXPECT_EQ(HandlerCount(), 0u);
}

// Every bad input makes Set write 0, leaves Remove's preset 7 unwritten, keeps the single handler
// added before the loop, and leaves the process heaps valid, including names up to 0xFFFF
// characters.
TEST_F(EventCommands, BadInputIsRefusedAndChangesNothing) {
    ClickScript(0x01000D00);
    DefineScript(0x01000D01, {kInt, kText});
    ASSERT_EQ(Set({Text("OnClick"), Form(0x01000D00), Number(1002)}), 1.0);
    const std::string longName(300, 'x');
    const std::string longestName(0xFFFF, 'x');  // the longest text a script line holds
    struct Case {
        const char* name;
        std::vector<Argument> args;
    } cases[] = {
        {"OnScroll", {Text("OnScroll"), Form(0x01000D00), Number(1002)}},
        {"Update", {Text("Update"), Form(0x01000D00), Number(1002)}},
        {"no name", {Text(""), Form(0x01000D00), Number(1002)}},
        {"a 300-character name", {Text(longName), Form(0x01000D00), Number(1002)}},
        {"a 0xFFFF-character name", {Text(longestName), Form(0x01000D00), Number(1002)}},
        {"a form that is no script", {Text("OnClick"), Form(kPlainForm), Number(1002)}},
        {"a form that does not exist", {Text("OnClick"), Form(0x0BADF00D), Number(1002)}},
        {"menu type 0", {Text("OnClick"), Form(0x01000D00), Number(0)}},
        {"other parameters", {Text("OnClick"), Form(0x01000D01), Number(1002)}},
        {"a number for the name", {Number(1), Form(0x01000D00), Number(1002)}},
        {"too few arguments", {Text("OnClick"), Form(0x01000D00)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Set(c.args), 0.0);
        EXPECT_EQ(Remove(c.args), 7.0);
        EXPECT_EQ(HandlerCount(), 1u);
        EXPECT_TRUE(HostSim::Heap::ProcessHeapsValid()) << "the name fit its buffer";
    }
}

// Type 1029 has no menu record; Set still succeeds with 1, but the list of changed slot entries is
// the same before and after.
TEST_F(EventCommands, ATypeWithoutARecordIsAcceptedAndHookedNowhere) {
    ClickScript(0x01000E00);
    const std::vector<std::string> before = Slots::ChangedEntries();
    EXPECT_EQ(Set({Text("OnClick"), Form(0x01000E00), Number(1029)}), 1.0);
    EXPECT_EQ(Slots::ChangedEntries(), before);
}

// Setting a handler causes exactly one host cast, of the script object, whose source descriptor
// and script target descriptor are both checked. Neither success, removal nor refusal writes a log
// or console line.
TEST_F(EventCommands, TheFormIsCastByTheHostAndNothingIsLoggedOrPrinted) {
    LogCapture log;
    Script* script = ClickScript(0x01000F00);
    HostSim::Forms::ClearCasts();
    EXPECT_EQ(Set({Text("OnClick"), Form(0x01000F00), Number(1002)}), 1.0);
    ASSERT_EQ(HostSim::Forms::Casts().size(), 1u);
    const HostSim::Forms::Cast& cast = HostSim::Forms::Casts()[0];
    EXPECT_EQ(cast.object, script);
    EXPECT_EQ(cast.from, 0xB02F9Cu);
    EXPECT_EQ(cast.to, Host::TypeDescriptor::Script.address);
    EXPECT_EQ(Remove({Text("OnClick"), Form(0x01000F00), Number(1002)}), 1.0);
    EXPECT_EQ(Set({Text("OnScroll"), Form(0x01000F00), Number(1002)}), 0.0);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(HostSim::Console::Lines().empty());
}

// Inside a click handler the command assigns "OnClick" to a string variable; called outside any
// dispatch it assigns "".
TEST_F(EventCommands, TheEventTypeAsAStringResult) {
    std::vector<std::string> inside;
    ClickScript(0x01001000, [&](void*, const auto&) {
        Run(BoundExecute::Of(Menus::Commands::Bindings(), PluginCore::Commands::kCommandInfo_GetMenuEventType), PluginCore::Commands::kCommandInfo_GetMenuEventType, {});
        inside.push_back(HostSim::StringVar::Assigned().back());
        return std::optional<std::string>{};
    });
    ASSERT_EQ(Set({Text("OnClick"), Form(0x01001000), Number(1002)}), 1.0);
    Click(inventory, 1, bread);
    EXPECT_EQ(inside, (std::vector<std::string>{"OnClick"}));
    Run(BoundExecute::Of(Menus::Commands::Bindings(), PluginCore::Commands::kCommandInfo_GetMenuEventType), PluginCore::Commands::kCommandInfo_GetMenuEventType, {});
    EXPECT_EQ(HostSim::StringVar::Assigned().back(), "");
}

// The lists go at exit, by a static destructor: in a process of its own, a check
// made before the first list is destroyed after them and reads the table.
struct ListsGoneCheck {
    // Exit code 8 means some event slot still held a list when this destructor ran, and 7 means
    // every slot was null; _Exit ends the process at once with that code.
    ~ListsGoneCheck() {
        for (uint32_t i = 0; i < Menus::kMenuEventCount; ++i)
            if (Menus::MenuEventTable()[i].handlers) std::_Exit(8);
        std::_Exit(7);
    }
};

// The check is a static constructed before the handler lists, so it is destroyed after them.
// std::exit(0) runs the static destructors, so the expected code 7 can only come from
// ListsGoneCheck. Codes 9 and 10 mark a failed setup and keep it apart from 8, which marks lists
// left behind.
TEST(EventHandlersAtExitDeathTest, TheListsAreClearedByAStaticDestructor) {
    EXPECT_EXIT(
        {
            static ListsGoneCheck check;
            if (!HostImage::Prepare()) std::_Exit(9);
            static ExtenderMap extender;
            Script* click = static_cast<Script*>(Scripts::Define(0x01001100, {kInt, kText, kInt}, nullptr));
            Script* open = static_cast<Script*>(Scripts::Define(0x01001101, {kInt}, nullptr));
            Script* edit = static_cast<Script*>(Scripts::Define(0x01001102, {kInt, kText, kText}, nullptr));
            Handlers::AddHandler("OnClick", {click, 1002, 0, 1, 0, 0});
            Handlers::AddHandler("OnOpen", {open, 1023, 0, 1, 0, 0});
            Handlers::AddHandler("OnTextEdit", {edit, 1051, 0, 1, 0, 0});
            if (HandlerCount() != 3) std::_Exit(10);
            std::exit(0);
        },
        ::testing::ExitedWithCode(7), "");
}

}  // namespace
