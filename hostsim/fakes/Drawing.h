#pragma once
// The host's drawing of rotated images as the simulator plays it. The object
// that turns an image (0x405790 with 0) is there or, on demand, null; the matrix
// builder (0x70FD80) makes a real rotation of the x-z plane about the y axis; the
// object keeps what it is given (0x5B6860) and a tile's render object takes it at
// its update (0x707370). Both print what they received. An image tile gets its
// render object at the end of its first update in a frame.
#include <cstdint>

#include "fakes/TileLayout.h"

namespace HostSim::Drawing {

// Whether 0x405790 hands out its object (true at start).
void SetRotatorAvailable(bool available);

// The render object of a tile, made on the host heap (null when it has none).
Tiles::Layout::RenderObject* RenderObjectOf(const void* tile);
void MakeRenderObject(void* tile);
// Frees the render object the simulator made for a dying tile.
void ReleaseRenderObject(void* tile);

// Where a point (x, z) of the tile is drawn by its render object's last update.
struct Point {
    double x, z;
};
Point Drawn(const void* tile, Point p);

// What the object last received through 0x5B6860, and how often.
struct Received {
    float rotation[3][3];
    float pivot[3];
    float offset[3];
    float angleBuilt;  // what 0x70FD80 was last given
    bool builtOnZeros;  // and whether the matrix it was given held only zeros
    uint32_t calls;
};
const Received& LastReceived();
void Reset();

}  // namespace HostSim::Drawing
