// Render textures in real GL: drawn into in the middle of the main draw pass,
// read back in a pinned row order, made with a stencil buffer, refused past
// the image limits, re-made empty after a context loss; and the outline.
#include "GLTestSupport.h"

#include "platform/engine/MatrixStack.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/render/Outline.h"
#include "platform/render/RasterImage.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"

using engine::DrawPrimitives;
using engine::MatrixMode;
using engine::MatrixStack;
using engine::RenderTexture;
using gltest::kBlack;
using gltest::kGreen;
using gltest::kRed;
using gltest::pixelIs;
using gltest::Rgba;

namespace {

void fill(float x, float y, float w, float h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    DrawPrimitives::setDrawColor4B(r, g, b, 255);
    DrawPrimitives::drawSolidRect({x, y}, {x + w, y + h});
}

struct RenderTextureTest : gltest::GLTest {};

} // namespace

TEST_F(RenderTextureTest, BegunInsideADrawItLeavesTheMainFramebufferAndViewportIntact) {
    auto rt = RenderTexture::create("GUIWidget", 16, 8, 0);
    ASSERT_TRUE(rt);
    GLint fboBefore = -1, fboAfter = -2, viewBefore[4], viewAfter[4];
    engine::Matrix4 projBefore, mvBefore;
    int projDepth = -1, mvDepth = -1;
    bool sameMatrices = false;
    auto node = addDrawNode([&] {
        // A red square of the main frame before, in the node's space.
        fill(0, 0, 4, 4, 255, 0, 0);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fboBefore);
        glGetIntegerv(GL_VIEWPORT, viewBefore);
        projBefore = MatrixStack::top(MatrixMode::Projection);
        mvBefore = MatrixStack::top(MatrixMode::ModelView);
        projDepth = MatrixStack::depth(MatrixMode::Projection);
        mvDepth = MatrixStack::depth(MatrixMode::ModelView);
        ASSERT_TRUE(rt->beginWithClear(0, 1, 0, 1));
        EXPECT_FALSE(rt->begin()); // not twice
        GLint inside[4];
        glGetIntegerv(GL_VIEWPORT, inside);
        EXPECT_EQ(inside[2], 16);
        EXPECT_EQ(inside[3], 8);
        fill(0, 0, 16, 2, 0, 0, 255);
        rt->end();
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fboAfter);
        glGetIntegerv(GL_VIEWPORT, viewAfter);
        sameMatrices = MatrixStack::top(MatrixMode::Projection) == projBefore &&
                       MatrixStack::top(MatrixMode::ModelView) == mvBefore &&
                       MatrixStack::depth(MatrixMode::Projection) == projDepth &&
                       MatrixStack::depth(MatrixMode::ModelView) == mvDepth;
        // And a green one after, still in the node's space on the main frame.
        fill(4, 0, 4, 4, 0, 255, 0);
    });
    node->setPosition({10, 10});
    auto f = frame();
    EXPECT_EQ(fboAfter, fboBefore);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viewAfter[i], viewBefore[i]);
    EXPECT_EQ(viewAfter[2], gltest::kFrame);
    EXPECT_TRUE(sameMatrices);
    EXPECT_TRUE(pixelIs(f, 11, 11, kRed));
    EXPECT_TRUE(pixelIs(f, 15, 11, kGreen));
    EXPECT_TRUE(pixelIs(f, 9, 9, kBlack));
    // What went into the texture did not reach the frame.
    EXPECT_TRUE(pixelIs(f, 20, 11, kBlack));
}

