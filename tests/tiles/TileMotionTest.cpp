// Rotation, locus, ratio, animation time and the action clock, with the tile
// engine's rows written into this process: the simulated host's setters, frames
// and drawing reach the program through the sites, and each site entered through
// the harness beside the same run through the host's original bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "TileMotion.h"
#include "fakes/Drawing.h"
#include "fakes/Frames.h"
#include "fakes/Heap.h"
#include "fakes/TileLayout.h"
#include "fakes/UI.h"
#include "foundation/TileTestSupport.h"
#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "host/HostHeap.h"
#include "model/ActionRecord.h"
#include "model/Menu.h"
#include "model/TileAction.h"
#include "model/TileValue.h"
#include "model/UIManager.h"

namespace {

using HostSim::Harness::Entry;
using HostSim::Harness::Exit;
using HostSim::Harness::RunSite;
namespace Sim = HostSim::Tiles;
namespace Hooks = ZEL::Tiles::Hooks;

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kScratch = 0x9E1000;  // clear of the simulator's fixed jumps at 0x9E0000
// The bit in changeFlags that setting an image's rotation raises and a frame clears once it has
// drawn the turn; the tests test it with this mask.
constexpr uint32_t kRotationPending = 0x400;

// The cast from a pointer to uint32_t compiles only where pointers are 32 bits wide, which the
// harness's 32-bit registers also need.
uint32_t Word(const void* p) { return reinterpret_cast<uint32_t>(p); }

// A HUD menu (1004) open over a root tile, with an image tile of 200 x 100 in it.
class TileMotion : public TileTest::HostTreeTest {
protected:
    // The image is 200 wide and 100 high, which gives the pivot points the rotation cases expect:
    // x of 0, 100 or 200 and z of 0, -50 or -100.
    void SetUp() override {
        HostTreeTest::SetUp();
        TileTest::InstallTileEngine();
        HostSim::UI::Reset();
        HostSim::Drawing::Reset();
        root = Make(nullptr, "HUDMainMenu", TileType::Menu);
        menu = HostSim::UI::MakeMenu<Menu>(1004, root);
        HostSim::UI::OpenMenu(menu);
        image = Make(root, "pic", TileType::Image);
        image->SetFloat(TileTrait::Width, 200.0f);
        image->SetFloat(TileTrait::Height, 100.0f);
    }
    // The steps run in reverse of SetUp. The menu is closed and unlinked from the root before it
    // is freed, so the root never points at freed memory while the tiles in roots_ are destroyed.
    void TearDown() override {
        HostSim::UI::CloseMenu(menu);
        Sim::SetMenu(root, nullptr);
        HostHeap::Free(menu);
        for (Tile* tile : roots_) Sim::DestroyTile(tile);
        roots_.clear();
        HostSim::UI::Reset();
        HostTreeTest::TearDown();
    }
    // Lays the host's own bytes in scratch space and runs them from there.
    static Exit RunOriginal(const std::vector<uint8_t>& bytes, const Entry& entry) {
        // RunSite is told to stop at the address just past the last laid byte, so the run covers
        // exactly those bytes and nothing after them.
        ScratchCode::Lay(kScratch, bytes);
        return RunSite(kScratch, entry, {kScratch + static_cast<uint32_t>(bytes.size())});
    }
    Tile* root = nullptr;
    Tile* image = nullptr;
    Menu* menu = nullptr;
};

// --- the angle --------------------------------------------------------------

// The host's loop, on the float it reads.
float LoopedDegrees(float d) {
    while (d > 360.0f) d -= 360.0f;
    while (d < 0.0f) d += 360.0f;
    // The result stays in [0, 360] and keeps 360 itself, because the first loop only subtracts
    // while the value is above 360. For example, 720 gives 360 and -360 gives 0.
    return d;
}

// The hook reaches the loop's answer without looping. 1e8 is 277777 turns of 360 plus 280, and
// -1e8 gives 360 - 280 = 80. NaN of either sign and both infinities give 0 instead of NaN or a
// loop that never ends.
TEST(RotationAngle, IsReducedInOneStepWithTheLoopsResults) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double degrees, expected;
    } cases[] = {
        {nan, 0},      {-nan, 0},
        {370, 10},     {-30, 330},         {720, 360},     {360, 360},  {-360, 0},    {0, 0},
        {10, 10},      {1080.5, 0.5},      {-0.25, 359.75}, {-720, 0},  {123456.75, 336.75},
        {1e8, 280},    {-1e8, 80},         {1e10, 280},    {inf, 0},    {-inf, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Hooks::NormalizedDegrees(c.degrees), c.expected) << c.degrees;
    // Below the size where 360 stops being exact in a float, the loop and the
    // remainder agree everywhere.
    for (float d = -1500.0f; d <= 1500.0f; d += 0.125f)
        ASSERT_EQ(Hooks::NormalizedDegrees(d), LoopedDegrees(d)) << d;
    for (float d : {1e6f + 0.5f, 33554431.0f, 99999992.0f, -99999992.0f})
        EXPECT_EQ(Hooks::NormalizedDegrees(d), LoopedDegrees(d)) << d;
}

