/*
 * Plays the host's drawing of rotated images. HostFake_Matrix3_MakeRotation fills a y-axis
 * rotation and notes what it was given. HostFake_PivotRotator_SetRotation stores a matrix, pivot
 * and offset in the single g_rotator, and HostFake_RenderObject_Update copies those stored values
 * into a tile's render object. MakeRenderObject makes render objects on the host heap and lists
 * them in g_made, so ReleaseRenderObject frees only those. Reset clears what the rotator received
 * and makes it available again, but leaves g_made as it is.
 */
#include "fakes/Drawing.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "fakes/TileInternals.h"

namespace HostSim::Drawing {
namespace {
using Tiles::Layout::RenderObject;
using Tiles::Layout::Tile;

// The object behind 0x405790; what it receives is kept in it.
struct Rotator {
    Received received;
};
Rotator g_rotator{};
bool g_available = true;
std::set<const void*> g_made;

// How far a matrix of the builder turns the x-z plane, in degrees anticlockwise
// with x to the right and z up: the builder's angle taken negatively.
double TurnOf(const float (*m)[3]) { return std::atan2(-m[0][2], m[0][0]) * 180.0 / 3.14159265358979323846; }
const char* NameOf(const Tile* tile) { return tile && tile->name.data ? tile->name.data : "(unnamed)"; }
}  // namespace

void SetRotatorAvailable(bool available) { g_available = available; }

RenderObject* RenderObjectOf(const void* tile) {
    return static_cast<RenderObject*>(static_cast<const Tile*>(tile)->renderObject);
}

void MakeRenderObject(void* tile) {
    auto* t = static_cast<Tile*>(tile);
    auto* render = static_cast<RenderObject*>(HostFake_Heap_Allocate(sizeof(RenderObject)));
    if (!render) return;
    std::memset(render, 0, sizeof(RenderObject));
    render->tile = t;
    // Starts as the identity with zero pivot and offset, so Drawn returns a point unchanged until
    // the first update.
    for (int i = 0; i < 3; ++i) render->rotation[i][i] = 1.0f;
    t->renderObject = render;
    g_made.insert(render);
}

void ReleaseRenderObject(void* tile) {
    auto* t = static_cast<Tile*>(tile);
    // A render object not made here is left alone, because erase finds nothing to remove.
    if (!t->renderObject || !g_made.erase(t->renderObject)) return;
    HostFake_Heap_Free(t->renderObject);
    t->renderObject = nullptr;
}

Point Drawn(const void* tile, Point p) {
    const RenderObject* r = RenderObjectOf(tile);
    // Turns the point about the pivot, then adds the offset. Only the x and z rows are used. With
    // the identity, pivot x and z of 1, an offset of (2, 0) and the point (3, 3), the result is
    // (5, 3). The tile must already have a render object.
    const double dx = p.x - r->pivot[0], dz = p.z - r->pivot[2];
    return {r->rotation[0][0] * dx + r->rotation[0][2] * dz + r->pivot[0] + r->offset[0],
            r->rotation[2][0] * dx + r->rotation[2][2] * dz + r->pivot[2] + r->offset[2]};
}

const Received& LastReceived() { return g_rotator.received; }

void Reset() {
    g_rotator = {};
    g_available = true;
}

}  // namespace HostSim::Drawing

using namespace HostSim::Drawing;

extern "C" {

// The argument is ignored. The result is null only after SetRotatorAvailable(false).
void* __cdecl HostFake_PivotRotator_Get(uint32_t) { return g_available ? &g_rotator : nullptr; }

// The rotation about the y axis by the angle: x' = c x + s z, z' = -s x + c z.
void __thiscall HostFake_Matrix3_MakeRotation(float (*m)[3], float angle) {
    g_rotator.received.angleBuilt = angle;
    static const float zeros[3][3] = {};
    // Checked before the matrix is overwritten.
    g_rotator.received.builtOnZeros = std::memcmp(m, zeros, sizeof zeros) == 0;
    const float c = std::cos(angle), s = std::sin(angle);
    // At π/2, c is 0 and s is 1, so x' = z and z' = -x.
    const float rows[3][3] = {{c, 0.0f, s}, {0.0f, 1.0f, 0.0f}, {-s, 0.0f, c}};
    std::memcpy(m, rows, sizeof rows);
}

void __thiscall HostFake_PivotRotator_SetRotation(Rotator* rotator, const float (*m)[3], const float* pivot,
                                                  const float* offset) {
    Received& r = rotator->received;
    std::memcpy(r.rotation, m, sizeof r.rotation);
    std::memcpy(r.pivot, pivot, sizeof r.pivot);
    std::memcpy(r.offset, offset, sizeof r.offset);
    // Counts every call since Reset.
    ++r.calls;
    std::printf("[host] rotation set: a turn of %g degrees about (%g, %g, %g), offset (%g, %g, %g)\n", TurnOf(m),
                pivot[0], pivot[1], pivot[2], offset[0], offset[1], offset[2]);
    std::fflush(stdout);
}

// The render object takes what the rotator holds.
void __thiscall HostFake_RenderObject_Update(RenderObject* render, float time, bool controllers) {
    // Takes the values of g_rotator, the only rotator there is, whichever render object is
    // updated.
    const Received& r = g_rotator.received;
    std::memcpy(render->rotation, r.rotation, sizeof r.rotation);
    std::memcpy(render->pivot, r.pivot, sizeof r.pivot);
    std::memcpy(render->offset, r.offset, sizeof r.offset);
    ++render->updates;
    render->time = time;
    render->controllers = controllers ? 1 : 0;
    std::printf("[host] %s drawn turned by %g degrees about (%g, %g) (update %g, %d)\n", NameOf(render->tile),
                TurnOf(r.rotation), r.pivot[0], r.pivot[2], time, controllers ? 1 : 0);
    std::fflush(stdout);
}

}  // extern "C"
