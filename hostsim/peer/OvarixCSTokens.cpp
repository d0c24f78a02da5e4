// The other actor-value plugin's editor module, as far as the program meets it:
// its map of actor-value tokens, a search tree in the module's own layout that
// the simulated editor keeps in step with its tokens through the exports below
// (never our compiler's map: the program reads its nodes by their offsets), and
// the caller of its routine at +0x2F068, which checks every register it gets back.
#include <cstddef>
#include <cstdint>

namespace {

// The module's tree node: +0 left, +4 parent, +8 right, +0xC the actor value,
// +0x10 the token, +0x14 colour, +0x15 non-zero for the head. The head's parent
// is the root, its left the smallest node, its right the largest; a missing
// child is the head. The tree is a plain search tree: it is not balanced.
struct Node {
    Node* left;
    Node* parent;
    Node* right;
    uint32_t actorValue;
    const void* token;
    uint8_t colour;
    uint8_t isHead;
    uint8_t pad[2];
};
static_assert(offsetof(Node, actorValue) == 0x0C && offsetof(Node, token) == 0x10);
static_assert(offsetof(Node, colour) == 0x14 && offsetof(Node, isHead) == 0x15 && sizeof(Node) == 0x18);

struct Map {
    uint32_t comparator;
    Node* head;
    uint32_t size;
};
static_assert(offsetof(Map, head) == 4 && offsetof(Map, size) == 8);

constexpr uint8_t kBlack = 1;

Node g_head;
uint32_t g_routineRuns = 0;

}  // namespace

extern "C" {
extern Map OvarixCS_TokenMap;  // at +0x5E6F8 (OvarixCSImage.S)
extern uint32_t OvarixCS_After[8];
extern uint32_t OvarixCS_EspBefore;
uint32_t OvarixCS_CallRoutineChecked();
}

namespace {

void Empty() {
    g_head = {&g_head, &g_head, &g_head, 0, nullptr, kBlack, 1, {}};
    OvarixCS_TokenMap.head = &g_head;
    OvarixCS_TokenMap.size = 0;
}

// The map is there, empty, from the moment the module is loaded.
const struct Start {
    Start() { Empty(); }
} g_start;

void Free(Node* node) {
    if (node->isHead) return;
    Free(node->left);
    Free(node->right);
    delete node;
}

}  // namespace

extern "C" {

__declspec(dllexport) void HostSim_ClearTokens() {
    Free(g_head.parent);
    Empty();
}

// A new actor value gets a node in order; a known one's node takes the token.
__declspec(dllexport) void HostSim_AddToken(uint32_t actorValue, const void* token) {
    Node* parent = &g_head;
    Node* at = g_head.parent;
    bool left = true;
    while (!at->isHead) {
        if (actorValue == at->actorValue) {
            at->token = token;
            return;
        }
        parent = at;
        left = actorValue < at->actorValue;
        at = left ? at->left : at->right;
    }
    Node* node = new Node{&g_head, parent, &g_head, actorValue, token, kBlack, 0, {}};
    if (parent == &g_head) {
        g_head.parent = g_head.left = g_head.right = node;
    } else {
        (left ? parent->left : parent->right) = node;
        if (left && parent == g_head.left) g_head.left = node;
        if (!left && parent == g_head.right) g_head.right = node;
    }
    ++OvarixCS_TokenMap.size;
}

// Bits of the registers the routine did not give back: eax, ecx, edx, ebx, esp,
// ebp, esi, edi from bit 0 on.
__declspec(dllexport) uint32_t HostSim_RunTokenRoutine() { return OvarixCS_CallRoutineChecked(); }

// How often the routine's own body has run (it runs no more once replaced).
__declspec(dllexport) uint32_t HostSim_TokenRoutineRuns() { return g_routineRuns; }

void OvarixCS_TokensChanged() { ++g_routineRuns; }

uint32_t OvarixCS_ChangedRegisters() {
    const uint32_t expected[8] = {0x11111111, 0x22222222, 0x33333333, 0x44444444,
                                  OvarixCS_EspBefore, 0x66666666, 0x77777777, 0x88888888};
    uint32_t changed = 0;
    for (int i = 0; i < 8; ++i)
        if (OvarixCS_After[i] != expected[i]) changed |= 1u << i;
    return changed;
}

}  // extern "C"