TEST_F(RenderTextureTest, ReadBackGivesTheBottomRowOfTheDrawingFirst) {
    // The hit masks take image row i as mask row i and look a point up
    // mirrored: row 0 must be the bottom of what was drawn.
    auto rt = RenderTexture::create("ALPHAMASK", 4, 3, 0);
    ASSERT_TRUE(rt);
    ASSERT_TRUE(rt->beginWithClear(0, 0, 0, 0));
    fill(0, 0, 4, 1, 0, 255, 0); // the bottom row, y 0
    fill(0, 2, 1, 1, 255, 0, 0); // the top left pixel
    rt->end();
    auto px = rt->readPixels();
    ASSERT_EQ(px.size(), 4u * 3u * 4u);
    auto at = [&](int row, int col) {
        std::uint8_t const* p = &px[(row * 4 + col) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(0, 0), kGreen);
    EXPECT_EQ(at(0, 3), kGreen);
    EXPECT_EQ(at(1, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(at(2, 0), kRed);
    EXPECT_EQ(at(2, 1), (Rgba{0, 0, 0, 0}));
    engine::RasterImage image;
    ASSERT_TRUE(rt->newImage(image));
    EXPECT_EQ(image.getWidth(), 4);
    EXPECT_EQ(image.getHeight(), 3);
    EXPECT_EQ(image.getPixels(), px);

    // Its sprite shows row 0 at the top: the drawing upside down, until
    // flipped.
    auto const& sprite = rt->getSprite();
    sprite->setAnchorPoint({0, 0});
    scene->addChild(rt);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 1, 2, kGreen));
    EXPECT_TRUE(pixelIs(f, 0, 0, kRed));
    sprite->setFlipY(true);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 1, 0, kGreen));
    EXPECT_TRUE(pixelIs(f, 0, 2, kRed));
}

TEST_F(RenderTextureTest, SizesPastTheImageLimitsOrUnknownBuffersGiveNull) {
    struct Case {
        int w, h;
        GLenum depthStencil;
        bool made;
    } const cases[] = {
        {0, 4, 0, false},
        {4, 0, 0, false},
        {-4, 4, 0, false},
        {16385, 1, 0, false},
        {1, 16385, 0, false},
        {4, 4, 0x1234, false},
        {16384, 1, 0, true},
        {4, 4, GL_STENCIL_INDEX8, true},
        {4, 4, GL_DEPTH24_STENCIL8_OES, true},
        {4, 4, GL_DEPTH_COMPONENT16, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(
            static_cast<bool>(RenderTexture::create("TutorialMask", c.w, c.h, 1, c.depthStencil)),
            c.made);
    }
}

TEST_F(RenderTextureTest, AStencilBufferClipsWhatIsDrawnIntoIt) {
    auto rt = RenderTexture::create("GUISurfaceSprite", 8, 8, 0, GL_STENCIL_INDEX8);
    ASSERT_TRUE(rt);
    ASSERT_TRUE(rt->beginWithClear(0, 0, 0, 0, 1, 0));
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_GE(bits, 8);
    // Mark the left half in the stencil, then fill everything where it is set.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    fill(0, 0, 4, 8, 255, 255, 255);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    fill(0, 0, 8, 8, 255, 0, 0);
    glDisable(GL_STENCIL_TEST);
    rt->end();
    auto px = rt->readPixels();
    ASSERT_FALSE(px.empty());
    EXPECT_EQ(px[(3 * 8 + 1) * 4], 255);
    EXPECT_EQ(px[(3 * 8 + 6) * 4 + 3], 0);
}

TEST_F(RenderTextureTest, DrawingKeptInBoundsClearsWhatTheLastCoveredAndShowsOnlyThem) {
    auto rt = RenderTexture::create("BattleSprite", 16, 8);
    ASSERT_TRUE(rt);
    rt->getSprite()->setFlipY(true);
    rt->getSprite()->setAnchorPoint({0, 0});
    scene->addChild(rt);
    auto texel = [&](int x, int y) {
        auto const px = rt->readPixels();
        std::uint8_t const* p = &px[static_cast<std::size_t>(y * 16 + x) * 4];
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    Rgba const clear{0, 0, 0, 0};

    ASSERT_TRUE(rt->beginWithClearIn({0.5f, 0, 3, 3.5f}, 0, 0, 0, 0));
    fill(0, 0, 4, 4, 255, 0, 0);
    rt->end();
    EXPECT_EQ(texel(1, 1), kRed);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 1, 1, kRed));

    // Elsewhere: the red is cleared, and what falls outside the bounds is
    // drawn but not shown.
    ASSERT_TRUE(rt->beginWithClearIn({8, 2, 4, 4}, 0, 0, 0, 0));
    fill(8, 2, 4, 4, 0, 255, 0);
    fill(14, 0, 2, 2, 0, 255, 0);
    rt->end();
    EXPECT_EQ(texel(1, 1), clear) << "what the last drawing covered";
    EXPECT_EQ(texel(9, 3), kGreen);
    EXPECT_EQ(texel(15, 1), kGreen);
    f = frame();
    EXPECT_TRUE(pixelIs(f, 9, 3, kGreen)) << "at its place in the whole picture";
    EXPECT_TRUE(pixelIs(f, 11, 5, kGreen));
    EXPECT_TRUE(pixelIs(f, 1, 1, kBlack));
    EXPECT_TRUE(pixelIs(f, 15, 1, kBlack)) << "outside the bounds";

    // Any other drawing shows the whole texture again.
    ASSERT_TRUE(rt->begin());
    rt->end();
    EXPECT_TRUE(pixelIs(frame(), 15, 1, kGreen));
    scene->removeChild(rt);
}

