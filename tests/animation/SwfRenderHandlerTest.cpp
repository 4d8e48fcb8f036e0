// The SWF back end on the GL of this machine: movies written tag by tag and
// drawn by the kit through it in a node scaled to half the stage (the frame
// rectangle maps onto −1..1), so pixels show placement with y up, colour
// fills, masks and lines; the colour rules with a multiply colour; the
// simple-rectangle solve on degenerate matrices; video frames on a
// power-of-two texture with the key colour faded out.
#include "animation/swf/SwfRenderHandler.h"
#include "gl/GLTestSupport.h"
#include "support/SwfWriter.h"

#include "platform/engine/MatrixStack.h"
#include "platform/swf/Kit.h"
#include "platform/swf/instance/Root.h"
#include "platform/swf/parse/MovieDefinition.h"

#include <cmath>
#include <limits>

namespace {

using gltest::kBlack;
using gltest::kFrame;
using gltest::kGreen;
using gltest::kRed;
using gltest::pixelIs;
using gltest::px;
using gltest::readTexture;
using gltest::Rgba;
using swftest::append;
using swftest::Bytes;

// The kit reaches the handler through a global pointer, while the handler itself is a member of
// the fixture. The pointer is therefore set for the length of one test only and taken back in
// TearDown.
class SwfRenderHandlerTest : public gltest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        swf::setRenderHandler(&handler);
    }
    void TearDown() override {
        // Taken down in the reverse order of the setup: the instance before its definition, both
        // while the handler is still registered, and the GL fixture last.
        root_.reset();
        movie_.reset();
        swf::setRenderHandler(nullptr);
        GLTest::TearDown();
    }
    // A 64 × 64 px stage shown by a node at the frame's centre scaled by
    // half the stage, as a player shows it.
    void show(Bytes const& tags) {
        Bytes const bytes = swftest::movie(tags, 'F', kFrame, kFrame);
        movie_ = swf::MovieDefinition::create(bytes.data(), bytes.size(), "draw.swf");
        ASSERT_TRUE(movie_);
        root_ = movie_->createInstance();
        // With the stage's own background at alpha 0, pixels that no shape covers keep the frame's
        // black, which the tests expect there.
        root_->setBackgroundAlpha(0);
        // The lambda holds only this and reads root_ when the frame is drawn, so root_ must stay
        // set until the last frame() call of a test.
        auto const node = addDrawNode([this] { root_->display(); });
        // The node maps −1..1 onto the whole frame: 32 + 32 × (−1) = 0 and 32 + 32 × 1 = 64.
        node->setPosition({kFrame / 2.0f, kFrame / 2.0f});
        node->setScaleX(kFrame / 2.0f);
        node->setScaleY(kFrame / 2.0f);
    }

    render_handler_ogles handler;
    swf::Ref<swf::MovieDefinition> movie_;
    swf::Ref<swf::Root> root_;
};