// --- rotation through the host's setters, frames and drawing ------------------

TEST_F(TileMotion, ARotationReachesTheDrawingWithItsAngleAndPivot) {
    HostSim::Frames::Run(0.0f);  // the image gets its render object
    ASSERT_NE(HostSim::Drawing::RenderObjectOf(image), nullptr);
    // The pivot reads like a keypad. 7, 8 and 9 are the top row (z 0), 4, 5 and 6 the middle (z
    // -50), and 1, 2 and 3 the bottom (z -100); the columns are x 0, 100 and 200. 0, 10 and a
    // fraction read as 5 (5.9 gives the centre). rotx is then added to x and roty to z, so pivot 1
    // with 3 and -4 reaches (3, -104).
    struct Case {
        float rotation, pivot, rotx, roty;
        double degrees;  // after the reduction
        float x, z;      // the pivot point reaching the host
    } cases[] = {
        {370, 7, 0, 0, 10, 0, 0},       {-30, 8, 0, 0, 330, 100, 0},   {720, 9, 0, 0, 360, 200, 0},
        {360, 4, 0, 0, 360, 0, -50},    {45, 5, 0, 0, 45, 100, -50},   {90, 6, 0, 0, 90, 200, -50},
        {1, 1, 0, 0, 1, 0, -100},       {2, 2, 0, 0, 2, 100, -100},    {3, 3, 0, 0, 3, 200, -100},
        {0, 0, 0, 0, 0, 100, -50},      {10, 10, 0, 0, 10, 100, -50},  {5, 5.9f, 0, 0, 5, 100, -50},
        {-360, 1, 3, -4, 0, 3, -104},   {15, 9, -20, 7.5f, 15, 180, 7.5f},
        // Neither a number nor finite: no turn at all.
        {std::numeric_limits<float>::quiet_NaN(), 5, 0, 0, 0, 100, -50},
        {std::numeric_limits<float>::infinity(), 5, 0, 0, 0, 100, -50},
    };
    // The expected count of render-object updates, raised by one for each case, because each case
    // applies exactly one pending rotation.
    uint32_t updates = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " pivot " << c.pivot);
        image->SetFloat(TileTrait::RotationP, c.pivot);
        image->SetFloat(TileTrait::RotationX, c.rotx);
        image->SetFloat(TileTrait::RotationY, c.roty);
        // Cleared so that the check after the frame shows that this case's frame set it.
        image->rotated = 0;
        image->SetFloat(TileTrait::Rotation, c.rotation);
        EXPECT_TRUE(image->changeFlags & kRotationPending) << "only marked by the change";
        HostSim::Frames::Run(0.0f);
        EXPECT_FALSE(image->changeFlags & kRotationPending);
        EXPECT_EQ(image->rotated, 1);
        const HostSim::Drawing::Received& got = HostSim::Drawing::LastReceived();
        // The expected angle is the negated radians, worked in double and rounded once to float,
        // and compared exactly. For example, 10 degrees gives -0.174533.
        EXPECT_EQ(got.angleBuilt, static_cast<float>(-(c.degrees * kPi / 180.0)));
        EXPECT_TRUE(got.builtOnZeros);
        EXPECT_EQ(got.pivot[0], c.x);
        EXPECT_EQ(got.pivot[1], 0.0f);
        EXPECT_EQ(got.pivot[2], c.z);
        EXPECT_EQ(std::vector<float>(got.offset, got.offset + 3), (std::vector<float>{0, 0, 0}));
        const auto* render = HostSim::Drawing::RenderObjectOf(image);
        // Across all 16 cases the time stays 0 and the controller count stays 1, so applying a
        // rotation reuses one controller instead of adding one each time.
        EXPECT_EQ(render->updates, ++updates);
        EXPECT_EQ(render->time, 0.0f);
        EXPECT_EQ(render->controllers, 1u);
    }
}

