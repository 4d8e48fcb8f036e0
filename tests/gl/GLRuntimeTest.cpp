/*
 * Renders small scenes through the engine's GL layer and checks the resulting pixels and GL state.
 * The usual path is to register a draw callback with addDrawNode, let frame() run it and return
 * the image, then probe single pixels with pixelIs. The probes count y upward from the bottom,
 * whereas the raw rgba bytes of a frame start at the top row. Shader cache, state cache, view and
 * file utilities are reached through shared or static access, so a change made in a callback or
 * test body outlasts that call unless it is undone.
 */
#include "GLTestSupport.h"
#include "support/TempDir.h"

#include "platform/base/FileUtils.h"
#include "platform/engine/MatrixStack.h"
#include "platform/engine/TransformStack.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/ShaderCache.h"
#include "platform/render/FrameCapture.h"
#include "platform/render/RasterImage.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>

using engine::DrawPrimitives;
using engine::GLState;
using engine::MatrixMode;
using engine::MatrixStack;
using engine::ShaderCache;
using gltest::kBlack;
using gltest::pixelIs;

namespace {

constexpr gltest::Rgba kWhite{255, 255, 255, 255};

struct GLRuntimeTest : gltest::GLTest {};

void white() {
    DrawPrimitives::setDrawColor4B(255, 255, 255, 255);
}

} // namespace

TEST_F(GLRuntimeTest, SectorFromZeroToHalfPiLightsOnlyItsQuadrant) {
    addDrawNode([] {
        white();
        // The arguments after the centre are radius 28, 20 segments, start angle 0 and end angle
        // pi/2.
        DrawPrimitives::drawSolidSector({32, 32}, 28, 20, 0, std::numbers::pi_v<float> / 2);
    });
    auto f = frame();
    // Upper right (GL: y up) is lit, near the centre and near the arc.
    EXPECT_TRUE(pixelIs(f, 36, 36, kWhite));
    // Offset (18, 8) from the centre is about 20 units out, inside the radius of 28.
    EXPECT_TRUE(pixelIs(f, 50, 40, kWhite));
    EXPECT_TRUE(pixelIs(f, 40, 55, kWhite));
    // The other three quadrants and beyond the radius stay clear.
    EXPECT_TRUE(pixelIs(f, 27, 36, kBlack));
    EXPECT_TRUE(pixelIs(f, 27, 27, kBlack));
    EXPECT_TRUE(pixelIs(f, 36, 27, kBlack));
    // Offset (28, 28) is about 40 units out, so it lies in the right quadrant but past the arc.
    EXPECT_TRUE(pixelIs(f, 60, 60, kBlack));
}

TEST_F(GLRuntimeTest, SectorWithoutSegmentsOrWithBadNumbersDrawsNothing) {
    addDrawNode([] {
        white();
        // The three calls break one argument each: zero segments, an infinite radius, a NaN start
        // angle. The end angle of 6.3 is just over a full turn, so a disc drawn by mistake would
        // cover the centre pixel tested below.
        DrawPrimitives::drawSolidSector({32, 32}, 28, 0, 0, 6.3f);
        DrawPrimitives::drawSolidSector({32, 32}, std::numeric_limits<float>::infinity(), 20, 0,
                                        6.3f);
        DrawPrimitives::drawSolidSector({32, 32}, 28, 20, std::nanf(""), 6.3f);
    });
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 32, 32, kBlack));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLRuntimeTest, ScissorInPointsClipsARectangle) {
    struct Case {
        float designSide;
        engine::Rect box;                    // points
        int inside, outsideLow, outsideHigh; // pixels along both axes
    };
    // The frame is 64 pixels; at a design size of 32 points a point is two
    // pixels.
    for (Case c : {Case{64, {8, 8, 16, 16}, 16, 7, 24}, Case{32, {4, 4, 8, 8}, 16, 7, 24}}) {
        SCOPED_TRACE(c.designSide);
        engine::GLView::shared().setDesignSize({c.designSide, c.designSide});
        // Removes the previous pass's node, because its callback holds a reference to a loop
        // variable that has since gone out of scope.
        scene->removeAllChildren();
        addDrawNode([&] {
            GLState::setScissorEnabled(true);
            engine::GLView::shared().setScissorInPoints(c.box.origin.x, c.box.origin.y,
                                                        c.box.size.width, c.box.size.height);
            white();
            DrawPrimitives::drawSolidRect({0, 0}, {c.designSide, c.designSide});
            // The scissor test is global GL state and also limits glClear, so it is switched off
            // before the callback returns.
            GLState::setScissorEnabled(false);
        });
        auto f = frame();
        EXPECT_TRUE(pixelIs(f, c.inside, c.inside, kWhite));
        // A corner of the box: its first lit column and its last lit row.
        EXPECT_TRUE(pixelIs(f, 8, 23, kWhite));
        EXPECT_TRUE(pixelIs(f, c.outsideLow, c.inside, kBlack));
        EXPECT_TRUE(pixelIs(f, c.inside, c.outsideHigh, kBlack));
        EXPECT_TRUE(pixelIs(f, c.outsideHigh, c.outsideHigh, kBlack));
    }
}

