/*
 * Turns the outlines of a shape into triangles and line strips with 16-bit coordinates, and tests
 * points against the same outlines. buildMesh flattens each path into points, gives its edges to
 * the fills on both sides with opposite windings, and has tessellate cut each fill into
 * trapezoids. meshOf builds the mesh on first use and keeps it with the shape. hitShape uses the
 * mesh's unscaled edges, so drawing and hit testing share one flattening and one non-zero winding
 * rule.
 */
#include "platform/swf/raster/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace swf {

namespace {

// A quarter pixel: finer steps would not show.
constexpr float kTolerance = 5.0f;
// Edge crossings one shape may sort through: outlines built to make every
// band cross every edge stop here instead of taking minutes.
constexpr std::size_t kMaxCrossings = std::size_t{1} << 25;

} // namespace

// Appends the points after p0, ending with p1 itself, so consecutive segments join without a
// doubled point.
void flattenCurve(Point p0, Point c, Point p1, std::vector<Point>& out, int maxSteps) {
    float const dx = p0.x - 2 * c.x + p1.x;
    float const dy = p0.y - 2 * c.y + p1.y;
    // The greatest distance between the curve and its chord. Cutting into n steps divides it by n
    // squared: a deviation of 80 needs sqrt(80 / 5) = 4 steps.
    float const deviation = std::sqrt(dx * dx + dy * dy) / 4;
    int steps = 1;
    if (deviation > kTolerance) {
        float const wanted = std::ceil(std::sqrt(deviation / kTolerance));
        // Compared as floats, because a huge or infinite count would not fit the cast to int.
        steps = wanted < static_cast<float>(maxSteps) ? static_cast<int>(wanted) : maxSteps;
    }
    for (int i = 1; i < steps; ++i) {
        float const t = static_cast<float>(i) / static_cast<float>(steps);
        float const u = 1 - t;
        out.push_back({u * u * p0.x + 2 * u * t * c.x + t * t * p1.x,
                       u * u * p0.y + 2 * u * t * c.y + t * t * p1.y});
    }
    out.push_back(p1);
}

// Sweeps from the smallest y to the largest in bands between neighbouring edge ends, and gives
// three points per triangle. On reaching maxVertices or the crossing limit it returns the
// triangles made so far.
std::vector<Point> tessellate(std::vector<MeshEdge> const& input, std::size_t maxVertices) {
    struct Edge {
        float x0, y0, x1, y1, slope;
        int winding;
    };
    std::vector<Edge> edges;
    std::vector<float> ys;
    edges.reserve(input.size());
    ys.reserve(input.size() * 2);
    for (MeshEdge const& e : input) {
        // A horizontal edge has no slope and bounds no band from the side; the ends of its
        // neighbours already supply its y.
        if (e.a.y == e.b.y) continue;
        // Edges are stored from smaller to larger y, and turning one round negates its winding so
        // the sums stay the same.
        Edge edge = e.a.y < e.b.y ? Edge{e.a.x, e.a.y, e.b.x, e.b.y, 0, e.winding}
                                  : Edge{e.b.x, e.b.y, e.a.x, e.a.y, 0, -e.winding};
        edge.slope = (edge.x1 - edge.x0) / (edge.y1 - edge.y0);
        edges.push_back(edge);
        ys.push_back(edge.y0);
        ys.push_back(edge.y1);
    }
    std::sort(edges.begin(), edges.end(), [](Edge const& a, Edge const& b) { return a.y0 < b.y0; });
    std::sort(ys.begin(), ys.end());
    // With every distinct end as a band border, no edge starts or ends inside a band, so an active
    // edge spans the whole of it.
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    struct Crossing {
        float top, bottom;
        int winding;
    };
    std::vector<Point> out;
    // Points into edges, which must not change after the sort above.
    std::vector<Edge const*> active;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    std::size_t work = 0;
    for (std::size_t band = 0; band + 1 < ys.size(); ++band) {
        float const top = ys[band];
        float const bottom = ys[band + 1];
        // Edges ending at the top of the band leave before those starting there enter, so a vertex
        // shared by two edges is not counted twice.
        std::erase_if(active, [top](Edge const* e) { return e->y1 <= top; });
        for (; next < edges.size() && edges[next].y0 <= top; ++next)
            if (edges[next].y1 > top) active.push_back(&edges[next]);
        work += active.size();
        if (work > kMaxCrossings) break;
        crossings.clear();
        // Where an edge ends at the bottom its stored x is used, as the slope could miss it by
        // rounding and open a gap between bands.
        for (Edge const* e : active)
            crossings.push_back({e->x0 + (top - e->y0) * e->slope,
                                 e->y1 == bottom ? e->x1 : e->x0 + (bottom - e->y0) * e->slope,
                                 e->winding});
        std::sort(crossings.begin(), crossings.end(), [](Crossing const& a, Crossing const& b) {
            // Orders by the x halfway down the band, which also separates edges that meet at one
            // of its borders.
            return a.top + a.bottom < b.top + b.bottom;
        });
        int winding = 0;
        Crossing const* left = nullptr;
        for (Crossing const& c : crossings) {
            int const before = winding;
            winding += c.winding;
            // A span opens when the winding leaves 0 and closes when it returns. Windings +1, +1,
            // -1, -1 sum to 1, 2, 1, 0 and give one trapezoid, with no overlap inside.
            if (before == 0 && winding != 0) {
                left = &c;
            } else if (before != 0 && winding == 0 && left) {
                if (c.top <= left->top && c.bottom <= left->bottom) continue;
                // Six points at a time, so the limit never leaves half a trapezoid.
                if (out.size() + 6 > maxVertices) return out;
                Point const lt{left->top, top}, rt{c.top, top};
                Point const lb{left->bottom, bottom}, rb{c.bottom, bottom};
                out.insert(out.end(), {lt, rt, rb, lt, rb, lb});
            }
        }
    }
    return out;
}