// Pivot 1 is (0, -100), and rotx 20 moves it to (20, -100). 370 reduces to 10 degrees.
TEST_F(TileMotion, TheDrawnImageKeepsItsPivotAndTurnsACornerByTheAngle) {
    HostSim::Frames::Run(0.0f);
    image->SetFloat(TileTrait::RotationP, 1.0f);  // the bottom-left corner
    image->SetFloat(TileTrait::RotationX, 20.0f);
    image->SetFloat(TileTrait::Rotation, 370.0f);
    HostSim::Frames::Run(0.0f);
    using HostSim::Drawing::Point;
    const Point pivot{20.0, -100.0};
    const Point still = HostSim::Drawing::Drawn(image, pivot);
    EXPECT_NEAR(still.x, pivot.x, 1e-4);
    EXPECT_NEAR(still.z, pivot.z, 1e-4);
    // The top-right corner, seen from the pivot before and after: anticlockwise by 10.
    const Point corner{200.0, 0.0};
    const Point drawn = HostSim::Drawing::Drawn(image, corner);
    const double vx = corner.x - pivot.x, vz = corner.z - pivot.z;
    const double wx = drawn.x - pivot.x, wz = drawn.z - pivot.z;
    // atan2 of the cross product over the dot product gives the signed angle from the corner's old
    // direction to its new one. A positive 10 means anticlockwise in the x-z plane.
    EXPECT_NEAR(std::atan2(vx * wz - vz * wx, vx * wx + vz * wz) * 180.0 / kPi, 10.0, 1e-4);
    // The distance to the pivot is unchanged, so the drawing is a pure turn with no scaling.
    EXPECT_NEAR(std::hypot(wx, wz), std::hypot(vx, vz), 1e-3);
}

TEST_F(TileMotion, ARotationWaitsUntilTheTileCanDraw) {
    image->SetFloat(TileTrait::Rotation, 30.0f);
    EXPECT_TRUE(image->changeFlags & kRotationPending);
    HostSim::Frames::Run(0.0f);  // no render object during this update: made at its end
    EXPECT_NE(HostSim::Drawing::RenderObjectOf(image), nullptr);
    // The bit survives the frame, so the rotation is applied at a later frame instead of being
    // lost.
    EXPECT_TRUE(image->changeFlags & kRotationPending);
    EXPECT_EQ(image->rotated, 0);
    EXPECT_EQ(HostSim::Drawing::LastReceived().calls, 0u);

    HostSim::Drawing::SetRotatorAvailable(false);  // the host has no rotator to give
    HostSim::Frames::Run(0.0f);
    // Without a rotator the rotation stays pending and nothing is drawn.
    EXPECT_TRUE(image->changeFlags & kRotationPending);
    EXPECT_EQ(HostSim::Drawing::LastReceived().calls, 0u);

    HostSim::Drawing::SetRotatorAvailable(true);
    HostSim::Frames::Run(0.0f);
    EXPECT_FALSE(image->changeFlags & kRotationPending);
    EXPECT_EQ(HostSim::Drawing::LastReceived().calls, 1u);
    HostSim::Frames::Run(0.0f);  // nothing pending: nothing drawn again
    EXPECT_EQ(HostSim::Drawing::LastReceived().calls, 1u);

    // Only image tiles turn.
    for (uint32_t type : {TileType::Text, TileType::First}) {
        Tile* other = Make(root, "other", type);
        other->SetFloat(TileTrait::Rotation, 30.0f);
        // Setting a rotation on a text tile or a tile of the First type raises no pending bit.
        EXPECT_FALSE(other->changeFlags & kRotationPending) << type;
    }
}

