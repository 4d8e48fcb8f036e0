/*
 * Draws small sprites into a 64 × 64 frame and reads pixels back to check where they land and how
 * they blend. Textures are built from raw pixels or in-memory PVR data and go through the shared
 * TextureCache; sprites made from them are added to the fixture's scene, and frame() renders it.
 * Sample points lie on or just past a sprite's edges, so an error of one pixel shows. Rows read
 * back count from the bottom, while texture data is written top row first.
 */
#include "GLTestSupport.h"

#include "platform/render/PvrImage.h"
#include "platform/render/RasterImage.h"
#include "platform/render/Sprite.h"

using engine::RasterImage;
using engine::Sprite;
using engine::Texture;
using gltest::Bytes;
using gltest::kBlack;
using gltest::kGreen;
using gltest::kRed;
using gltest::pixelIs;
using gltest::Rgba;

namespace {

// 8 × 8, straight alpha: red on the left half, green on the right; the top
// row is blue, so vertical flips show too.
std::shared_ptr<Texture> halvesTexture() {
    // Rows are appended from the picture's top down, so y 0, the blue row, comes out as the
    // highest row on screen.
    Bytes rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Bytes px = y == 0  ? Bytes{0, 0, 255, 255}
                       : x < 4 ? Bytes{255, 0, 0, 255}
                               : Bytes{0, 255, 0, 255};
            rgba.insert(rgba.end(), px.begin(), px.end());
        }
    RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), RasterImage::Format::RawData, 8, 8);
    // The key is fixed, so a later call in the same test gets the texture already cached under
    // "halves" and its new pixels are not used. That is harmless, as the pixels are the same on
    // each call.
    auto texture = engine::TextureCache::shared().addImage(image, "halves");
    // The tests sample right beside the red and green border and expect pure colours, so
    // neighbouring texels must not be mixed.
    texture->setAliasTexParameters();
    return texture;
}

// Makes a 4 × 4 texture of one colour. Each colour needs its own key within a test, because adding
// under a key already present returns the earlier texture with the earlier pixels.
std::shared_ptr<Texture> solidTexture(std::string const& key, Bytes px) {
    Bytes rgba;
    for (int i = 0; i < 16; ++i) rgba.insert(rgba.end(), px.begin(), px.end());
    RasterImage image;
    image.initWithImageData(rgba.data(), rgba.size(), RasterImage::Format::RawData, 4, 4);
    return engine::TextureCache::shared().addImage(image, key);
}

struct SpriteDrawTest : gltest::GLTest {};

} // namespace

TEST_F(SpriteDrawTest, CentredAnchorPutsTheSpriteAroundItsPosition) {
    auto sprite = Sprite::createWithTexture(halvesTexture());
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{8, 8}));
    sprite->setPosition({32, 32});
    scene->addChild(sprite);
    // An 8 pixel sprite centred on 32 starts at 32 - 4 = 28 and ends at 35. Columns and rows 27
    // and 36 are therefore the first ones outside it and must stay black.
    auto f = frame();
    // Columns 28..35 and rows 28..35; red left of x 32, green from it.
    EXPECT_TRUE(pixelIs(f, 28, 30, kRed));
    EXPECT_TRUE(pixelIs(f, 31, 28, kRed));
    EXPECT_TRUE(pixelIs(f, 32, 30, kGreen));
    EXPECT_TRUE(pixelIs(f, 35, 34, kGreen));
    EXPECT_TRUE(pixelIs(f, 30, 35, {0, 0, 255, 255})); // the picture's top row
    EXPECT_TRUE(pixelIs(f, 27, 30, kBlack));
    EXPECT_TRUE(pixelIs(f, 36, 30, kBlack));
    EXPECT_TRUE(pixelIs(f, 30, 27, kBlack));
    EXPECT_TRUE(pixelIs(f, 30, 36, kBlack));
}

