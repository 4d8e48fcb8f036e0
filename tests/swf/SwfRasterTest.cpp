// A stage drawn through a recording handler: the call sequence of one
// shape and triangles that cover it exactly, lines after fills, masks
// submitted and ended (enclosing masks submitted again), coordinates past
// 16 bits folded into the matrix, bitmap and gradient fills with the matrix
// from shape twips to bitmap pixels, and curves tessellated closely.
#include "support/SwfRecordingHandler.h"
#include "support/SwfWriter.h"

#include "platform/swf/instance/Root.h"
#include "platform/swf/raster/Display.h"
#include "platform/swf/raster/Tessellator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace swftest;
using swf::Ref;

namespace {

// Holds everything one test needs to draw: the movie parsed from generated tags, its instance and
// the handler that records the calls. Members are destroyed in reverse order, so root goes first,
// then def, and the handler outlives both. Keep handler declared first.
struct Stage {
    explicit Stage(Bytes const& tags, int widthPx = 550, int heightPx = 400) {
        Bytes const bytes = movie(tags, 'F', widthPx, heightPx);
        def = swf::MovieDefinition::create(bytes.data(), bytes.size(), "stage.swf");
        root = def->createInstance();
        root->setBackgroundAlpha(0);
    }
    // The recording is cleared first, so the calls a test reads afterwards come from the last
    // display alone.
    void draw() {
        handler.clear();
        root->display();
    }
    RecordingHandler handler;
    Ref<swf::MovieDefinition> def;
    Ref<swf::Root> root;
};

// Sums triangle areas from a flat list, six numbers per triangle: x0, y0, x1, y1, x2, y2. For
// (0,0), (2000,0), (2000,1000) the cross product is 2000 × 1000 - 2000 × 0, halved to 1,000,000.
// The absolute value makes winding irrelevant, and overlapping triangles count twice, so an
// overlap shows as too large a sum. The products are taken in double because they can outgrow an
// int.
double area(std::vector<std::int16_t> const& t) {
    double sum = 0;
    for (std::size_t i = 0; i + 5 < t.size(); i += 6)
        sum += std::fabs((t[i + 2] - t[i]) * double(t[i + 5] - t[i + 1]) -
                         (t[i + 4] - t[i]) * double(t[i + 3] - t[i + 1])) /
               2;
    return sum;
}

// Takes the list by value, so the handler's own recording stays whole and calls can be nested to
// drop several names.
std::vector<std::string> without(std::vector<std::string> calls, std::string const& name) {
    std::erase(calls, name);
    return calls;
}

} // namespace

TEST(SwfRaster, OneShapeGivesItsCallsAndTrianglesCoveringExactlyTheRectangle) {
    Bytes t = rectShape(1, 0, 0, 2000, 1000, {200, 100, 50, 255});
    append(t, placeAt(1, 1, matrix(1, 0, 0, 1, 400, 600)));
    append(t, showFrame());
    Stage stage(t);
    stage.draw();
    EXPECT_EQ(stage.handler.calls, (std::vector<std::string>{"begin_display", "set_matrix",
                                                             "set_cxform", "fill_style_color 0",
                                                             "draw_triangle_list", "end_display"}));
    // The frame is in twips, 20 to a pixel: 550 × 20 = 11000 and 400 × 20 = 8000.
    EXPECT_EQ(stage.handler.frame.xMax, 11000);
    EXPECT_EQ(stage.handler.frame.yMax, 8000);
    EXPECT_EQ(stage.handler.background.a, 0);
    EXPECT_EQ(stage.handler.fillColor, (swf::Rgba{200, 100, 50, 255}));
    EXPECT_EQ(stage.handler.matrix, swf::Matrix::translation(400, 600));
    ASSERT_EQ(stage.handler.triangles.size(), 1u);
    std::vector<std::int16_t> const& tri = stage.handler.triangles[0];
    ASSERT_EQ(tri.size() % 6, 0u);
    // With each vertex on a corner of the rectangle, no triangle can reach outside it. The area
    // check below then rules out both gaps and overlaps.
    for (std::size_t i = 0; i < tri.size(); i += 2) {
        EXPECT_TRUE(tri[i] == 0 || tri[i] == 2000) << tri[i];
        EXPECT_TRUE(tri[i + 1] == 0 || tri[i + 1] == 1000) << tri[i + 1];
    }
    EXPECT_DOUBLE_EQ(area(tri), 2000.0 * 1000.0);
}