TEST_F(GLRuntimeTest, AUniformTheProgramLacksIsSkippedWithoutAGLError) {
    char const* vs = "attribute vec4 vPosition;\n"
                     "uniform mat4 uMVPMatrix;\n"
                     "void main() { gl_Position = uMVPMatrix * vPosition; }\n";
    char const* fs = "precision mediump float;\n"
                     "uniform vec4 outlineColor;\n"
                     "void main() { gl_FragColor = outlineColor; }\n";
    auto program = ShaderCache::shared().addProgram("outlineonly", vs, fs);
    ASSERT_TRUE(program) << "no program";

    float const width[2] = {1, 2};
    float const green[4] = {0, 1, 0, 1};
    addDrawNode([&] {
        EXPECT_FALSE(program->setUniform("outlineWidth", width, 2));
        // Present, but not a vec2.
        EXPECT_FALSE(program->setUniform("outlineColor", width, 2));
        // GL itself raises an error when a two-component value is sent to a vec4, so a clean error
        // state shows that setUniform turned the mismatch down before calling GL.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_TRUE(program->setUniform("outlineColor", green, 4));
        program->loadMVP();
        // Four corners in strip order, covering the whole 64 by 64 frame. GL reads this
        // client-side array during glDrawArrays, so it must stay alive until then.
        float const quad[] = {0, 0, 64, 0, 0, 64, 64, 64};
        GLState::enableVertexAttribs(engine::kAttribFlagPosition);
        glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, quad);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    });
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 10, 10, {0, 255, 0, 255}));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GLRuntimeTest, ProgramsLoadByNameFromThePackageOnly) {
    testing_support::TempDir package;
    package.write("assets/static/shaders/tint.vsh",
                  "attribute vec4 vPosition;\n"
                  "uniform mat4 uMVPMatrix;\n"
                  "void main() { gl_Position = uMVPMatrix * vPosition; }\n");
    package.write("assets/static/shaders/tint.fsh",
                  "precision mediump float;\n"
                  "uniform float fPower;\n"
                  "void main() { gl_FragColor = vec4(fPower, 0.0, 0.0, 1.0); }\n");
    package.write("assets/static/shaders/broken.vsh", "this is not GLSL");
    package.write("assets/static/shaders/broken.fsh", "void main() {}");
    package.write("assets/escape.vsh",
                  "attribute vec4 vPosition; void main() { gl_Position = vPosition; }");
    package.write("assets/escape.fsh", "void main() { gl_FragColor = vec4(1.0); }");
    // The package path belongs to a shared object, so the old value is kept and put back at the
    // end of the test.
    std::string before = engine::FileUtils::shared().getPackagePath();
    engine::FileUtils::shared().setPackagePath(package.str());

    ShaderCache& cache = ShaderCache::shared();
    auto tint = cache.getProgram("tint");
    ASSERT_TRUE(tint);
    EXPECT_TRUE(tint->hasUniform("fPower"));
    // A second request gives back the same program as the first.
    EXPECT_EQ(cache.getProgram("tint"), tint);
    EXPECT_FALSE(cache.getProgram("broken"));
    EXPECT_FALSE(cache.getProgram("absent"));
    // From assets/static/shaders this name leads to assets/escape, and both files exist there with
    // plain shader code. The refusal therefore comes from the name, not from a missing file.
    EXPECT_FALSE(cache.getProgram("../../escape"));
    // The temporary package has no files for these names, yet they must still resolve.
    for (char const* builtIn : {"sprite", "fill", "texture", "blackandwhite", "color"})
        EXPECT_TRUE(cache.getProgram(builtIn)) << builtIn;

    addDrawNode([&] {
        // The fragment shader writes fPower to the red channel, so 1.0 shows up as 255 in the
        // probe.
        tint->setUniform("fPower", 1.0f);
        tint->loadMVP();
        float const quad[] = {0, 0, 64, 0, 0, 64, 64, 64};
        GLState::enableVertexAttribs(engine::kAttribFlagPosition);
        glVertexAttribPointer(engine::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, quad);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    });
    EXPECT_TRUE(pixelIs(frame(), 5, 5, {255, 0, 0, 255}));
    engine::FileUtils::shared().setPackagePath(before);
}

