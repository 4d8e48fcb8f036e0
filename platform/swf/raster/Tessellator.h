// Shapes into what the render handler draws: curves flattened into line
// segments, each fill style's outline cut into horizontal trapezoids (two
// triangles each) by the nonzero rule, each line style's runs into strips,
// and every coordinate brought into signed 16 bits. A shape wider than that
// in twips is divided by 2^shift, and the drawing multiplies the matrix (and
// divides line widths) by the same power, so nothing wraps. Curve steps and
// the vertices of one shape are capped. Any thread; a shape's mesh is built
// once, on the GL thread.
#pragma once

#include "platform/swf/parse/Characters.h"

#include <cstdint>
#include <vector>

namespace swf {

// A straight stretch of a fill style's outline; +1 with the style on its left,
// -1 on its right.
struct MeshEdge {
    Point a;
    Point b;
    int winding = 1;
};

struct ShapeMesh {
    struct Fill {
        int style = 0; // 1-based
        std::vector<std::int16_t> triangles;
    };
    struct Line {
        int style = 0; // 1-based
        std::vector<std::int16_t> strip;
    };
    int shift = 0;
    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<std::vector<MeshEdge>> edges; // per fill style, for hit tests
};

constexpr int kMaxCurveSteps = 64;
constexpr std::size_t kMaxShapeVertices = std::size_t{1} << 20;

// Appends the points after p0 of the quadratic curve p0, control, p1.
void flattenCurve(Point p0, Point control, Point p1, std::vector<Point>& out,
                  int maxSteps = kMaxCurveSteps);
// Triangles (three points each) covering where the edges wind nonzero.
std::vector<Point> tessellate(std::vector<MeshEdge> const& edges,
                              std::size_t maxVertices = kMaxShapeVertices);
// Whether the point lies where the edges wind nonzero.
bool windsAround(std::vector<MeshEdge> const& edges, Point p);

ShapeMesh buildMesh(ShapeDef const& shape);
// Built on first use and kept with the shape.
ShapeMesh const& meshOf(ShapeDef const& shape);
bool hitShape(ShapeDef const& shape, Point p);

} // namespace swf
