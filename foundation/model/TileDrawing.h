#pragma once
// The host's drawing objects that a rotated image tile goes through: a 3x3
// rotation matrix and a vector, as the host lays them out, the object that turns
// an image about a point, and a tile's render object (Tile +0x24).
#include <cstddef>
#include <cstdint>

struct Vector3 {
    float x, y, z;  // +0x00, +0x04, +0x08
};
static_assert(sizeof(Vector3) == 12);

struct Matrix3 {
    float m[3][3];  // +0x00 row by row
};
static_assert(sizeof(Matrix3) == 36);

// Reached only through the host's functions.
struct PivotRotator;

// A tile's render object, as far as the program writes it.
struct RenderObject {
    uint8_t unk00[0x60];
    float scale;  // +0x60 the local map's zoom
};
static_assert(offsetof(RenderObject, scale) == 0x60);