TEST_F(SpriteDrawTest, FlipsMirrorThePicture) {
    struct Case {
        bool flipX, flipY;
        // The colours expected at (1, 3), (6, 3), (1, 7) and (1, 0). A horizontal flip swaps the
        // first two; a vertical flip moves the blue row from screen row 7 down to row 0, which
        // leaves red at the top left.
        Rgba left, right, top, bottomLeft;
    } const cases[] = {
        {false, false, kRed, kGreen, {0, 0, 255, 255}, kRed},
        {true, false, kGreen, kRed, {0, 0, 255, 255}, kGreen},
        {false, true, kRed, kGreen, kRed, {0, 0, 255, 255}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.flipX) + std::to_string(c.flipY));
        // The previous case's sprite covers the same pixels, so it has to go before the next one
        // is drawn.
        scene->removeAllChildren();
        auto sprite = Sprite::createWithTexture(halvesTexture());
        // With the anchor at the lower left corner and the default position, the sprite covers
        // columns and rows 0 to 7.
        sprite->setAnchorPoint({0, 0});
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        scene->addChild(sprite);
        auto f = frame();
        EXPECT_TRUE(pixelIs(f, 1, 3, c.left));
        EXPECT_TRUE(pixelIs(f, 6, 3, c.right));
        EXPECT_TRUE(pixelIs(f, 1, 7, c.top));
        EXPECT_TRUE(pixelIs(f, 1, 0, c.bottomLeft));
    }
}

TEST_F(SpriteDrawTest, ColourTimesOpacityShowsWhateverTheTexturesAlpha) {
    // A straight white PNG-like texture and a premultiplied white PVR one
    // draw the same tint with their default blend pairs.
    auto straight = solidTexture("white", {255, 255, 255, 255});
    Bytes white(4 * 4 * 4, 255);
    Bytes file =
        gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0x02, 4, 4, white);
    auto premultiplied =
        engine::TextureCache::shared().addPVRData("white.pvr", file.data(), file.size());
    ASSERT_TRUE(premultiplied);
    EXPECT_FALSE(straight->hasPremultipliedAlpha());
    EXPECT_TRUE(premultiplied->hasPremultipliedAlpha());

    for (auto const& texture : {straight, premultiplied}) {
        SCOPED_TRACE(texture->hasPremultipliedAlpha());
        scene->removeAllChildren();
        auto sprite = Sprite::createWithTexture(texture);
        // The blend pair comes from the texture when the sprite is created; this test never sets
        // it. Using the wrong pair would apply the alpha twice or not at all.
        EXPECT_EQ(sprite->getBlendFunc(), texture->hasPremultipliedAlpha()
                                              ? engine::kBlendPremultiplied
                                              : engine::kBlendAlpha);
        sprite->setPosition({10, 10});
        sprite->setColor({255, 128, 0});
        sprite->setOpacity(128);
        scene->addChild(sprite);
        // On black, opacity 128 scales the tint by 128 / 255: red 255 becomes 128, green 128
        // becomes 64 and blue stays 0. The tolerance of 2 leaves room for rounding along either
        // path.
        EXPECT_TRUE(gltest::rgbIs(frame(), 10, 10, {128, 64, 0, 0}, 2));
    }
}

TEST_F(SpriteDrawTest, StraightHalfAlphaAndItsPremultipliedFormMatch) {
    // The same half-transparent red, stored both ways.
    auto straight = solidTexture("red.png", {255, 0, 0, 128});
    Bytes premultipliedRed;
    // Red 255 times alpha 128 / 255 is 128, so this is the same colour with the alpha already
    // multiplied in.
    for (int i = 0; i < 16; ++i) premultipliedRed.insert(premultipliedRed.end(), {128, 0, 0, 128});
    Bytes file = gltest::pvrV3(gltest::chars4("rgba"), gltest::bits4(8, 8, 8, 8), 0x02, 4, 4,
                               premultipliedRed);
    auto premultiplied =
        engine::TextureCache::shared().addPVRData("red.pvr", file.data(), file.size());
    ASSERT_TRUE(premultiplied);
    auto a = Sprite::createWithTexture(straight);
    auto b = Sprite::createWithTexture(premultiplied);
    a->setPosition({10, 10});
    b->setPosition({30, 10});
    scene->addChild(a);
    scene->addChild(b);
    // Both sprites must show red 128 over black. If the premultiplied one were multiplied by its
    // alpha again, it would show about 64, far outside the tolerance.
    auto f = frame();
    EXPECT_TRUE(gltest::rgbIs(f, 10, 10, {128, 0, 0, 0}, 2));
    EXPECT_TRUE(gltest::rgbIs(f, 30, 10, {128, 0, 0, 0}, 2));
}