// --- locus, animation time, ratio -------------------------------------------

TEST_F(TileMotion, AChildFollowsItsParentsMovesAndTurns) {
    // Locus is set on parent and child only. The child's LocusRotation is 30 + 15 = 45, leaving
    // out top's 100. Its LocusX is 1 + 10 + 5 = 16, which does take top's x.
    Tile* top = Make(nullptr, "top");
    Tile* parent = Make(top, "parent");
    Tile* child = Make(parent, "child");
    for (Tile* t : {parent, child}) t->SetFloat(TileTrait::Locus, 2.0f);
    top->SetFloat(TileTrait::Rotation, 100.0f);  // the topmost tile never counts
    top->SetFloat(TileTrait::X, 5.0f);
    child->SetFloat(TileTrait::Rotation, 30.0f);
    child->SetFloat(TileTrait::X, 1.0f);
    parent->SetFloat(TileTrait::Rotation, 15.0f);
    parent->SetFloat(TileTrait::X, 10.0f);
    EXPECT_EQ(child->GetFloat(TileTrait::LocusRotation), 45.0f);
    EXPECT_EQ(child->GetFloat(TileTrait::LocusX), 16.0f);
    EXPECT_EQ(parent->GetFloat(TileTrait::LocusX), 15.0f);
    // Values set on the parent after the child's still reach the child's locus: 30 + 20 = 50 and 1
    // + 12 + 5 = 18.
    parent->SetFloat(TileTrait::Rotation, 20.0f);
    parent->SetFloat(TileTrait::X, 12.0f);
    EXPECT_EQ(child->GetFloat(TileTrait::LocusRotation), 50.0f);
    EXPECT_EQ(child->GetFloat(TileTrait::LocusX), 18.0f);
    parent->SetFloat(TileTrait::Y, -3.0f);
    parent->SetFloat(TileTrait::Depth, 4.0f);
    // The child and top keep y and depth at 0, so the child's locus values come from the parent
    // alone.
    EXPECT_EQ(child->GetFloat(TileTrait::LocusY), -3.0f);
    EXPECT_EQ(child->GetFloat(TileTrait::LocusDepth), 4.0f);
}

TEST_F(TileMotion, AValueThatItsEvaluationChangesCountsAsChanged) {
    Tile* source = Make(root, "source");
    Tile* follower = Make(root, "follower");
    follower->SetFloat(TileTrait::Locus, 2.0f);
    // The follower's x copies the source's user0: no setter ever writes that x.
    follower->GetOrCreateValue(TileTrait::X)->AddRefOperator(source, TileTrait::User0, TileOperator::Copy);
    for (float x : {7.0f, -2.5f}) {
        source->SetFloat(TileTrait::User0, x);
        EXPECT_EQ(follower->GetFloat(TileTrait::X), x);
        EXPECT_EQ(follower->GetFloat(TileTrait::LocusX), x) << "the evaluation's change reached the locus";
    }
}

