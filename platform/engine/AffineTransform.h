// A 2D affine map (x, y) → (a·x + c·y + tx, b·x + d·y + ty): the node-to-parent
// and node-to-world transforms of the node tree, and the current transform of
// a visit. A plain value; any thread.
#pragma once

#include "platform/engine/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    // The map that applies `first`, then `second`.
    static AffineTransform concat(AffineTransform const& first, AffineTransform const& second);

    // A singular map (a zero scale) has no inverse; the identity stands in for
    // it so that callers never meet infinities.
    AffineTransform inverted() const;

    Point apply(Point const& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Without the translation: how the map stretches a size.
    Size apply(Size const& s) const {
        return {a * s.width + c * s.height, b * s.width + d * s.height};
    }
    // The axis-aligned box around the mapped corners.
    Rect apply(Rect const& r) const;

    bool operator==(AffineTransform const&) const = default;
};

} // namespace engine
