// The other plugin's editor module beside this process, as the program meets it:
// its token map read by the offsets the program reads (never through a map type
// of this compiler), and its caller of the routine at +0x2F068, which must see
// every register come back.
#include <cstring>

#include "editor/EditorPeer.h"
#include "editor/EditorSimFixture.h"

namespace {

namespace Layout = HostSim::Editor::Layout;
namespace Peer = HostSim::Editor::Peer;

// Loads the peer module by name and resolves its two test exports. The map is cleared at setup and
// again at teardown, so each test starts with an empty map and leaves one behind.
class EditorPeer : public EditorSim {
protected:
    void SetUp() override {
        EditorSim::SetUp();
        module_ = LoadLibraryA(Peer::kModuleName);
        ASSERT_TRUE(module_) << "Ovarix_CS.dll beside the test";
        clear_ = Export<void(__cdecl*)()>("HostSim_ClearTokens");
        add_ = Export<void(__cdecl*)(uint32_t, const void*)>("HostSim_AddToken");
        ASSERT_TRUE(clear_ && add_);
        clear_();
    }
    void TearDown() override {
        clear_();
        EditorSim::TearDown();
    }
    template <typename Function>
    Function Export(const char* name) {
        // GetProcAddress returns a FARPROC, so the address goes through void* before it is cast to
        // the function type asked for.
        return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }

    // The map's raw layout.
    uintptr_t Map() const { return reinterpret_cast<uintptr_t>(module_) + Peer::kTokenMapOffset; }
    // Reads one 32-bit word. The map's node links are 32-bit words at offsets 0, 4 and 8 (left,
    // parent, right), with the key at 0xC and the token at 0x10.
    static uint32_t At(uintptr_t address) { return *reinterpret_cast<const uint32_t*>(address); }
    // A nonzero byte at +0x15 marks the head sentinel, which stands wherever a node has no child.
    static bool IsHead(uintptr_t node) { return *reinterpret_cast<const uint8_t*>(node + 0x15) != 0; }
    // In order: down the left from the right child, or up while coming from the right.
    static uintptr_t Next(uintptr_t node) {
        if (!IsHead(At(node + 8))) {
            node = At(node + 8);
            while (!IsHead(At(node))) node = At(node);
            return node;
        }
        uintptr_t parent = At(node + 4);
        while (!IsHead(parent) && node == At(parent + 8)) {
            node = parent;
            parent = At(parent + 4);
        }
        return parent;
    }
    std::vector<std::pair<uint32_t, uint32_t>> InOrder() const {
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        // The head's left link is the smallest node. The walk stops on returning to the head, and
        // the cap of 64 stops it if the links ever form a loop.
        const uintptr_t head = At(Map() + 4);
        for (uintptr_t node = At(head); node != head && entries.size() < 64; node = Next(node))
            entries.emplace_back(At(node + 0xC), At(node + 0x10));
        return entries;
    }