// The times run 2.5, 2.5, 3, 0, 0 and give forwarded calls of 1, 1, 2, 3, 3: a repeated value is
// kept but not forwarded again.
TEST_F(TileMotion, AnAnimationTimeIsForwardedOnlyWhenItChanges) {
    Tile* animated = Make(root, "anim", TileType::Animated);
    Tile* rect = Make(root, "rect");
    const float times[] = {2.5f, 2.5f, 3.0f, 0.0f, 0.0f};
    const size_t expectedCalls[] = {1, 1, 2, 3, 3};
    for (size_t i = 0; i < std::size(times); ++i) {
        animated->SetFloat(TileTrait::AnimTime, times[i]);
        rect->SetFloat(TileTrait::AnimTime, times[i]);
        EXPECT_EQ(Sim::CountCalls("SetAnimTime", animated), expectedCalls[i]) << i;
        // Even a repeated value is stored at this offset of the tile.
        EXPECT_EQ(TileTest::At<float>(animated, 0x58), times[i]) << "kept where the host keeps it";
    }
    std::vector<float> given;
    for (const Sim::Call& call : Sim::Calls())
        if (call.function == "SetAnimTime") given.push_back(call.args[0]);
    EXPECT_EQ(given, (std::vector<float>{2.5f, 3.0f, 0.0f}));
    // The rect tile is not the animated type, so nothing is forwarded for it.
    EXPECT_EQ(Sim::CountCalls("SetAnimTime", rect), 0u);
}

// The ratio is height divided by width. For example, 960 / 1280 = 0.75 and 1080 / 1920 = 0.5625.
TEST_F(TileMotion, TheRatioIsTheUISpacesHeightOverItsWidth) {
    HostSim::UI::Manager().menuRoot = root;
    struct Case {
        float width, height, ratio;
    } cases[] = {{1280, 960, 0.75f}, {1920, 1080, 0.5625f}, {3, 1, static_cast<float>(1.0 / 3.0)}};
    for (const Case& c : cases) {
        HostSim::UI::SetUISize(c.width, c.height);
        Hooks::UpdateRatio();
        EXPECT_EQ(Sim::FloatOf(root, TileTrait::Ratio), c.ratio) << c.width;
    }
    HostSim::UI::Manager().menuRoot = nullptr;
    Hooks::UpdateRatio();  // no root yet: nothing to write into
}

// --- running actions ------------------------------------------------------------

TEST_F(TileMotion, AFadeRecordHasTheModeAndAPausedFadeStandsStill) {
    image->SetFloat(TileTrait::User0, 0.0f);
    // The value fades from 0 to 10 over 2 seconds, so each unpaused one-second frame adds 5.
    image->FadeFloat(TileTrait::User0, 0.0f, 10.0f, 2.0f);
    ActionRecord* record = UIManager::GetSingleton()->actions;
    ASSERT_NE(record, nullptr);
    // The record is 24 bytes, the size that site one allocates and zeroes, so the mode starts at
    // 0.
    EXPECT_EQ(HostSim::Heap::SizeOf(record), 24u);
    EXPECT_EQ(record->modeWord, 0u);
    record->mode = 1;
    HostSim::UI::SetHostPaused(true);
    HostSim::Frames::Run(1.0f);
    // Mode 1 while paused: the clock does not advance, so the value stays at its start.
    EXPECT_EQ(record->elapsed, 0.0f);
    EXPECT_EQ(image->GetFloat(TileTrait::User0), 0.0f);
    HostSim::UI::SetMenuMode(true);  // mode 1 runs in menu mode
    HostSim::UI::SetHostPaused(false);
    HostSim::Frames::Run(1.0f);
    EXPECT_EQ(image->GetFloat(TileTrait::User0), 5.0f);
    HostSim::Frames::Run(1.0f);
    EXPECT_EQ(image->GetFloat(TileTrait::User0), 10.0f);
    // Once the whole 2 seconds have elapsed, the record leaves the manager's list and the tile no
    // longer finds an action for User0.
    EXPECT_EQ(UIManager::GetSingleton()->actions, nullptr) << "ended at its time";
    EXPECT_EQ(Tile::FindAction(image, TileTrait::User0), nullptr);
}

