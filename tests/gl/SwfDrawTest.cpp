// SWF stages drawn for real: a test render handler on the engine's "fill"
// program with the stencil buffer for masks (colour fills only), and the
// pixels it leaves: a ring's hole stays clear, nested masks show only where
// both were drawn, and what follows the inner mask only the outer one.
#include "GLTestSupport.h"
#include "support/SwfWriter.h"

#include "platform/engine/MatrixStack.h"
#include "platform/gl/ShaderCache.h"
#include "platform/swf/Kit.h"
#include "platform/swf/RenderHandler.h"
#include "platform/swf/instance/Root.h"

using namespace gltest;
using swftest::append;
using swftest::Bytes;

namespace {

// Maps the frame rectangle onto the whole viewport (its top edge at the
// top) and draws colour fills; masks count up in the stencil buffer.
class GLSwfHandler : public swf::RenderHandler {
public:
    // The handler registers itself for as long as it lives and clears the registration when
    // destroyed, so the library is never left with a pointer to a dead handler. Only one can be
    // active at a time.
    GLSwfHandler() { swf::setRenderHandler(this); }
    ~GLSwfHandler() override { swf::setRenderHandler(nullptr); }

    void begin_display(swf::Rgba, int, int, int, int, float x0, float x1, float y0,
                       float y1) override {
        // Pushing first keeps the scene's own projection, which end_display pops back. The two
        // calls must stay paired.
        engine::MatrixStack::push(engine::MatrixMode::Projection);
        // Stage y grows downwards and GL's grows upwards, so y1 is passed as the bottom edge and
        // y0 as the top.
        engine::MatrixStack::load(engine::MatrixMode::Projection,
                                  engine::Matrix4::ortho(x0, x1, y1, y0, -1, 1));
        engine::GLState::setBlendEnabled(true);
        engine::GLState::blendFunc(engine::kBlendAlpha);
    }
    void end_display() override {
        engine::MatrixStack::pop(engine::MatrixMode::Projection);
        // Ends masking even if the movie left a mask in force, so the stencil test cannot clip
        // whatever is drawn next.
        disable_mask();
    }
    void set_matrix(swf::Matrix const& m) override { matrix_ = m; }
    void set_cxform(swf::CxForm const& c) override { cxform_ = c; }
    // The colour transform is applied here and the result kept, so set_cxform must come before the
    // fill it is meant for; a later one does not change this colour.
    void fill_style_color(int, swf::Rgba c) override { color_ = cxform_.transform(c); }
    void draw_triangle_list(std::int16_t const* coords, int count) override {
        auto program = engine::ShaderCache::shared().getProgram(engine::ShaderCache::kFill);
        ASSERT_TRUE(program && program->use());
        // Spreads the 2 × 3 matrix over a column-major 4 × 4 one: its third column, the
        // translation, goes to m[12] and m[13]. The cells not written rely on a default Matrix4
        // being the identity.
        engine::Matrix4 shape;
        shape.m[0] = matrix_.m[0][0];
        shape.m[1] = matrix_.m[1][0];
        shape.m[4] = matrix_.m[0][1];
        shape.m[5] = matrix_.m[1][1];
        shape.m[12] = matrix_.m[0][2];
        shape.m[13] = matrix_.m[1][2];
        program->setUniformMatrix4(engine::ShaderProgram::kUniformMVP,
                                   engine::MatrixStack::top(engine::MatrixMode::Projection) *
                                       shape);
        float const color[4] = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f,
                                color_.a / 255.0f};
        program->setUniform(engine::ShaderProgram::kUniformColor, color, 4);
        engine::GLState::enableVertexAttribs(engine::kAttribFlagPosition);
        // Coordinates are packed x, y pairs of 16-bit integers, passed unnormalised so that the
        // matrix sees shape units. GL reads them straight from coords, which has to stay valid
        // until glDrawArrays returns.
        glVertexAttribPointer(engine::kAttribPosition, 2, GL_SHORT, GL_FALSE, 0, coords);
        glDrawArrays(GL_TRIANGLES, 0, count);
    }
    void begin_submit_mask() override {
        // Only the outermost mask clears the stencil. A nested one builds on the counts already
        // there.
        if (level_ == 0) {
            glEnable(GL_STENCIL_TEST);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        // While a mask is submitted, its shapes change the stencil and leave no colour.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Compares with the level before the increment. The first mask raises 0 to 1 where it is
        // drawn; the second raises 1 to 2, so only where the first was drawn as well. Overlapping
        // triangles of one mask count once, since a raised pixel no longer equals the reference.
        glStencilFunc(GL_EQUAL, level_++, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
    void end_submit_mask() override {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // Content now passes only where the count equals the number of masks submitted. With two
        // masks that is 2, their intersection. The stencil is no longer changed.
        glStencilFunc(GL_EQUAL, level_, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    void disable_mask() override {
        // Drops all levels at once. An outer mask that is to stay in force has to be submitted
        // again, starting from a cleared stencil.
        level_ = 0;
        glDisable(GL_STENCIL_TEST);
    }

private:
    swf::Matrix matrix_;
    swf::CxForm cxform_;
    swf::Rgba color_;
    // Number of masks submitted since masking was last off, which is also the stencil value that
    // visible content must match.
    int level_ = 0;
};

class SwfDrawTest : public GLTest {
protected:
    // A 64 × 64 px stage drawn over the whole frame.
    void show(Bytes const& tags) {
        Bytes const bytes = swftest::movie(tags, 'F', kFrame, kFrame);
        movie_ = swf::MovieDefinition::create(bytes.data(), bytes.size(), "draw.swf");
        ASSERT_TRUE(movie_);
        root_ = movie_->createInstance();
        // The root is displayed on each rendered frame, through the member, so root_ must stay set
        // for as long as the node can be drawn.
        addDrawNode([this] { root_->display(); });
    }
    // Declared before the movie and its root, so it is registered before they are created and
    // destroyed after them.
    GLSwfHandler handler_;
    swf::Ref<swf::MovieDefinition> movie_;
    swf::Ref<swf::Root> root_;
};

} // namespace

TEST_F(SwfDrawTest, ARingsHoleStaysClear) {
    swftest::ShapeBuilder s;
    int const red = s.addFill({255, 0, 0, 255});
    // The two circles name red on opposite sides of their edges, so only the band between radius
    // 12 and radius 28 is filled.
    swftest::circle(s, px(32), px(32), px(28), red, 0);
    swftest::circle(s, px(32), px(32), px(12), 0, red);
    Bytes t = s.build(1, 0, px(64), 0, px(64));
    append(t, swftest::placeAt(1, 1));
    show(t);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 32, 32, kBlack)) << "the hole";
    EXPECT_TRUE(pixelIs(f, 38, 32, kBlack));
    // This point and the next are 20 pixels from the centre, inside the band. (38, 32) is only 6
    // away, which checks that the hole is clear beyond its exact middle.
    EXPECT_TRUE(pixelIs(f, 52, 32, kRed));
    EXPECT_TRUE(pixelIs(f, 32, 12, kRed));
    EXPECT_TRUE(pixelIs(f, 2, 2, kBlack)) << "outside the ring";
}

TEST_F(SwfDrawTest, NestedMasksShowTheirIntersection) {
    Bytes t;
    // The mask shapes need no visible colour, as only their coverage reaches the stencil.
    append(t, swftest::rectShape(1, 0, 0, px(32), px(64), {})); // left half
    append(t, swftest::rectShape(2, 0, 0, px(64), px(32), {})); // top half
    append(t, swftest::rectShape(3, 0, 0, px(64), px(64), {255, 0, 0, 255}));
    append(t, swftest::rectShape(4, 0, px(32), px(64), px(64), {0, 255, 0, 255})); // bottom
    // The last argument is the clip depth. The left half, at depth 1, masks up to depth 10 and so
    // covers both red and green; the top half, at depth 2, masks only up to depth 3, the red
    // square.
    append(t, swftest::placeAt(1, 1, {}, "", 10));
    append(t, swftest::placeAt(2, 2, {}, "", 3));
    append(t, swftest::placeAt(3, 3));
    append(t, swftest::placeAt(4, 4));
    show(t);
    auto f = frame();
    // GL rows count from the bottom: the stage's top half is y ≥ 32.
    EXPECT_TRUE(pixelIs(f, 10, 50, kRed)) << "inside both masks";
    EXPECT_TRUE(pixelIs(f, 50, 50, kBlack)) << "inside the top mask only";
    EXPECT_TRUE(pixelIs(f, 10, 10, kGreen)) << "after the inner mask, under the outer one";
    EXPECT_TRUE(pixelIs(f, 50, 10, kBlack)) << "outside the outer mask";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
