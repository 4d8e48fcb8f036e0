// The SWF kit against baselines in the same run:
// - parsing a generated 4 MB movie (CWS), beside only inflating its body;
// - advancing 1,000 ten-frame clips one frame, beside updating 1,000 engine
//   nodes;
// - tessellating a shape of 200 curved edges, beside a triangle fan over the
//   same outline (the least any triangulation costs).
#include "support/SwfWriter.h"

#include "platform/engine/Node.h"
#include "platform/swf/instance/Root.h"
#include "platform/swf/raster/Tessellator.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace swftest;

namespace {

// Shapes of curved blobs and sprites placing them, about `bytes` in all.
Bytes bigMovieTags(std::size_t bytes) {
    Bytes t;
    int id = 1;
    // The size is tested before each pair is added, so the result can pass `bytes` by part of one
    // shape and sprite. Shapes take the odd ids and sprites the even ones.
    while (t.size() < bytes) {
        ShapeBuilder s;
        int const fill = s.addFill({static_cast<std::uint8_t>(id), 100, 50, 255});
        int const line = s.addLine(20, {0, 0, 0, 255});
        s.moveTo(0, 0, fill, 0, line);
        for (int i = 0; i < 60; ++i) {
            // The angle ends at 59 * 0.105 = 6.195, just short of a full turn (6.283). Each call
            // pairs a point at radius 2000 with one at 1500, 0.05 further on, and id % 7 shifts
            // the first by 0 to 60 so that neighbouring shapes differ.
            double const a = i * 0.105;
            s.curveTo(static_cast<int>(2000 * std::cos(a)) + (id % 7) * 10,
                      static_cast<int>(2000 * std::sin(a)),
                      static_cast<int>(1500 * std::cos(a + 0.05)),
                      static_cast<int>(1500 * std::sin(a + 0.05)));
        }
        s.lineTo(0, 0);
        append(t, s.build(id, -2000, 2000, -2000, 2000));
        // The sprite follows its shape because a SWF character must be defined before it is
        // placed. Its second frame is empty.
        append(t, defineSprite(id + 1, {placeAt(1, id, matrix(1, 0, 0, 1, 100, 100), "s"), {}}));
        id += 2;
    }
    return t;
}

// Built on the first call and then shared, so the parse and the inflate baseline read the same
// bytes.
Bytes const& bigMovie() {
    static Bytes const movieBytes = movie(bigMovieTags(std::size_t{4} << 20), 'C');
    return movieBytes;
}

void BM_ParseMovie(benchmark::State& state) {
    Bytes const& bytes = bigMovie();
    std::size_t inflated = 0;
    for (auto _ : state) {
        auto m = swf::MovieDefinition::create(bytes.data(), bytes.size(), "big.swf");
        inflated = m->getDataSize();
        benchmark::DoNotOptimize(m);
    }
    // Counts the size the movie reports, not that of the compressed input, to set the speed beside
    // BM_InflateOnly, which counts inflated bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * inflated));
}
BENCHMARK(BM_ParseMovie)->Unit(benchmark::kMillisecond);

void BM_InflateOnly(benchmark::State& state) {
    Bytes const& bytes = bigMovie();
    // Bytes 4 to 7 of a SWF header hold the unpacked length, low byte first, with the 8
    // uncompressed header bytes included. A length of 1000 therefore leaves a body of 992.
    std::uint32_t const length = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24;
    Bytes out(length - 8);
    for (auto _ : state) {
        // uncompress reads size as the room in the buffer and overwrites it with the bytes
        // written, so it is set again on each pass.
        uLongf size = static_cast<uLongf>(out.size());
        uncompress(out.data(), &size, bytes.data() + 8, static_cast<uLong>(bytes.size() - 8));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_InflateOnly)->Unit(benchmark::kMillisecond);

void BM_AdvanceClips(benchmark::State& state) {
    Bytes t = rectShape(1, 0, 0, 200, 200, {255, 0, 0});
    std::vector<Bytes> frames(10);
    for (int f = 0; f < 10; ++f)
        frames[f] = placeObject2({1, 1, matrix(1, 0, 0, 1, f * 20, 0), "", 0, f > 0});
    // Replaces the tag the loop made for frame 0: the shape has to be placed at depth 1 before the
    // later frames can move it there. They step by 20 twips, one pixel, so frame 3 stands at 60.
    frames[0] = placeAt(1, 1);
    append(t, defineSprite(2, frames));
    Bytes const bytes = movie(t);
    auto def = swf::MovieDefinition::create(bytes.data(), bytes.size(), "clips.swf");
    auto root = def->createInstance();
    root->setFrameRate(31);
    // Depths 1 to 1000 keep the clips apart, as a depth holds one object. With the root at 31
    // frames a second, the 1/31 s step below is one frame.
    for (int i = 0; i < 1000; ++i)
        root->getRootMovie()->placeObject(2, "", i + 1, {}, {}, 0, 0, 0, true);
    for (auto _ : state) root->advance(1.0 / 31, true);
}
BENCHMARK(BM_AdvanceClips)->Unit(benchmark::kMicrosecond);

void BM_UpdateNodes(benchmark::State& state) {
    auto parent = std::make_shared<engine::Node>();
    // The tree is built before the loop, so only the update is timed.
    for (int i = 0; i < 1000; ++i) parent->addChild(std::make_shared<engine::Node>());
    for (auto _ : state) parent->update(1.0f / 31);
}
BENCHMARK(BM_UpdateNodes)->Unit(benchmark::kMicrosecond);

// A wavy closed outline of 200 curved edges.
std::vector<swf::MeshEdge> curvedOutline(std::size_t& points) {
    std::vector<swf::Point> outline{{3000, 0}};
    for (int i = 1; i <= 200; ++i) {
        double const a = i * 2 * 3.14159265358979 / 200;
        double const mid = (i - 0.5) * 2 * 3.14159265358979 / 200;
        double const r = 3000 + 400 * std::sin(i * 0.7);
        // The control point lies half a step back in angle and 2% further out than the curve's
        // end, which bows each edge outwards.
        swf::Point const control{static_cast<float>(r * 1.02 * std::cos(mid)),
                                 static_cast<float>(r * 1.02 * std::sin(mid))};
        // Each curve starts at the last point appended, which keeps the outline unbroken.
        // Flattening can add several points a curve, so the outline's size is reported rather than
        // assumed to be 200.
        swf::flattenCurve(
            outline.back(), control,
            {static_cast<float>(r * std::cos(a)), static_cast<float>(r * std::sin(a))}, outline);
    }
    // The last curve ends at radius 3000 + 400 * sin(140), about 3392, not at the starting 3000,
    // so a short straight edge closes the outline.
    outline.push_back(outline.front());
    std::vector<swf::MeshEdge> edges;
    for (std::size_t i = 1; i < outline.size(); ++i)
        edges.push_back({outline[i - 1], outline[i], 1});
    points = outline.size();
    return edges;
}

void BM_TessellateCurves(benchmark::State& state) {
    std::size_t points = 0;
    std::vector<swf::MeshEdge> const edges = curvedOutline(points);
    std::size_t triangles = 0;
    for (auto _ : state) {
        std::vector<swf::Point> out = swf::tessellate(edges);
        // The result is a flat list with three points to a triangle. The sum runs over all
        // iterations, as the rate below divides it by the whole time.
        triangles += out.size() / 3;
        benchmark::DoNotOptimize(out.data());
    }
    // kIsRate divides by seconds, so the division by 1000 makes it a rate per millisecond: 600,000
    // triangles in 2 s give 600 / 2 = 300.
    state.counters["triangles/ms"] =
        benchmark::Counter(static_cast<double>(triangles) / 1000, benchmark::Counter::kIsRate);
    state.counters["outline points"] = static_cast<double>(points);
}
BENCHMARK(BM_TessellateCurves)->Unit(benchmark::kMicrosecond);

void BM_TriangleFan(benchmark::State& state) {
    std::size_t points = 0;
    std::vector<swf::MeshEdge> const edges = curvedOutline(points);
    std::size_t triangles = 0;
    for (auto _ : state) {
        // Allocated inside the loop, so the fan pays for its output on each pass, as tessellate
        // does for the vector it returns.
        std::vector<swf::Point> out;
        out.reserve(edges.size() * 3);
        // The first and last edges touch the hub, edges[0].a, and would give triangles without
        // area. Leaving them out turns n edges into n - 2 triangles: 4 edges give 2.
        for (std::size_t i = 1; i + 1 < edges.size(); ++i)
            out.insert(out.end(), {edges[0].a, edges[i].a, edges[i].b});
        triangles += out.size() / 3;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["triangles/ms"] =
        benchmark::Counter(static_cast<double>(triangles) / 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TriangleFan)->Unit(benchmark::kMicrosecond);

} // namespace