TEST_F(SpriteDrawTest, TextureRectShowsPartOfTheTextureAtItsSize) {
    // The right half, rows 1..7 (origin at the picture's top left).
    auto sprite = Sprite::createWithTexture(halvesTexture(), {4, 1, 4, 7});
    // The content size follows the rectangle, 4 × 7, and not the 8 × 8 texture. The rectangle
    // skips the red half and the blue row, so each pixel drawn must be green.
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{4, 7}));
    sprite->setAnchorPoint({0, 0});
    scene->addChild(sprite);
    auto f = frame();
    EXPECT_TRUE(pixelIs(f, 0, 0, kGreen));
    // (3, 6) is the last pixel inside the 4 × 7 sprite; the two checks after it lie one column and
    // one row beyond.
    EXPECT_TRUE(pixelIs(f, 3, 6, kGreen));
    EXPECT_TRUE(pixelIs(f, 4, 3, kBlack));
    EXPECT_TRUE(pixelIs(f, 1, 7, kBlack));
}

TEST_F(SpriteDrawTest, DrawsInVisitOrderWithItsBlendPair) {
    auto red = solidTexture("r", {255, 0, 0, 255});
    auto green = solidTexture("g", {0, 255, 0, 255});
    auto parent = Sprite::createWithTexture(red);
    auto under = Sprite::createWithTexture(green);
    auto over = Sprite::createWithTexture(green);
    auto added = Sprite::createWithTexture(red);
    parent->setAnchorPoint({0, 0});
    parent->setPosition({10, 10});
    // Children in the parent's space: the one at z -1 lies under it.
    under->setAnchorPoint({0, 0});
    over->setAnchorPoint({0, 0});
    over->setPosition({2, 0});
    // The sprites are 4 pixels wide. In window columns, parent and under both cover 10 to 13, over
    // covers 12 to 15 and added covers 13 to 16.
    parent->addChild(under, -1);
    parent->addChild(over, 1);
    // Added on top of the green one, with (ONE, ONE): red plus green.
    added->setAnchorPoint({0, 0});
    added->setPosition({13, 10});
    added->setBlendFunc({GL_ONE, GL_ONE});
    scene->addChild(parent);
    scene->addChild(added, 2);
    auto f = frame();
    // Column 10 would be green if the child at z -1 were drawn after its parent. Column 12 shows
    // the child at z 1 on top, column 14 is green plus red, and column 16 is past the green child,
    // so red is added to black there.
    EXPECT_TRUE(pixelIs(f, 10, 11, kRed));
    EXPECT_TRUE(pixelIs(f, 12, 11, kGreen));
    EXPECT_TRUE(pixelIs(f, 14, 11, {255, 255, 0, 255}));
    EXPECT_TRUE(pixelIs(f, 16, 11, kRed));
}

TEST_F(SpriteDrawTest, NoTextureOrALostOneDrawsNothing) {
    auto empty = Sprite::create();
    auto lost = Sprite::createWithTexture(solidTexture("lost", {255, 0, 0, 255}));
    // The Texture object stays with the sprite and only its GL object goes, as after a lost
    // context.
    lost->getTexture()->releaseGLObject();
    empty->setContentSize({64, 64});
    lost->setPosition({32, 32});
    scene->addChild(empty);
    scene->addChild(lost);
    EXPECT_TRUE(pixelIs(frame(), 32, 32, kBlack));
    // Black alone could also come from a failed draw call, so the GL error flag is checked too.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
