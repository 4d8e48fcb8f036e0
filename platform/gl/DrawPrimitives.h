// Immediate drawing in the current node's space: filled rectangles and
// circular sectors (progress rings and gauges), lines for debugging, in the
// draw colour set just before. They use the "fill" program with the matrix
// stacks' current model-view-projection and the blend state as it stands, so
// a caller sets its blend pair (GLState) around them. Drawing code with its
// own vertex arrays gets the "fill" or "texture" program made ready the same
// way through bindProgram. GL thread only.
#pragma once

#include "platform/engine/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {

class ShaderProgram;

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(Color4F const&) const = default;
};

class DrawPrimitives {
public:
    static void setDrawColor4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    static void setDrawColor4F(float r, float g, float b, float a);
    static Color4F getDrawColor();

    // The rectangle between two opposite corners.
    static void drawSolidRect(Point const& origin, Point const& destination);
    // A triangle fan from the centre through segments + 1 points of the
    // circle at fromAngle + i·(toAngle − fromAngle)/segments, in radians
    // counter-clockwise from +x (y up).
    static void drawSolidSector(Point const& center, float radius, int segments, float fromAngle,
                                float toAngle);
    static void drawLine(Point const& from, Point const& to);

    // Makes the named program current with the current MVP and the draw
    // colour loaded; null when it is missing.
    static ShaderProgram* bindProgram(std::string const& name);
};

} // namespace engine