// The table reads as follows. Mode 0 runs in every state. Mode 1 stops only when paused, whatever
// the menu mode. Mode 2 and any other value, such as 7, run only when the game is neither paused
// nor in menu mode.
TEST_F(TileMotion, ThePauseModesAgainstThePauseByteAndMenuMode) {
    struct State {
        bool paused, menuMode;
    } const states[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    struct Case {
        uint8_t mode;
        bool runs[4];  // in the states above
    } cases[] = {
        {0, {true, true, true, true}},
        {1, {true, false, true, false}},
        {2, {true, false, false, false}},
        {7, {true, false, false, false}},
    };
    // With a clock of 1.5 and a frame time of 0.25, a running clock leaves 1.75 and a stopped one
    // leaves 1.5.
    ActionRecord record{};
    record.elapsed = 1.5f;
    *Host::UIManager::FrameTime = 0.25f;
    for (const Case& c : cases) {
        record.modeWord = c.mode;
        for (size_t i = 0; i < std::size(states); ++i) {
            SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode) << " state " << i);
            HostSim::UI::SetHostPaused(states[i].paused);
            HostSim::UI::SetMenuMode(states[i].menuMode);
            EXPECT_EQ(Hooks::ActionClockRuns(&record), c.runs[i]);
            // The record is in ESI, where the displaced load reads it; ECX holds
            // another, whose mode would give the other answer.
            ActionRecord decoy{};
            // The decoy's mode gives a different answer in at least one state. For mode 0 the
            // decoy is mode 2, which stops whenever the game is paused or in menu mode. For the
            // other modes it is mode 0, which always runs.
            decoy.modeWord = c.mode == 0 ? 2 : 0;
            Entry entry;
            entry.regs.esi = Word(&record);
            entry.regs.ecx = Word(&decoy);
            entry.x87 = {7.0};  // what the host had below stays
            Exit out = RunSite(0x583C41, entry, {0x583C4A});
            ASSERT_TRUE(out.caught) << out.Describe();
            // The site leaves the clock, advanced or not, on top of the x87 stack, with the
            // caller's 7.0 still below it.
            EXPECT_EQ(out.x87, (std::vector<double>{c.runs[i] ? 1.75 : 1.5, 7.0}));
            EXPECT_EQ(out.EspDelta(), 0);
        }
    }
    // This leaves the fakes unpaused and out of menu mode.
    HostSim::UI::SetHostPaused(false);
    HostSim::UI::SetMenuMode(false);
}

// --- each row beside the host's own bytes ---------------------------------------

TEST_F(TileMotion, SiteOneAllocatesTheLargerRecordZeroedAndLeavesTheStackAsTheHeapsCall) {
    Entry entry;
    // The registers get marker values so that the last loop can show the site keeps them exactly
    // as the host's bytes do.
    entry.regs = {.ebx = 0xB0B0, .ebp = 0xE0E0, .esi = 0x5151, .edi = 0xD1D1};
    // This word sits below whatever the site pushes; stack[1] is checked against it.
    entry.stack = {0xCAFE};
    // This is the host's own sequence, built with ScratchCode and then run from scratch space.
    const std::vector<uint8_t> original = ScratchCode::At(kScratch)({0x6A, 0x14}).Call(0x401F00).Bytes();
    Exit host = RunOriginal(original, entry);
    Exit out = RunSite(0x58430B, entry, {0x584312});
    ASSERT_TRUE(host.caught && out.caught) << host.Describe() << out.Describe();
    // The host's bytes allocate 20 bytes and the site allocates 24, the size of the record the
    // fade test sees.
    EXPECT_EQ(HostSim::Heap::SizeOf(reinterpret_cast<void*>(host.regs.eax)), 20u);
    EXPECT_EQ(HostSim::Heap::SizeOf(reinterpret_cast<void*>(out.regs.eax)), 24u);
    const auto* bytes = reinterpret_cast<const uint8_t*>(out.regs.eax);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 24), std::vector<uint8_t>(24, 0));
    EXPECT_EQ(out.EspDelta(), host.EspDelta());  // the size stays pushed
    // The size argument stays on the stack: 0x14 (20) from the host and 24 from the site, with the
    // marker word unchanged below it.
    EXPECT_EQ(host.stack[0], 0x14u);
    EXPECT_EQ(out.stack[0], 24u);
    EXPECT_EQ(out.stack[1], host.stack[1]);
    for (auto reg : {&HostSim::Harness::Registers::ebx, &HostSim::Harness::Registers::ebp,
                     &HostSim::Harness::Registers::esi, &HostSim::Harness::Registers::edi})
        EXPECT_EQ(out.regs.*reg, host.regs.*reg);
    HostSim::Heap::Free(reinterpret_cast<void*>(host.regs.eax));
    HostSim::Heap::Free(reinterpret_cast<void*>(out.regs.eax));

    // When the allocation fails, the run still reaches its end, with 0 in EAX and the same stack
    // depth as the host's run.
    HostSim::Heap::FailNextAllocations(1);
    Exit failed = RunSite(0x58430B, entry, {0x584312});
    ASSERT_TRUE(failed.caught) << failed.Describe();
    EXPECT_EQ(failed.regs.eax, 0u);
    EXPECT_EQ(failed.EspDelta(), host.EspDelta());
}