TEST_F(SwfRenderHandlerTest, ColourFillsLandWhereTheStagePutsThem) {
    Bytes t;
    append(t, swftest::rectShape(1, 0, 0, px(32), px(16), {255, 0, 0, 255})); // top left
    append(t, swftest::placeAt(1, 1));
    // The two start values differ, so the comparison at the end fails if the probe nodes never
    // run.
    int depthBefore = -1, depthAfter = -2;
    // This probe is ordered before the stage's node and the other one after it, so together they
    // show whether display() leaves the model-view stack at the depth it found.
    addDrawNode([&] { depthBefore = engine::MatrixStack::depth(engine::MatrixMode::ModelView); },
                -1);
    show(t);
    addDrawNode([&] { depthAfter = engine::MatrixStack::depth(engine::MatrixMode::ModelView); }, 1);
    auto const f = frame();
    // GL rows count from the bottom: the stage's top is the frame's top.
    EXPECT_TRUE(pixelIs(f, 10, 58, kRed)) << "the stage's top left corner";
    // The shape covers stage rows 0 to 15, which are GL rows 63 down to 48. Row 58 lies inside it
    // and row 6 far below; column 40 lies to the right of its 32 px width.
    EXPECT_TRUE(pixelIs(f, 10, 6, kBlack)) << "not its bottom";
    EXPECT_TRUE(pixelIs(f, 40, 58, kBlack));
    EXPECT_EQ(depthAfter, depthBefore) << "the stack as found";
    EXPECT_EQ(engine::GLState::getBlendFunc(), engine::kBlendAlpha);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SwfRenderHandlerTest, NestedMasksDrawOnlyTheirIntersection) {
    Bytes t;
    append(t, swftest::rectShape(1, 0, 0, px(32), px(64), {})); // left half
    append(t, swftest::rectShape(2, 0, 0, px(64), px(32), {})); // top half
    append(t, swftest::rectShape(3, 0, 0, px(64), px(64), {255, 0, 0, 255}));
    append(t, swftest::rectShape(4, 0, px(32), px(64), px(64), {0, 255, 0, 255})); // bottom
    // The last argument is the clip depth, the highest depth the mask applies to. The left half
    // masks up to depth 10 and the top half up to depth 3, so red at depth 3 is under both and
    // green at depth 4 only under the left one.
    append(t, swftest::placeAt(1, 1, {}, "", 10));
    append(t, swftest::placeAt(2, 2, {}, "", 3));
    append(t, swftest::placeAt(3, 3));
    append(t, swftest::placeAt(4, 4));
    show(t);
    auto const f = frame();
    // GL row 50 is stage row 13, in the top half, and GL row 10 is stage row 53, in the bottom
    // half. Together with columns 10 and 50 the four samples hit each quarter of the stage once.
    EXPECT_TRUE(pixelIs(f, 10, 50, kRed)) << "inside both masks";
    EXPECT_TRUE(pixelIs(f, 50, 50, kBlack)) << "inside the top mask only";
    EXPECT_TRUE(pixelIs(f, 10, 10, kGreen)) << "after the inner mask, under the outer one";
    EXPECT_TRUE(pixelIs(f, 50, 10, kBlack)) << "outside the outer mask";
    // Both masks must be popped by the end of the frame. A level left over, or a stencil test
    // still on, would clip whatever is drawn next.
    EXPECT_EQ(handler.m_maskLevel, 0);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

TEST_F(SwfRenderHandlerTest, ABitmapFillAddingColourDrawsASecondAdditivePass) {
    swf::Image white;
    white.kind = swf::Image::RGB;
    white.width = white.height = 2;
    // Two RGB pixels of three bytes make a row of 6 bytes without padding, and two rows make the
    // 12 bytes filled below.
    white.pitch = 6;
    white.data.assign(12, 255);
    swf::Ref<swf::BitmapInfo> const bitmap = handler.create_bitmap_info_rgb(white);
    // Two triangles, six x, y pairs, that together cover the whole stage. The matrix set in the
    // loop squeezes them into one half.
    std::int16_t const stage[12] = {0,      0, px(64), 0,      0, px(64),
                                    px(64), 0, px(64), px(64), 0, px(64)};
    auto const node = addDrawNode([&] {
        handler.begin_display({0, 0, 0, 0}, 0, 0, kFrame, kFrame, 0, px(64), 0, px(64));
        for (float add : {0.0f, 100.0f}) {
            swf::CxForm grey;
            grey.mult[0] = grey.mult[1] = grey.mult[2] = 0.5f;
            grey.add[0] = add;
            // The colour transform is set before the fill style, because the style takes its
            // colour from the transform in force when it is set.
            handler.set_cxform(grey);
            handler.fill_style_bitmap(0, bitmap.get(), {}, swf::BitmapWrap::Clamp, 0);
            // The left half without an addend, the right half with one.
            swf::Matrix const half =
                swf::Matrix::translation(add > 0 ? px(32) : 0, 0) * swf::Matrix::scale(0.5f, 1);
            // The scale applies first and the shift second: x from 0 to 64 px shrinks to 0 to 32,
            // and in the second round moves on to 32 to 64. Columns 16 and 48 are the middles of
            // the two halves.
            handler.set_matrix(half);
            handler.draw_triangle_list(stage, 6);
        }
        handler.end_display();
    });
    node->setPosition({kFrame / 2.0f, kFrame / 2.0f});
    node->setScaleX(kFrame / 2.0f);
    node->setScaleY(kFrame / 2.0f);
    auto const f = frame();
    // White times 0.5 is 127.5, hence 127 with a tolerance of 2. On the right the red addend of
    // 100 brings 127 to 227, while green and blue stay as they were.
    EXPECT_TRUE(gltest::rgbIs(f, 16, 32, {127, 127, 127, 255}, 2)) << "one pass";
    EXPECT_TRUE(gltest::rgbIs(f, 48, 32, {227, 127, 127, 255}, 2)) << "the addend added on top";
    // The additive pass must put the usual blend function back, or later nodes would be added onto
    // the frame too.
    EXPECT_EQ(engine::GLState::getBlendFunc(), engine::kBlendAlpha);
}

TEST_F(SwfRenderHandlerTest, AMultiplyColourScalesFillsTwiceAndTheRestOnce) {
    handler.set_multiply_color({0.5f, 0.5f, 0.5f, 1});
    // set_cxform folds the multiply colour into the transform it stores, so it is called again
    // after each change of that colour.
    handler.set_cxform({});
    handler.fill_style_color(0, {200, 100, 50, 255});
    // The factor counts twice for a fill: 200 → 100 → 50, 100 → 50 → 25, and 50 → 25 → 12.5, cut
    // to 12. The line style in slot 2 takes it once, 200 → 100.
    EXPECT_EQ(handler.m_styles[0].m_color, (swf::Rgba{50, 25, 12, 255}));
    handler.line_style_color({200, 100, 50, 255});
    EXPECT_EQ(handler.m_styles[2].m_color, (swf::Rgba{100, 50, 25, 255}));
    // No bitmap is needed here, since only the style's colour and mode are read. The colour starts
    // from white: 255 × 0.5 = 127.5, cut to 127.
    handler.fill_style_bitmap(1, nullptr, {}, swf::BitmapWrap::Clamp, 0);
    EXPECT_EQ(handler.m_styles[1].m_color, (swf::Rgba{127, 127, 127, 255}));
    EXPECT_EQ(handler.m_styles[1].m_mode, render_handler_ogles::fill_style::BitmapClamp);

    handler.set_multiply_color({1, 1, 1, 1});
    handler.set_cxform({});
    handler.fill_style_color(0, {200, 100, 50, 255});
    // With the factor back at one the colour passes unchanged, so the earlier halves have not
    // piled up in the handler.
    EXPECT_EQ(handler.m_styles[0].m_color, (swf::Rgba{200, 100, 50, 255}));

    swf::CxForm wild;
    wild.mult[0] = std::numeric_limits<float>::infinity();
    handler.set_multiply_color({0, 1, 1, 1});
    handler.set_cxform(wild);
    // In floating point ∞ × 0 is NaN, which has no defined conversion to a colour byte, so the
    // stored factor has to be a plain 0.
    EXPECT_EQ(handler.m_cxform.mult[0], 0) << "∞ × 0 is no colour";
}

TEST_F(SwfRenderHandlerTest, LinesAreAtLeastOnePixelWide) {
    std::int16_t const line[4] = {0, 0, static_cast<std::int16_t>(px(10)), 0};
    handler.line_style_color({255, 255, 255, 255});
    struct Case {
        float width;
        swf::Matrix matrix;
        float expected;
    };
    // A width of 0, a one-pixel line halved by its matrix, and NaN must all end as 1. NaN compares
    // false with every number, so a clamp has to be written so that it cannot slip through.
    for (Case const& c : {Case{0, {}, 1}, Case{px(1), swf::Matrix::scale(0.5f, 0.5f), 1},
                          Case{std::nanf(""), {}, 1}}) {
        handler.line_style_width(c.width);
        handler.set_matrix(c.matrix);
        handler.draw_line_strip(line, 2);
        GLfloat width = 0;
        // The width is read back from GL after the draw, because it depends on both the style's
        // width and the matrix set after it.
        glGetFloatv(GL_LINE_WIDTH, &width);
        EXPECT_EQ(width, c.expected) << c.width;
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SwfRenderHandlerTest, TheSimpleRectangleSolveSurvivesDegenerateMatrices) {
    swf::Image image;
    image.kind = swf::Image::RGBA;
    image.width = image.height = 2;
    image.pitch = 8;
    image.data.assign(16, 255);
    swf::Ref<swf::BitmapInfo> const bitmap = handler.create_bitmap_info_rgba(image);
    std::int16_t const quad[8] = {0, 0, 100, 0, 0, 100, 100, 100};
    // In this mode the handler works out the rectangle's corners from the fill matrix and keeps
    // them in m_rectCoords, where the loop reads them.
    handler.set_simple_rect_for_texture_mode(true);
    struct Case {
        swf::Matrix matrix;
        std::int16_t corner3[2];
    };
    // The solve inverts the matrix to find where the far corner of the 2 × 2 bitmap lands: 2 /
    // 0.02 = 100 and 2 / 0.04 = 50. For 1e-6 the result is 2,000,000, held at the 16-bit limit
    // 32767; a zero scale has no inverse and gives 0.
    for (Case const& c : {Case{swf::Matrix::scale(0, 0), {0, 0}},
                          Case{swf::Matrix::scale(1e-6f, 1e-6f), {32767, 32767}},
                          Case{swf::Matrix::scale(0.02f, 0.04f), {100, 50}}}) {
        SCOPED_TRACE(c.matrix.m[0][0]);
        handler.fill_style_bitmap(0, bitmap.get(), c.matrix, swf::BitmapWrap::Clamp, 0);
        handler.draw_mesh_strip(quad, 4);
        auto const& coords = handler.m_styles[0].m_rectCoords;
        // Corners are stored as x, y pairs, so entries 6 and 7 are the fourth one.
        EXPECT_EQ(coords[6], c.corner3[0]) << "the (1, 1) corner";
        EXPECT_EQ(coords[7], c.corner3[1]);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SwfRenderHandlerTest, VideoFramesGoOnAPowerOfTwoTextureWithTheKeyFadedOut) {
    swf::Ref<swf::VideoHandler> const video = handler.create_video_handler();
    auto* const ogles = dynamic_cast<video_handler_ogles*>(video.get());
    ASSERT_TRUE(ogles);
    ogles->m_clearBackground = true;
    // 100 × 60, the first pixel the key; then pixels at squared distances
    // 0, 6144 and 12288 from it.
    Bytes frame(100 * 60 * 4, 0);
    // Each source pixel has alpha 9, a value expected nowhere in the result, so the checks below
    // show that the alpha is computed and not copied.
    for (std::size_t i = 3; i < frame.size(); i += 4) frame[i] = 9;
    // The squared distances from the black key are 32² + 32² + 64² = 6144 and 3 × 64² = 12288.
    std::uint8_t const near[4] = {32, 32, 64, 9}, far[4] = {64, 64, 64, 9};
    std::copy(near, near + 4, &frame[8]);
    std::copy(far, far + 4, &frame[12]);
    swf::Rect bounds;
    bounds.expandTo(0, 0);
    bounds.expandTo(px(10), px(10));
    ogles->display(frame.data(), 100, 60, {}, bounds, {255, 255, 255, 255});
    // 100 × 60 is rounded up to a 128 × 64 texture, so the picture ends at 100 / 128 = 0.78125 and
    // 60 / 64 = 0.9375.
    EXPECT_FLOAT_EQ(ogles->m_uMax, 0.78125f);
    EXPECT_FLOAT_EQ(ogles->m_vMax, 0.9375f);
    EXPECT_EQ(ogles->m_keyColor[3], 255);
    Bytes const texture = readTexture(ogles->m_textureId, 128, 64);
    // Alpha grows with the distance from the key: 0 at the key colour, 6144 / 12288 × 255 = 127.5,
    // cut to 127, at half way, and 255 at 12288. The offsets pick the alpha bytes of pixels 1, 2
    // and 3.
    EXPECT_EQ(texture[3 + 4], 0);
    EXPECT_EQ(texture[3 + 8], 127);
    EXPECT_EQ(texture[3 + 12], 255);
    ogles->display(nullptr, 0, 0, {}, bounds, {255, 255, 255, 255});
    EXPECT_FLOAT_EQ(ogles->m_uMax, 0.78125f) << "no pixels: the last frame again";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(SwfRenderHandlerTest, VisibilityAndImageKinds) {
    // begin_display gives the stage bounds that is_visible compares with, and they stay in force
    // after end_display.
    handler.begin_display({0, 0, 0, 0}, 0, 0, 64, 64, 0, px(64), 0, px(64));
    handler.end_display();
    swf::Rect left;
    left.expandTo(-px(10), 0);
    left.expandTo(-px(1), px(10));
    EXPECT_FALSE(handler.is_visible(left));
    swf::Rect inside;
    // A rectangle grown to a single point has no area and still counts as visible when the point
    // lies on the stage.
    inside.expandTo(px(1), px(1));
    EXPECT_TRUE(handler.is_visible(inside));

    Bytes t = swftest::lossless(5, 1, 1, {255, 1, 2, 3}, false);
    append(t, swftest::lossless(6, 1, 1, {255, 1, 2, 3}, true));
    show(t);
    ASSERT_EQ(movie_->getBitmapCharacters().size(), 2u);
    EXPECT_TRUE(handler.HasLosslessImages(*movie_)) << "one of them the kit decoded";
    std::vector<std::shared_ptr<engine::Texture>> textures;
    handler.PrepareTextures(*movie_, textures);
    // Only the second bitmap, character 6, gets a texture here. Its name joins the movie's file
    // name without extension and the character id.
    ASSERT_EQ(textures.size(), 1u);
    auto* const made =
        dynamic_cast<bitmap_info_texture*>(movie_->getBitmapCharacters()[1]->bitmap.get());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), "draw_6");
    EXPECT_EQ(made->m_texture, textures[0]);
    // Once the texture exists the decoded pixels are let go, yet the width can still be asked for.
    EXPECT_FALSE(made->m_image);
    EXPECT_EQ(made->get_width(), 1);
}

} // namespace