// Sums the windings of the edges crossed by a ray from p towards larger x; non-zero means inside.
bool windsAround(std::vector<MeshEdge> const& edges, Point p) {
    int winding = 0;
    for (MeshEdge const& e : edges) {
        // Each y range includes its lower end and not its upper, so a vertex between two edges
        // counts once. Horizontal edges match neither test, which keeps the division below from
        // dividing by zero.
        bool const up = e.a.y <= p.y && p.y < e.b.y;
        bool const down = e.b.y <= p.y && p.y < e.a.y;
        if (!up && !down) continue;
        float const x = e.a.x + (p.y - e.a.y) * (e.b.x - e.a.x) / (e.b.y - e.a.y);
        if (x > p.x) winding += up ? e.winding : -e.winding;
    }
    return winding != 0;
}

ShapeMesh buildMesh(ShapeDef const& shape) {
    ShapeMesh mesh;
    // One edge list per fill, at style - 1. readShape keeps the style indexes within the list.
    mesh.edges.resize(shape.fills.size());
    // Strips wait here unscaled, because the shift is known after all paths are measured.
    std::vector<std::vector<Point>> strips;
    std::vector<int> stripStyles;
    std::size_t points = 0;
    std::size_t spare = 0;
    // A reference, so points used here also come off the budget the shape points to; a shape
    // without one gets a local allowance.
    std::size_t& budget = shape.curvePointBudget ? *shape.curvePointBudget : spare;
    if (!shape.curvePointBudget) spare = kMaxShapeVertices;
    float extent = 0;
    std::vector<Point> run;
    for (ShapePath const& path : shape.paths) {
        run.assign(1, path.start);
        for (ShapePath::Segment const& s : path.segments) {
            // Past the caps, curves are drawn as their chords.
            if (s.curved && points + run.size() < kMaxShapeVertices && budget > 0) {
                std::size_t const before = run.size();
                flattenCurve(run.back(), s.control, s.anchor, run);
                // A curve may add more points than the budget has left; the minimum stops at 0
                // where the unsigned value would wrap.
                budget -= std::min(budget, run.size() - before);
            } else {
                run.push_back(s.anchor);
            }
        }
        points += run.size();
        for (Point const& p : run) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
        for (int side = 0; side < 2; ++side) {
            int const style = side == 0 ? path.fill0 : path.fill1;
            // An edge with the same fill on both sides lies inside it, and its two windings would
            // cancel.
            if (style == 0 || path.fill0 == path.fill1) continue;
            std::vector<MeshEdge>& edges = mesh.edges[static_cast<std::size_t>(style - 1)];
            for (std::size_t i = 1; i < run.size(); ++i)
                edges.push_back({run[i - 1], run[i], side == 0 ? 1 : -1});
        }
        if (path.line > 0 && run.size() > 1) {
            strips.push_back(run);
            stripStyles.push_back(path.line);
        }
    }
    while (mesh.shift < 30 && extent / std::ldexp(1.0f, mesh.shift) > 32767.0f) ++mesh.shift;
    // An extent of 100000 needs shift 2: 50000 is still too large for 16 bits, 25000 fits.
    float const scale = std::ldexp(1.0f, -mesh.shift);
    auto put = [scale](std::vector<std::int16_t>& to, Point p) {
        to.push_back(
            static_cast<std::int16_t>(std::clamp(std::round(p.x * scale), -32768.0f, 32767.0f)));
        to.push_back(
            static_cast<std::int16_t>(std::clamp(std::round(p.y * scale), -32768.0f, 32767.0f)));
    };
    // The vertex cap covers all fills together, so later fills get what earlier ones left.
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < mesh.edges.size(); ++i) {
        if (mesh.edges[i].empty() || vertices >= kMaxShapeVertices) continue;
        std::vector<Point> const triangles =
            tessellate(mesh.edges[i], kMaxShapeVertices - vertices);
        if (triangles.empty()) continue;
        vertices += triangles.size();
        ShapeMesh::Fill fill;
        fill.style = static_cast<int>(i) + 1;
        for (Point const& p : triangles) put(fill.triangles, p);
        mesh.fills.push_back(std::move(fill));
    }
    for (std::size_t i = 0; i < strips.size(); ++i) {
        ShapeMesh::Line line;
        line.style = stripStyles[i];
        for (Point const& p : strips[i]) put(line.strip, p);
        mesh.lines.push_back(std::move(line));
    }
    return mesh;
}

// The mesh is not rebuilt if the shape changes afterwards. The reference is good as long as the
// shape keeps its mesh.
ShapeMesh const& meshOf(ShapeDef const& shape) {
    if (!shape.mesh) shape.mesh = std::make_shared<ShapeMesh const>(buildMesh(shape));
    return *shape.mesh;
}

bool hitShape(ShapeDef const& shape, Point p) {
    // The bounds reject cheaply before a mesh is built; empty bounds reject nothing. Only fills
    // are tested, so a point on a bare line does not hit.
    if (!shape.bounds.isEmpty() && !shape.bounds.contains(p.x, p.y)) return false;
    for (std::vector<MeshEdge> const& edges : meshOf(shape).edges)
        if (windsAround(edges, p)) return true;
    return false;
}

} // namespace swf
