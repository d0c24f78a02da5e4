// One evaluation of a four-operator chain through the host's value update: a
// numeric chain before the tile engine's rows are in (the host's own code), then
// a string chain and the same numeric chain through the rows, in one run.
#include <cstdio>
#include <string_view>

#include "BenchTimer.h"
#include "TilesInit.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"
#include "image/HostImage.h"
#include "model/Tile.h"
#include "model/TileValue.h"

namespace {

// Operator codes passed to AddStringOperator in StringChain.
constexpr uint16_t kAppend = 2028, kPrepend = 2029;

void Measure(const char* what, double value, const char* unit) { std::printf("%s\t%.1f\t%s\n", what, value, unit); }

// user1 := copy user0, add 2, sub 1, add 0.5.
Tile::Value* NumericChain(Tile* tile) {
    // With user0 at 3, the chain yields 3 + 2 - 1 + 0.5 = 4.5 in user1.
    HostSim::Tiles::SetValue(tile, TileTrait::User0, 3.0f);
    Tile::Value* value = tile->GetOrCreateValue(TileTrait::User0 + 1);
    value->AddRefOperator(tile, TileTrait::User0, TileOperator::Copy);
    value->AddFloatOperator(2.0f, TileOperator::Add);
    value->AddFloatOperator(1.0f, TileOperator::Subtract);
    value->AddFloatOperator(0.5f, TileOperator::Add);
    return value;
}

// user3 := copy user2 ("Sword"), prepend "Iron ", append "!", append "?".
Tile::Value* StringChain(Tile* tile) {
    HostSim::Tiles::SetValue(tile, TileTrait::User0 + 2, "Sword");
    Tile::Value* value = tile->GetOrCreateValue(TileTrait::User0 + 3);
    value->AddRefOperator(tile, TileTrait::User0 + 2, TileOperator::Copy);
    value->AddStringOperator("Iron ", kPrepend, true);
    value->AddStringOperator("!", kAppend, true);
    value->AddStringOperator("?", kAppend, true);
    return value;
}

}  // namespace

int main() {
    if (!HostImage::Prepare()) return 1;
    const int calls = 200000;
    Tile* tile = HostSim::Tiles::MakeTile<Tile>(nullptr, TileType::First, "bench");
    Tile::Value* numeric = NumericChain(tile);
    // Timed before the rows are installed below; the same value object is timed again after, so
    // both numbers cover the identical chain.
    const double unpatched = BenchTimer::NsPerCall(calls, [&] { numeric->Update(false); });

    ZEL::Tiles::Hooks::Initialize();
    HostImage::RunStartRoutines();
    // Built only after the rows and start routines are in, so this chain is timed only through the
    // patched path.
    Tile::Value* text = StringChain(tile);
    const double strings = BenchTimer::NsPerCall(calls, [&] { text->Update(false); });
    const double patchedNumeric = BenchTimer::NsPerCall(calls, [&] { numeric->Update(false); });
    // Copying "Sword", prepending "Iron ", then appending "!" and "?" in that order must give
    // "Iron Sword!?"; a null text counts as empty, and a mismatch exits with 3 before any
    // measurement is printed.
    if (std::string_view(text->text.c_str() ? text->text.c_str() : "") != "Iron Sword!?") return 3;

    Measure("numeric chain of 4, unpatched", unpatched, "ns/evaluation");
    Measure("string chain of 4, patched", strings, "ns/evaluation");
    // Compares the patched string chain with the unpatched numeric one, since no unpatched string
    // time is taken.
    Measure("string patched / numeric unpatched", strings / unpatched, "x");
    Measure("numeric chain of 4, patched", patchedNumeric, "ns/evaluation");
    Measure("numeric chain patched / unpatched", patchedNumeric / unpatched, "x");
    std::printf("note: a patched evaluation passes two rows (start, end) and per operator two or three: the code "
                "read (the stub's own instructions, nothing saved), the operator (a guard passes a host operator on "
                "while no group text waits and the result is a number already; copy and the string operators run "
                "the handler with the x87 state saved), and for a numeric one its number stored (x87 state saved: "
                "the handler compares and pops the host's numbers)\n");
    // The tile is destroyed only after every Update on its values has run, since both chains'
    // value pointers belong to it.
    HostSim::Tiles::DestroyTile(tile);
    return 0;
}
