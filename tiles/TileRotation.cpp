// Rotation of image tiles: a change of the rotation only marks the tile, and the
// tile's next update before drawing turns its image about its pivot, as soon as
// the tile has a render object.
#include <cmath>

#include "TileMotion.h"
#include "host/GameAddresses.h"
#include "host/HostConstants.h"
#include "model/Tile.h"
#include "model/TileDrawing.h"

namespace ZEL::Tiles::Hooks {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Where each pivot lies as fractions of the width (x) and of the height below the
// top edge (z), keypad order from 1.
struct PivotFractions {
    float x, z;
};
constexpr PivotFractions kPivots[9] = {
    {0.0f, -1.0f}, {0.5f, -1.0f}, {1.0f, -1.0f},  // 1 2 3: the bottom edge
    {0.0f, -0.5f}, {0.5f, -0.5f}, {1.0f, -0.5f},  // 4 5 6: the middle
    {0.0f, 0.0f},  {0.5f, 0.0f},  {1.0f, 0.0f},   // 7 8 9: the top edge
};
constexpr int kCentre = 5;

}  // namespace

// One exact remainder in place of taking 360 off (or adding it) until the angle
// is in range: the same results, but an infinite angle, or one so large that 360
// no longer changes it, would never leave such a loop. Not a number turns nothing.
double NormalizedDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0.0;
    if (degrees > 360.0) {
        const double rest = std::fmod(degrees, 360.0);
        return rest == 0.0 ? 360.0 : rest;
    }
    if (degrees < 0.0) {
        const double rest = std::fmod(degrees, 360.0);
        return rest < 0.0 ? rest + 360.0 : 0.0;
    }
    return degrees;
}

PivotPoint PivotOf(float pivot, float width, float height) {
    // Truncated toward zero; every value outside 1..9 is the centre.
    const int p = pivot >= 1.0f && pivot < 10.0f ? static_cast<int>(pivot) : kCentre;
    const PivotFractions& f = kPivots[p - 1];
    return {f.x * width, f.z * height};
}

bool ApplyRotation(Tile* tile) {
    auto* render = static_cast<RenderObject*>(tile->hostData);
    if (!render) return false;
    PivotRotator* rotator = Host::PivotRotator::Get(0);
    if (!rotator) return false;

    const double degrees = NormalizedDegrees(tile->GetFloat(TileTrait::Rotation));
    tile->rotated = 1;
    const auto angle = static_cast<float>(-(degrees * kPi / 180.0));

    PivotPoint point = PivotOf(tile->GetFloat(TileTrait::RotationP), tile->GetFloat(TileTrait::Width),
                               tile->GetFloat(TileTrait::Height));
    point.x += tile->GetFloat(TileTrait::RotationX);
    point.z += tile->GetFloat(TileTrait::RotationY);

    Matrix3 rotation{};
    Host::Matrix3::MakeRotation(&rotation, angle);
    const Vector3 pivot{point.x, 0.0f, point.z};
    const Vector3 offset{0.0f, 0.0f, 0.0f};
    Host::PivotRotator::SetRotation(rotator, &rotation, &pivot, &offset);
    Host::RenderObject::Update(render, 0.0f, true);
    return true;
}

void ApplyPendingRotation(Tile* tile) {
    if (!tile || !(tile->changeFlags & TileChange::RotationPending)) return;
    // Not drawable yet: tried again at the next update.
    if (ApplyRotation(tile)) tile->changeFlags &= ~TileChange::RotationPending;
}

void ApplyPendingRotationAtSite(Patch::HookContext& context) {
    ApplyPendingRotation(reinterpret_cast<Tile*>(static_cast<uintptr_t>(context.esi)));
}

}  // namespace ZEL::Tiles::Hooks
