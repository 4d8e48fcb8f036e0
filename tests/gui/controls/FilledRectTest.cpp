// The flat fill under a frame: a translucent colour blends with what lies
// beneath whatever the blending was before, and the blending is left as the
// fill found it.
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUIRect.h"

#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"

namespace {

using guitest::ControlsTest;

class FilledRectTest : public ControlsTest {};

TEST_F(FilledRectTest, ATranslucentFillBlendsAndPutsTheBlendingBack) {
    GLboolean blendAfter = GL_TRUE;
    GLint src = 0, dst = 0;
    addDrawNode([&] {
        // White beneath, drawn with blending off; a pair the fill must not keep.
        engine::GLState::setBlendEnabled(false);
        engine::DrawPrimitives::setDrawColor4B(255, 255, 255, 255);
        engine::DrawPrimitives::drawSolidRect({0, 0},
                                              {float(gltest::kFrame), float(gltest::kFrame)});
        engine::GLState::blendFunc(GL_ONE, GL_ZERO);
        Gui::Rect::Detail::drawFill(32, 32, {0, 0, 0, 0.5f});
        blendAfter = glIsEnabled(GL_BLEND);
        glGetIntegerv(GL_BLEND_SRC_RGB, &src);
        glGetIntegerv(GL_BLEND_DST_RGB, &dst);
        engine::GLState::setDefaultStates(true);
    });
    engine::FramePixels const pixels = frame();
    EXPECT_TRUE(gltest::rgbIs(pixels, 10, 10, {128, 128, 128, 255}, 2)) << "half black on white";
    EXPECT_TRUE(gltest::rgbIs(pixels, 50, 50, {255, 255, 255, 255})) << "beyond the fill";
    EXPECT_EQ(blendAfter, GL_FALSE) << "blending off again";
    EXPECT_EQ(src, GL_ONE);
    EXPECT_EQ(dst, GL_ZERO);
}

} // namespace