TEST_F(GLRuntimeTest, StateCacheReachesGLAgainAfterDirectCallsAndInvalidate) {
    // Asks GL directly rather than GLState, so the cache and the real state can be compared.
    auto blendSrc = [] {
        GLint v = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &v);
        return static_cast<GLenum>(v);
    };
    GLState::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Client code sets its own pair behind the cache's back.
    glBlendFunc(GL_DST_ALPHA, GL_ZERO);
    // This pair equals the one the cache remembers, so the call never reaches GL and the direct
    // GL_DST_ALPHA stays in force.
    GLState::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(blendSrc(), static_cast<GLenum>(GL_DST_ALPHA)) << "skipped: the cache believed it";
    // Makes the cache forget its values, so that the next identical request is sent to GL again.
    GLState::invalidate();
    GLState::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(blendSrc(), static_cast<GLenum>(GL_ONE));

    // resync reads what GL has.
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glUseProgram(0);
    GLState::resync();
    EXPECT_FALSE(GLState::isBlendEnabled());
    EXPECT_EQ(GLState::getBlendFunc(), (engine::BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(GLState::getCurrentProgram(), 0u);
    GLState::setDefaultStates(true);
    // Blending was disabled directly above, so this holds only if setDefaultStates turned it on in
    // GL itself.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(blendSrc(), static_cast<GLenum>(GL_SRC_ALPHA));
}

TEST_F(GLRuntimeTest, ModelViewStackCarriesTheNodeTransform) {
    auto node = addDrawNode([] {
        white();
        // In the node: its corner sits at (20, 20) of the window.
        DrawPrimitives::drawSolidRect({0, 0}, {4, 4});
        EXPECT_EQ(engine::TransformStack::current().tx, 20);
        // Identity on model-view: world space, as effects that place
        // themselves do.
        MatrixStack::select(MatrixMode::ModelView);
        // The push saves the node's transform, and the matching pop brings tx back to 20. Without
        // that balance the depth check at the end of the test would fail.
        MatrixStack::push();
        MatrixStack::loadIdentity();
        EXPECT_EQ(engine::TransformStack::current().tx, 0);
        DrawPrimitives::drawSolidRect({0, 0}, {4, 4});
        // Starts from identity, so the third rectangle lands at (50, 0) with nothing of the node's
        // (20, 20) in it.
        MatrixStack::translate(50, 0);
        DrawPrimitives::drawSolidRect({0, 0}, {4, 4});
        MatrixStack::pop();
        EXPECT_EQ(engine::TransformStack::current().tx, 20);
    });
    // Setting the position after adding the node is early enough, since the callback runs only
    // inside frame().
    node->setPosition({20, 20});
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 21, 21, kWhite));
    EXPECT_TRUE(pixelIs(f, 1, 1, kWhite));
    EXPECT_TRUE(pixelIs(f, 51, 1, kWhite));
    EXPECT_TRUE(pixelIs(f, 10, 10, kBlack));
    // Would be lit if the third rectangle had kept the node's y of 20.
    EXPECT_TRUE(pixelIs(f, 51, 21, kBlack));
    EXPECT_EQ(MatrixStack::depth(MatrixMode::ModelView), 0);
}

TEST_F(GLRuntimeTest, ReadBackGivesTheTopRowFirstAndSavesThatAsPNG) {
    // A bar along the top edge of the window only.
    addDrawNode([] {
        DrawPrimitives::setDrawColor4B(255, 0, 0, 255);
        DrawPrimitives::drawSolidRect({0, 62}, {64, 64});
    });
    auto f = frame();
    ASSERT_EQ(f.width, 64);
    ASSERT_EQ(f.height, 64);
    EXPECT_EQ(f.rgba[0], 255);         // row 0, the top
    EXPECT_EQ(f.rgba[63 * 64 * 4], 0); // the last row, the bottom

    testing_support::TempDir dir;
    std::string path = (dir.path() / "frame.png").string();
    // The saved pixels are compared with f.rgba below, so nothing may be drawn between frame() and
    // this call.
    ASSERT_TRUE(engine::saveFramePNG(path));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    gltest::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RasterImage saved;
    ASSERT_TRUE(
        saved.initWithImageData(bytes.data(), bytes.size(), engine::RasterImage::Format::PNG));
    EXPECT_EQ(saved.getWidth(), 64);
    EXPECT_EQ(saved.getPixels(), f.rgba);
    // The parent directories do not exist, and the save must report failure.
    EXPECT_FALSE(engine::saveFramePNG((dir.path() / "no" / "such" / "dir.png").string()));
}