TEST(SwfRaster, LinesFollowTheFillsWithTheirWidth) {
    ShapeBuilder s;
    int const fill = s.addFill({1, 2, 3});
    int const line = s.addLine(40, {9, 8, 7});
    s.moveTo(0, 0, fill, 0, line);
    s.lineTo(100, 0);
    s.lineTo(100, 100);
    s.lineTo(0, 0);
    Bytes t = s.build(1, 0, 100, 0, 100);
    append(t, placeAt(1, 1));
    Stage stage(t);
    stage.draw();
    EXPECT_EQ(
        stage.handler.calls,
        (std::vector<std::string>{"begin_display", "set_matrix", "set_cxform", "fill_style_color 0",
                                  "draw_triangle_list", "line_style_color", "line_style_width",
                                  "draw_line_strip", "end_display"}));
    EXPECT_EQ(stage.handler.lineColor, (swf::Rgba{9, 8, 7, 255}));
    EXPECT_FLOAT_EQ(stage.handler.lineWidth, 40);
    // The outline returns to its start, so the strip has four points and repeats (0, 0) at the
    // end.
    EXPECT_EQ(stage.handler.strips[0], (std::vector<std::int16_t>{0, 0, 100, 0, 100, 100, 0, 0}));
}

TEST(SwfRaster, MasksAreSubmittedEndedAndTheEnclosingOnesSubmittedAgain) {
    Bytes t;
    // The shapes differ only in width, 100 to 500 twips.
    for (int id = 1; id <= 5; ++id) append(t, rectShape(id, 0, 0, 100 * id, 100, {}));
    append(t, placeAt(1, 1, {}, "", 10)); // masks 2..10
    append(t, placeAt(2, 2, {}, "", 3));  // masks 3
    append(t, placeAt(3, 3));
    append(t, placeAt(4, 4));
    append(t, placeAt(11, 5));
    Stage stage(t);
    stage.draw();
    std::vector<std::string> shapes;
    // The set-up calls come with every shape and would hide the order of masks and triangles, so
    // they are left out.
    for (std::string const& call : stage.handler.calls)
        if (call != "set_matrix" && call != "set_cxform" && call != "fill_style_color 0")
            shapes.push_back(call);
    // Depth 3 is drawn under both masks. Depth 4 lies past the inner mask's clip depth of 3;
    // disable_mask drops the whole stack there, so the outer mask has to be submitted again before
    // the shape. Depth 11 is past 10, the outer mask's end, and nothing is left to submit.
    EXPECT_EQ(shapes, (std::vector<std::string>{
                          "begin_display", "begin_submit_mask", "draw_triangle_list",
                          "end_submit_mask", "begin_submit_mask", "draw_triangle_list",
                          "end_submit_mask", "draw_triangle_list", // depth 3
                          "disable_mask", "begin_submit_mask", "draw_triangle_list",
                          "end_submit_mask", "draw_triangle_list", // depth 4, under mask 1
                          "disable_mask", "draw_triangle_list",    // depth 11, no mask
                          "end_display"}));
}

TEST(SwfRaster, NestedMasksStopAtTheStencilsLevelsAndEndWithoutSubmittingAgain) {
    // 300 masks, each over all the depths above it, and a shape on top:
    // every ending mask used to submit all the others again.
    Bytes t = rectShape(1, 0, 0, 200, 200, {});
    // The clip depth of 60000 is above every depth used, so all masks are still open when the
    // shape at 301 is drawn and they end together.
    for (int depth = 1; depth <= 300; ++depth) {
        Place p;
        p.depth = depth;
        p.id = 1;
        p.clipDepth = 60000;
        append(t, placeObject2(p));
    }
    append(t, placeAt(301, 1));
    Stage stage(t);
    stage.draw();
    auto count = [&](std::string const& name) {
        return std::count(stage.handler.calls.begin(), stage.handler.calls.end(), name);
    };
    // Masks nested deeper than 255 are neither submitted nor drawn: 300 - 255 = 45 are dropped,
    // and the triangle lists are 255 masks plus one shape.
    EXPECT_EQ(count("begin_submit_mask"), 255);
    EXPECT_EQ(count("disable_mask"), 1);
    EXPECT_EQ(count("draw_triangle_list"), 256) << "the masks and the shape once each";
}