TEST_F(TileMotion, SiteTwoLeavesARunningClockBitForBitAsTheHostsAdd) {
    const std::vector<uint8_t> original = {0xD9, 0x46, 0x04, 0xD8, 0x05, 0x9C, 0x3E, 0xB3, 0x00};
    ActionRecord record{};
    // An add that rounds: the sum stays on the x87 stack with more bits than a float.
    const float clocks[] = {1.1f, 0.0f, 3e-39f, 16777216.0f};
    const float frames[] = {1e-8f, 0.016f, 1e-45f, 1.0f};
    for (size_t i = 0; i < std::size(clocks); ++i) {
        SCOPED_TRACE(i);
        record.elapsed = clocks[i];
        *Host::UIManager::FrameTime = frames[i];
        Entry entry;
        entry.regs = {.eax = 0xA0A0, .ecx = 0xC1C1, .edx = 0xD0D0, .ebx = 0xB0B0, .esi = Word(&record)};
        // CF and ZF are set on entry, so any flag that the site changes and the host's bytes do
        // not would show in the comparison.
        entry.eflags = 0x202 | HostSim::Harness::kCF | HostSim::Harness::kZF;
        Exit host = RunOriginal(original, entry);
        Exit out = RunSite(0x583C41, entry, {0x583C4A});
        ASSERT_TRUE(host.caught && out.caught) << host.Describe() << out.Describe();
        // The whole x87 stack must match bit for bit, so the site may not round the sum to a
        // float.
        EXPECT_EQ(out.x87, host.x87);
        EXPECT_EQ(out.regs.eax, host.regs.eax);
        EXPECT_EQ(out.regs.ecx, host.regs.ecx);
        EXPECT_EQ(out.regs.edx, host.regs.edx);
        EXPECT_EQ(out.eflags & HostSim::Harness::kArithmeticFlags, host.eflags & HostSim::Harness::kArithmeticFlags);
        EXPECT_EQ(out.EspDelta(), 0);
    }
}