    HMODULE module_ = nullptr;
    void(__cdecl* clear_)() = nullptr;
    void(__cdecl* add_)(uint32_t, const void*) = nullptr;
};

TEST_F(EditorPeer, TheTokenMapKeepsItsNodesInOrderInTheModulesLayout) {
    const uintptr_t head = At(Map() + 4);
    ASSERT_TRUE(IsHead(head));
    EXPECT_EQ(At(Map() + 8), 0u);
    // In an empty map the head links to itself; the size word at Map()+8 is the count of nodes.
    EXPECT_EQ(At(head + 4), head) << "an empty map's root is its head";
    EXPECT_TRUE(InOrder().empty());

    int a, b, c, d;
    const uint32_t kNull = 0;
    for (const auto& [actorValue, token] : {std::pair{0x02000850u, Word(&a)}, std::pair{0x01000800u, Word(&b)},
                                            std::pair{0x02000900u, Word(&c)}, std::pair{0x01000801u, kNull},
                                            std::pair{0x00000800u, Word(&d)}})
        add_(actorValue, reinterpret_cast<const void*>(token));
    // All five keys are counted, including 0x01000801, which carries a null token; the in-order
    // walk then returns them sorted by actor value.
    EXPECT_EQ(At(Map() + 8), 5u);
    EXPECT_EQ(InOrder(), (std::vector<std::pair<uint32_t, uint32_t>>{{0x00000800, Word(&d)},
                                                                     {0x01000800, Word(&b)},
                                                                     {0x01000801, kNull},
                                                                     {0x02000850, Word(&a)},
                                                                     {0x02000900, Word(&c)}}));
    EXPECT_EQ(At(At(head) + 0xC), 0x800u) << "the head's left is the smallest";
    EXPECT_EQ(At(At(head + 8) + 0xC), 0x02000900u) << "its right the largest";
    EXPECT_EQ(At(At(head + 4) + 4), head) << "the root's parent is the head";
    EXPECT_EQ(At(At(head + 4) + 0xC), 0x02000850u) << "the first added stays the root";

    // Adding a key already present only replaces its token, so the count stays at 5.
    add_(0x01000801, &a);  // a known actor value's node takes the token
    EXPECT_EQ(At(Map() + 8), 5u);
    EXPECT_EQ(InOrder()[2], (std::pair<uint32_t, uint32_t>{0x01000801, Word(&a)}));
    clear_();
    EXPECT_EQ(At(Map() + 8), 0u);
    // After a clear, the head's left link points back to the head, which is the empty-map state
    // checked at the top.
    EXPECT_EQ(At(head), head);
}

TEST_F(EditorPeer, TheMapHoldsTheEditorsTokensWithTheirGroupAtB8) {
    // Sync fills the map from the editor's tokens; each token's group is read as the float at
    // offset 0xB8.
    Peer::Sync();
    std::vector<std::pair<uint32_t, float>> groups;
    for (const auto& [actorValue, token] : InOrder())
        groups.emplace_back(actorValue, *reinterpret_cast<const float*>(token + 0xB8));
    EXPECT_EQ(groups, (std::vector<std::pair<uint32_t, float>>{{0x01000800, 2.0f}, {0x01000801, 2.0f}}));
    // Dropping a token nulls the node's token but keeps the node, so the walk still lists
    // 0x01000801, last.
    ASSERT_TRUE(Peer::DropToken(0x01000801));
    EXPECT_EQ(InOrder().back(), (std::pair<uint32_t, uint32_t>{0x01000801, 0})) << "the node stays, its token null";
}

TEST_F(EditorPeer, ItsCallerOfTheRoutineNamesEveryRegisterTheRoutineDidNotGiveBack) {
    auto runs = Export<uint32_t(__cdecl*)()>("HostSim_TokenRoutineRuns");
    auto* routine = reinterpret_cast<uint8_t*>(module_) + Peer::kRoutineOffset;
    uint8_t original[16];
    // The routine's first 16 bytes are saved so that each case can write its own code over them
    // and then restore the module's code.
    std::memcpy(original, routine, sizeof original);
    const uint32_t before = runs();
    std::string changed = "?";
    ASSERT_TRUE(Peer::RunRoutine(changed));
    EXPECT_EQ(changed, "") << "the module's own routine keeps every register";
    EXPECT_EQ(runs(), before + 1);

    struct Case {
        const char* what;
        std::vector<uint8_t> code;
        const char* changed;
    };
    const Case cases[] = {
            {"all saved and restored", {0x60, 0x9C, 0x9D, 0x61, 0xC3}, ""},  // pushad, pushfd, popfd, popad, ret
            {"EBX and ESI changed", {0x31, 0xDB, 0x46, 0xC3}, "ebx, esi"},   // xor ebx, ebx ; inc esi ; ret
            {"a dword left pushed", {0x50, 0x8B, 0x44, 0x24, 0x04, 0xFF, 0xE0}, "eax, esp"},  // push eax ; jmp [esp+4]
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DWORD old = 0;
        // The code pages are made writable only while a case's bytes are written. The original
        // bytes and protection are put back after each case, so the next case starts from the
        // module's own routine.
        VirtualProtect(routine, sizeof original, PAGE_EXECUTE_READWRITE, &old);
        std::memcpy(routine, c.code.data(), c.code.size());
        ASSERT_TRUE(Peer::RunRoutine(changed));
        EXPECT_EQ(changed, c.changed);
        std::memcpy(routine, original, sizeof original);
        VirtualProtect(routine, sizeof original, old, &old);
    }
}

}  // namespace