TEST(SwfRaster, MaskSubmissionsPastTheWorkBudgetCutTheStage) {
    // 250 masks side by side under one enclosing mask: each ending one has
    // the enclosing one submitted again before the next, so the display
    // submits about 500 masks; a budget of 100 cuts it.
    Bytes t = rectShape(1, 0, 0, 200, 200, {});
    Place outer;
    outer.depth = 1;
    outer.id = 1;
    outer.clipDepth = 60000;
    append(t, placeObject2(outer));
    // Each pass places a mask and the one shape it covers: depths 2 and 3 for i = 0, 500 and 501
    // for i = 249. No inner mask overlaps the next, so each ends before the next begins.
    for (int i = 0; i < 250; ++i) {
        Place p;
        p.depth = 2 + 2 * i;
        p.id = 1;
        p.clipDepth = 3 + 2 * i;
        append(t, placeObject2(p));
        append(t, placeAt(3 + 2 * i, 1));
    }
    Stage stage(t);
    stage.draw();
    EXPECT_GT(std::count(stage.handler.calls.begin(), stage.handler.calls.end(),
                         "begin_submit_mask"),
              400)
        << "within the movie's own budget all is drawn";
    stage.handler.clear();
    // The same instance is displayed again through a context whose budget is 100. The handler is
    // cleared just before, so the count below belongs to this pass only.
    swf::DisplayContext context(stage.handler, 100);
    stage.root->getRootMovie()->display(context, {}, {});
    EXPECT_TRUE(context.cut);
    EXPECT_EQ(std::count(stage.handler.calls.begin(), stage.handler.calls.end(),
                         "begin_submit_mask"),
              100);
}

TEST(SwfRaster, CoordinatesPastSixteenBitsAreFoldedIntoTheMatrix) {
    ShapeBuilder s;
    int const fill = s.addFill({});
    int const line = s.addLine(80, {});
    s.moveTo(0, 0, fill, 0, line);
    // An edge moves at most 2^16 twips: the long sides take two.
    for (auto [x, y] :
         {std::pair{50000, 0}, {100000, 0}, {100000, 50000}, {50000, 50000}, {0, 50000}, {0, 0}})
        s.lineTo(x, y);
    Bytes t = s.build(1, 0, 100000, 0, 50000);
    append(t, placeAt(1, 1, matrix(0.5f, 0, 0, 0.5f, 0, 0)));
    Stage stage(t);
    stage.draw();
    ASSERT_EQ(stage.handler.triangles.size(), 1u);
    int most = 0;
    for (std::int16_t v : stage.handler.triangles[0]) most = std::max(most, std::abs(int(v)));
    // Halving 100000 gives 50000, still past the 16-bit limit of 32767; a quarter, 25000, fits.
    // The matrix is multiplied by the same 4, so the picture keeps its size.
    EXPECT_EQ(most, 25000);
    EXPECT_FLOAT_EQ(stage.handler.matrix.m[0][0], 2.0f) << "0.5 × 4";
    // The line width is divided along with the coordinates, 80 / 4 = 20, since the matrix scales
    // it up again.
    EXPECT_FLOAT_EQ(stage.handler.lineWidth, 20);
    // Index 4 is the x of the third point, (100000, 0), so strips are folded by the same factor as
    // triangles.
    EXPECT_EQ(stage.handler.strips[0][4], 25000);
}

TEST(SwfRaster, BitmapFillsGetTheMatrixFromShapeTwipsToBitmapPixels) {
    Bytes argb(4 * 4, 255);
    Bytes t = lossless(9, 2, 2, argb, true);
    ShapeBuilder s;
    // The fill matrix maps one bitmap pixel to 20 twips, so the 2 × 2 bitmap covers the 40 twip
    // square exactly.
    s.rectangle(0, 0, 40, 40, s.addBitmapFill(9, matrix(20, 0, 0, 20, 0, 0), true));
    append(t, s.build(1, 0, 40, 0, 40));
    ShapeBuilder flat;
    // An x scale of 0 makes the determinant 0. The matrix has no inverse, so there is no way from
    // twips back to pixels.
    flat.rectangle(0, 0, 40, 40, flat.addBitmapFill(9, matrix(0, 0, 0, 20, 0, 0), false));
    append(t, flat.build(2, 0, 40, 0, 40));
    append(t, placeAt(1, 1));
    append(t, placeAt(2, 2));
    Stage stage(t);
    stage.draw();
    std::vector<std::string> const fills = without(
        without(without(stage.handler.calls, "set_matrix"), "set_cxform"), "draw_triangle_list");
    EXPECT_EQ(fills,
              (std::vector<std::string>{"begin_display", "fill_style_bitmap 0", "end_display"}))
        << "a singular bitmap matrix fills nothing";
    EXPECT_EQ(stage.handler.fillBitmap, stage.def->getBitmapCharacters()[0]->bitmap.get());
    EXPECT_EQ(stage.handler.bitmapWrap, swf::BitmapWrap::Clamp);
    // The handler receives the inverse of the fill matrix: 40 twips / 20 = pixel 2.
    swf::Point const corner = stage.handler.bitmapMatrix.apply(swf::Point{40, 40});
    EXPECT_NEAR(corner.x, 2, 1e-4);
    EXPECT_NEAR(corner.y, 2, 1e-4);
    EXPECT_EQ(stage.handler.triangles.size(), 1u);
}