TEST_F(TileMotion, SiteThirtyTwoAppliesARotationAndThenTheHostsLoads) {
    const std::vector<uint8_t> original = {0x8B, 0x4E, 0x2C, 0x33, 0xED, 0x32, 0xC0};
    HostSim::Frames::Run(0.0f);
    struct Case {
        const char* name;
        uint32_t changeFlags;
        uint32_t ecxAfter;  // the word the host then loads
    } cases[] = {
        {"nothing pending", 0x1234, 0x1234},
        {"a rotation pending", 0x1234 | kRotationPending, 0x1234},  // applied first: the host loads it cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The site runs first on this word. The test then sets the word to what the site should
        // have left, so the host's bytes load the same value.
        image->changeFlags = c.changeFlags;
        Entry entry;
        entry.regs = {.eax = 0xA0A0A0A0, .ecx = 0xC0C0, .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xE0E0,
                      .esi = Word(image), .edi = 0xD1D1};
        Exit out = RunSite(0x58E89F, entry, {0x58E8A6});
        image->changeFlags = c.ecxAfter;
        Exit host = RunOriginal(original, entry);
        ASSERT_TRUE(host.caught && out.caught) << host.Describe() << out.Describe();
        // With a rotation pending, the site applies it and clears the bit before the load, so ECX
        // gets 0x1234 in both cases.
        EXPECT_EQ(out.regs.ecx, c.ecxAfter);
        EXPECT_EQ(out.regs.eax, 0xA0A0A000u);
        EXPECT_EQ(out.regs.ebp, 0u);
        // After the shared load, every register matches the host's run.
        EXPECT_EQ(std::memcmp(&out.regs, &host.regs, sizeof out.regs), 0);
        EXPECT_EQ(out.eflags & HostSim::Harness::kArithmeticFlags, host.eflags & HostSim::Harness::kArithmeticFlags);
        EXPECT_EQ(out.EspDelta(), host.EspDelta());
    }
}

TEST_F(TileMotion, SiteThirtyThreeHandsTheComparesFlagsOn) {
    const std::vector<uint8_t> original = {0x81, 0xFE, 0xAD, 0x0F, 0x00, 0x00, 0x57, 0x8B, 0xF9};
    // No locus here: a write of the handler's would run the host's routine, and its
    // site, again inside the run.
    image->changeFlags = 0;
    // The traits the handler acts on, their neighbours (which its stub skips) and a
    // value that only a signed test would let in, each entered with the flags clear and set.
    const uint32_t traits[] = {TileTrait::Depth,        TileTrait::Y,         TileTrait::X,
                               TileTrait::X + 1,        TileTrait::Depth - 1, TileTrait::User0,
                               TileTrait::Rotation - 1, TileTrait::Rotation + 1, TileTrait::AnimTime - 1,
                               TileTrait::AnimTime,     TileTrait::AnimTime + 1, 0x80000000u,
                               TileTrait::Rotation};
    // Every arithmetic flag except DF is set, on top of the base value 0x202.
    const uint32_t allSet = 0x202u | (HostSim::Harness::kArithmeticFlags & ~HostSim::Harness::kDF);
    for (uint32_t flags : {0x202u, allSet}) {
        for (uint32_t trait : traits) {
            SCOPED_TRACE(::testing::Message() << trait << " flags " << flags);
            Entry entry;
            // ESI carries the trait being written and ECX the tile, as the host passes them at
            // this site.
            entry.regs = {.eax = 0xA0A0, .ecx = Word(image), .edx = 0xD0D0, .ebx = 0xB0B0, .ebp = 0xE0E0,
                          .esi = trait, .edi = 0xD1D1};
            entry.eflags = flags;
            entry.stack = {0x5555};
            Exit host = RunOriginal(original, entry);
            Exit out = RunSite(0x58B2FC, entry, {0x58B305});
            ASSERT_TRUE(host.caught && out.caught) << host.Describe() << out.Describe();
            EXPECT_EQ(out.eflags & HostSim::Harness::kArithmeticFlags, host.eflags & HostSim::Harness::kArithmeticFlags);
            EXPECT_EQ(std::memcmp(&out.regs, &host.regs, sizeof out.regs), 0);
            // EDI ends up holding the tile from ECX, and the old EDI is pushed just above the
            // marker word, so ESP drops by 4.
            EXPECT_EQ(out.regs.edi, Word(image));
            EXPECT_EQ(out.EspDelta(), -4);
            EXPECT_EQ(out.stack[0], 0xD1D1u);  // EDI pushed
            EXPECT_EQ(out.stack[1], 0x5555u);
        }
    }
    // The handler ran: the rotation is pending.
    EXPECT_TRUE(image->changeFlags & kRotationPending);
}

}  // namespace