TEST_F(RenderTextureTest, AfterAContextLossItIsMadeAnewEmptyAndDeletesNoLiveName) {
    auto rt = RenderTexture::create("BattleSprite", 4, 4);
    ASSERT_TRUE(rt);
    rt->clear(1, 0, 0, 1);
    ASSERT_TRUE(engine::GLContext::shared().simulateContextLoss());
    director.restoreGLDefaults();
    EXPECT_FALSE(rt->isUsable());

    // The new context hands out names afresh, likely those the dead one had.
    gltest::Bytes green(4 * 4 * 4, 0);
    for (std::size_t i = 1; i < green.size(); i += 2) green[i] = 255;
    engine::RasterImage image;
    image.initWithImageData(green.data(), green.size(), engine::RasterImage::Format::RawData, 4, 4);
    auto fresh = engine::TextureCache::shared().addImage(image, "fresh");
    auto other = RenderTexture::create("other", 4, 4);
    ASSERT_TRUE(fresh && other);
    GLuint freshName = fresh->getName();

    ASSERT_TRUE(rt->begin());
    rt->end();
    EXPECT_TRUE(rt->isUsable());
    auto px = rt->readPixels();
    ASSERT_EQ(px.size(), 64u);
    EXPECT_EQ(px[0], 0); // empty, not the red of before
    EXPECT_EQ(px[3], 0);
    // Dropping a render texture of the dead context deletes nothing live.
    auto stale = RenderTexture::create("stale", 4, 4);
    ASSERT_TRUE(engine::GLContext::shared().simulateContextLoss());
    director.restoreGLDefaults();
    fresh = engine::TextureCache::shared().addImage(image, "fresh2");
    other = RenderTexture::create("other", 4, 4);
    freshName = fresh->getName();
    stale.reset();
    rt.reset();
    EXPECT_TRUE(glIsTexture(freshName));
    EXPECT_TRUE(other->isUsable());
    other->clear(0, 1, 0, 1);
    EXPECT_EQ(other->readPixels()[1], 255);
}

TEST_F(RenderTextureTest, TheOutlineRingsTheSpriteAndLeavesItsInsideClear) {
    gltest::Bytes white(4 * 4 * 4, 255);
    engine::RasterImage image;
    image.initWithImageData(white.data(), white.size(), engine::RasterImage::Format::RawData, 4, 4);
    auto sprite =
        engine::Sprite::createWithTexture(engine::TextureCache::shared().addImage(image, "white"));
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({20, 20});
    auto outline = engine::createOutline(sprite, 2, {255, 0, 0}, 255);
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->getWidth(), 8);
    EXPECT_EQ(outline->getHeight(), 8);
    // The sprite is as it was.
    EXPECT_EQ(sprite->getPosition(), (engine::Point{20, 20}));
    EXPECT_EQ(sprite->getColor(), (engine::Color3B{255, 255, 255}));
    scene->addChild(outline);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 19, 21, kRed, 2));
    EXPECT_TRUE(pixelIs(f, 25, 22, kRed, 2));
    EXPECT_TRUE(pixelIs(f, 21, 18, kRed, 2));
    EXPECT_TRUE(pixelIs(f, 21, 21, kBlack)); // inside: clear
    EXPECT_TRUE(pixelIs(f, 30, 30, kBlack));
    EXPECT_FALSE(engine::createOutline(nullptr, 1, {}, 255));
}