TEST(SwfRaster, AGradientBecomesAClampedKitBitmapMadeOnce) {
    ShapeBuilder s;
    // The gradient square (±16384) scaled onto 0..2000 twips.
    s.rectangle(0, 0, 2000, 100,
                s.addGradientFill(0x10, matrix(2000.0f / 32768, 0, 0, 1, 1000, 0),
                                  {{0, {255, 0, 0, 255}}, {255, {0, 0, 255, 255}}}));
    Bytes t = s.build(1, 0, 2000, 0, 100);
    append(t, placeAt(1, 1));
    Stage stage(t);
    stage.draw();
    // The second display has to reuse the gradient's bitmap instead of making another.
    stage.draw();
    EXPECT_EQ(stage.handler.bitmaps.size(), 1u);
    EXPECT_EQ(stage.handler.bitmapWrap, swf::BitmapWrap::Clamp);
    // The gradient's left end maps to -16384 × 2000 / 32768 + 1000 = 0 twips and its right end to
    // 2000. These must land on the two edges of a bitmap 256 pixels wide.
    swf::Point const left = stage.handler.bitmapMatrix.apply(swf::Point{0, 50});
    swf::Point const right = stage.handler.bitmapMatrix.apply(swf::Point{2000, 50});
    EXPECT_NEAR(left.x, 0, 0.01);
    EXPECT_NEAR(right.x, 256, 0.01);
}

TEST(SwfRaster, CurvesAreTessellatedCloseToTheirArea) {
    ShapeBuilder s;
    int const fill = s.addFill({});
    circle(s, 0, 0, 2000, fill, 0);
    circle(s, 0, 0, 1000, 0, fill); // the hole, drawn the same way round
    Bytes t = s.build(1, -2000, 2000, -2000, 2000);
    append(t, placeAt(1, 1));
    Stage stage(t);
    stage.draw();
    ASSERT_EQ(stage.handler.triangles.size(), 1u);
    double const ring = std::numbers::pi * (2000.0 * 2000.0 - 1000.0 * 1000.0);
    // The ring's area is about 9,424,778, so the straight pieces may miss it by some 94,000.
    // Filling the hole would add a third and fail.
    EXPECT_NEAR(area(stage.handler.triangles[0]), ring, ring * 0.01);
    swf::ShapeDef const& shape = static_cast<swf::ShapeDef&>(*stage.def->getCharacter(1));
    EXPECT_TRUE(swf::hitShape(shape, {1500, 0}));
    EXPECT_FALSE(swf::hitShape(shape, {0, 0})) << "the hole";
    // This point is inside the shape's bounds but about 2687 from the centre, past the radius of
    // 2000, so a test of the bounds alone would wrongly hit.
    EXPECT_FALSE(swf::hitShape(shape, {1900, 1900}));
}

TEST(SwfRaster, CurveStepsAreCapped) {
    std::vector<swf::Point> points;
    // A curve this large would ask for a huge number of steps; the cap bounds both time and
    // memory.
    swf::flattenCurve({0, 0}, {1e9f, 1e9f}, {2e9f, 0}, points);
    EXPECT_EQ(points.size(), static_cast<std::size_t>(swf::kMaxCurveSteps));
    points.clear();
    // The control point lies on the chord, so the curve is a straight line and one point is
    // enough. Points are appended, hence the clear before it.
    swf::flattenCurve({0, 0}, {10, 0}, {20, 0}, points);
    EXPECT_EQ(points.size(), 1u);
}
