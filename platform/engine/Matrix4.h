// A 4×4 float matrix, column-major as GL takes it: the entries of the
// engine's projection and model-view stacks and the model-view-projection
// matrix a shader receives. Drawing here is 2D, so the helpers cover an
// orthographic projection, translations and the lift of a node's affine
// transform. A plain value; any thread.
#pragma once

#include "platform/engine/AffineTransform.h"
#include "platform/engine/Geometry.h"

namespace engine {

struct Matrix4 {
    // m[column * 4 + row]
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 identity() { return {}; }
    static Matrix4 translation(float x, float y, float z = 0);
    static Matrix4 ortho(float left, float right, float bottom, float top, float nearZ, float farZ);
    // (x, y) → (a·x + c·y + tx, b·x + d·y + ty), z kept.
    static Matrix4 fromAffine(AffineTransform const& t);
    // The x/y part; what a 2D map can hold of this matrix.
    AffineTransform toAffine() const { return {m[0], m[1], m[4], m[5], m[12], m[13]}; }

    // The map that applies `right` first, then this one.
    Matrix4 operator*(Matrix4 const& right) const;
    // A point of the z = 0 plane through the matrix, divided by w.
    Point apply(Point const& p) const;

    bool operator==(Matrix4 const&) const = default;
};

} // namespace engine
